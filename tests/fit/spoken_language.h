// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class QTranslator;

// While it lives, the application speaks a language as the game would: every catalogue of the
// game's in that language, Qt's own translation of its standard buttons (qtbase) and the
// language's way with numbers. "pseudo" speaks the pseudo-translation; "en" installs nothing.
class SpokenLanguage
{
public:
    explicit SpokenLanguage(const QString& language);
    ~SpokenLanguage();
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

    // What could not be loaded: empty when all of it was.
    QStringList missing;

private:
    void install(QTranslator* translator);

    QList<QTranslator*> installed;
    QLocale previousLocale;
};
