// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/language_pictures.h"

#include "words/art_words.h"

#include <QFileInfo>

QString picturePathInLanguage(const QString& path)
{
    const QString language = words::picturesLanguage();
    if (language.isEmpty())
        return path;
    const QFileInfo file(path);
    // Puts the language's folder between the picture's folder and its file name: with "de",
    // ":/art/dnq.gif" becomes ":/art/de/dnq.gif".
    const QString translated = file.path() + QLatin1Char('/') + language + QLatin1Char('/') + file.fileName();
    // A language without its own copy of this picture gets the English path back.
    return QFileInfo::exists(translated) ? translated : path;
}
