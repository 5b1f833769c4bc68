// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "tag_art.h"

#include "art_colours.h"
#include "fonts.h"
#include "picture.h"

#include "words/art_words.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

// The tag's word in bold at its size; a language's longer word goes narrower, then smaller,
// until it fits the room (the English words all fit as they are).
QFont tagFont(const QString& text, int pixelSize, qreal room)
{
    // The first pass swaps the bold face for the narrow one at the same size; only after that does
    // each pass drop a pixel, stopping at 8, so a word that never fits ends up narrow at size 8.
    QFont font = artFont(ArtFace::SansBold, pixelSize);
    for (int size = pixelSize; size >= 8 && QFontMetricsF(font).horizontalAdvance(text) > room; --size)
        font = artFont(ArtFace::SansNarrowBold, size);
    return font;
}

} // namespace

QImage paintWinTag(const QColor& colour, int scale)
{
    // The felt fill makes everything outside the arrow blend into the table behind it.
    QImage tag = blankPicture(45, 17, artColour::felt, scale);
    QPainter painter(&tag);
    prepareArtPainter(painter);
    // Half-pixel coordinates put the one-pixel outline on pixel centres so it stays crisp; the
    // point is at x 44.5 on the middle line, y 8.5.
    const QPolygonF arrow{{0.5, 0.5}, {34, 0.5}, {44.5, 8.5}, {34, 16.5}, {0.5, 16.5}};
    painter.setPen(QPen(colour.darker(170), 1));
    painter.setBrush(colour);
    painter.drawPolygon(arrow);
    painter.setPen(QColor(40, 24, 0));
    const QString text = words::winTagText();
    // 35 pixels of room is roughly the body of the arrow, left of where the point begins to
    // narrow.
    painter.setFont(tagFont(text, 12, 35));
    drawCentredText(painter, QRectF(1, 0, 36, 17), text);
    return tag;
}

QImage paintDnqButton(int scale)
{
    QImage button = blankPicture(46, 17, artColour::felt, scale);
    QPainter painter(&button);
    prepareArtPainter(painter);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(QColor(208, 208, 208));
    // Half-pixel inset again for a crisp outline; radius 7 on a box 16 high leaves almost round
    // ends.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 45, 16), 7, 7);
    painter.setPen(QColor(64, 64, 64));
    const QString text = words::didNotQualifyTagText();
    painter.setFont(tagFont(text, 12, 40));
    drawCentredText(painter, QRectF(0, 0, 46, 17), text);
    return button;
}

QImage paintBonusStar(int scale)
{
    QImage star = blankPicture(52, 23, artColour::felt, scale);
    QPainter painter(&star);
    prepareArtPainter(painter);
    QPolygonF burst;
    // Thirty-two vertices alternate between the full reach and 0.72 of it, a step of pi / 16
    // apart, on an ellipse with radii 25.5 and 11.3 around (26, 11.5), filling the 52 × 23
    // picture.
    constexpr int points = 16;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = std::numbers::pi * i / points;
        const double reach = i % 2 == 0 ? 1.0 : 0.72;
        burst << QPointF(26 + 25.5 * reach * std::cos(angle), 11.5 + 11.3 * reach * std::sin(angle));
    }
    painter.setPen(QPen(QColor(224, 120, 0), 1));
    painter.setBrush(QColor(255, 214, 0));
    painter.drawPolygon(burst);
    const QString text = words::bonusTagText();
    painter.setFont(tagFont(text, 11, 46));
    QPainterPath word;
    const QFontMetricsF metrics(painter.font());
    const QRectF ink = metrics.tightBoundingRect(text);
    // The x offset by half the advance centres the word across the star; the y places the ink's
    // vertical middle at 11.5, the star's centre line.
    word.addText(QPointF(26 - metrics.horizontalAdvance(text) / 2, 11.5 - ink.center().y()),
        painter.font(), text);
    // White on yellow needs a dark edge to be read.
    painter.setPen(QPen(QColor(150, 60, 0), 2.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(word);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(word);
    return star;
}
