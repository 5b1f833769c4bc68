// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "art/game_icon.h"

#include <QImageReader>
#include <QPixmap>

QImage readGameIconPicture()
{
    // Read as the PNG it is, by Qt's own reader. Left to guess, Qt loads its picture plugins
    // (GIF, ICO, JPEG, with libjpeg) to ask each whether it knows the file, which cost the
    // table's start-up more than reading the icon itself.
    QImageReader reader(QStringLiteral(":/art/icon.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon gameIcon()
{
    return QIcon(QPixmap::fromImage(readGameIconPicture()));
}
