// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "banner_art.h"

#include "art_colours.h"
#include "fonts.h"
#include "picture.h"

#include <QFontMetricsF>

namespace {

// The longest names ("Did Not Qualify", "Straight Flush!!!") must still fit with a margin.
QFont bannerFont(const QString& text)
{
    // Steps down one pixel size at a time from 32 until the text fits with 20 units to spare on
    // each side; at 16 it stops shrinking whether or not the text fits.
    int size = 32;
    while (size > 16
        && QFontMetricsF(artFont(ArtFace::SansBold, size)).horizontalAdvance(text)
            > bannerWidth - 40)
        --size;
    return artFont(ArtFace::SansBold, size);
}

} // namespace

QImage paintBanner(const QString& text, int scale)
{
    QImage banner = blankPicture(bannerWidth, bannerHeight, artColour::tealDark, scale);
    QPainter painter(&banner);
    prepareArtPainter(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(artColour::teal);
    // The dark fill from blankPicture stays visible only as a 2-unit border around this teal face.
    painter.drawRect(QRectF(2, 2, bannerWidth - 4, bannerHeight - 4));
    painter.setPen(QPen(QColor(90, 190, 190), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-unit offset puts the 1-unit pen on pixel centres, so the inner line stays sharp.
    painter.drawRect(QRectF(4.5, 4.5, bannerWidth - 9, bannerHeight - 9));
    painter.setFont(bannerFont(text));
    painter.setPen(artColour::tealDark);
    // The dark copy, shifted 2 units down and right, is drawn first so that the white text drawn
    // next lies over it as a shadow.
    drawCentredText(painter, QRectF(2, 2, bannerWidth, bannerHeight), text);
    painter.setPen(Qt::white);
    drawCentredText(painter, QRectF(0, 0, bannerWidth, bannerHeight), text);
    return banner;
}
