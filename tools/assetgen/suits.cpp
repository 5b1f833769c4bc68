// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "suits.h"

#include "art_colours.h"

namespace {

// Heart in the 100-unit box: tip at y 46, lobe tops at -48, the dip between them at (0, -28), left
// and right mirrored.
QPainterPath heart()
{
    QPainterPath path(QPointF(0, 46));
    path.cubicTo(-18, 28, -50, 8, -50, -16);
    path.cubicTo(-50, -37, -36, -48, -24, -48);
    path.cubicTo(-12, -48, -3, -40, 0, -28);
    path.cubicTo(3, -40, 12, -48, 24, -48);
    path.cubicTo(36, -48, 50, -37, 50, -16);
    path.cubicTo(50, 8, 18, 28, 0, 46);
    return path;
}

// Diamond with its quadratic control points pulled toward the centre, so the sides curve inward;
// 76 wide and 100 high.
QPainterPath diamond()
{
    QPainterPath path(QPointF(0, -50));
    path.quadTo(15, -22, 38, 0);
    path.quadTo(15, 22, 0, 50);
    path.quadTo(-15, 22, -38, 0);
    path.quadTo(-15, -22, 0, -50);
    return path;
}

// The flared stem shared by spades and clubs.
QPainterPath stem()
{
    // The stem is 6 units wide at y 14, flaring to 36 wide at the base, y 50; its top lies inside
    // the spade and club bodies so uniting them leaves one outline.
    QPainterPath path(QPointF(-3, 14));
    path.lineTo(3, 14);
    path.quadTo(5, 40, 18, 50);
    path.lineTo(-18, 50);
    path.quadTo(-5, 40, -3, 14);
    return path;
}

QPainterPath spade()
{
    QPainterPath path(QPointF(0, -50));
    path.cubicTo(14, -28, 48, -14, 48, 10);
    path.cubicTo(48, 28, 34, 36, 23, 36);
    path.cubicTo(12, 36, 4, 30, 0, 22);
    path.cubicTo(-4, 30, -12, 36, -23, 36);
    path.cubicTo(-34, 36, -48, 28, -48, 10);
    path.cubicTo(-48, -14, -14, -28, 0, -50);
    // united merges the overlapping body and stem into a single outline with no seam where they
    // meet.
    return path.united(stem());
}

QPainterPath club()
{
    QPainterPath path;
    // Three lobes plus a small circle filling the gap between them; with winding fill, simplified
    // turns the overlapping circles into one solid outline before the stem is joined.
    path.addEllipse(QPointF(0, -26), 22, 22);
    path.addEllipse(QPointF(-25, 8), 22, 22);
    path.addEllipse(QPointF(25, 8), 22, 22);
    path.addEllipse(QPointF(0, 4), 12, 12);
    path.setFillRule(Qt::WindingFill);
    return path.simplified().united(stem());
}

} // namespace

QPainterPath suitShape(int suit)
{
    switch (suit) {
    case 1:
        return spade();
    case 2:
        return heart();
    case 3:
        return diamond();
    // Any number other than 1, 2 or 3 draws a club.
    default:
        return club();
    }
}

QColor suitColour(int suit)
{
    // Hearts and diamonds are red; every other number, in range or not, is black.
    return suit == 2 || suit == 3 ? artColour::suitRed : artColour::suitBlack;
}

void drawPip(QPainter& painter, int suit, QPointF centre, double height, bool upsideDown)
{
    // save and restore keep the caller's transform, pen and brush unchanged after the pip.
    painter.save();
    painter.translate(centre);
    // The shapes are 100 units high, so scaling by height / 100 gives a pip of height layout
    // pixels; rotating after translating turns it about its own centre.
    painter.scale(height / 100.0, height / 100.0);
    if (upsideDown)
        painter.rotate(180);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColour(suit));
    painter.drawPath(suitShape(suit));
    painter.restore();
}
