// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "icon_art.h"

#include "picture.h"
#include "suits.h"

QImage paintIcon(int size)
{
    QImage icon = blankPicture(size, size, QColor(0, 255, 0));
    QPainter painter(&icon);
    prepareArtPainter(painter);
    // The origin moves to the icon's centre, and the scale grows with the size: at 48 the factor
    // is 48 × 0.0082 = 0.3936. The spade therefore keeps the same proportion at every size.
    painter.translate(size / 2.0, size / 2.0);
    painter.scale(size * 0.0082, size * 0.0082);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(suitShape(1));
    return icon.convertToFormat(QImage::Format_RGB32);
}
