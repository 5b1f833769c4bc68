// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "card_blank.h"

#include "art_colours.h"
#include "card_art.h"
#include "picture.h"

#include <QPainterPath>
#include <QPolygonF>

// The felt fill shows only outside the rounded card, in its four corners.
QImage paintCardBlank(int scale)
{
    QImage card = blankPicture(cardWidth, cardHeight, artColour::felt, scale);
    QPainter painter(&card);
    prepareArtPainter(painter);
    painter.setPen(QPen(artColour::cardEdge, 1));
    painter.setBrush(artColour::cardWhite);
    // The half-unit offset and the width reduced by 1 put the edge pen on pixel centres; on a
    // 93-wide card the outline runs from 0.5 to 92.5, inside the picture.
    painter.drawRoundedRect(QRectF(0.5, 0.5, cardWidth - 1, cardHeight - 1), 6, 6);
    return card;
}

void drawKingCrown(QPainter& painter)
{
    // The points run from -19 to 19 across, inside the 40-unit box, and the band below spans y 10
    // to 15.
    const QPolygonF crown{{-17, 10}, {-19, -8}, {-10, 0}, {0, -14}, {10, 0}, {19, -8},
        {17, 10}};
    painter.setPen(QPen(artColour::goldDark, 1.2));
    painter.setBrush(artColour::gold);
    painter.drawPolygon(crown);
    painter.drawRect(QRectF(-17, 10, 34, 5));
    // The jewels are drawn after the crown so they sit on top of it, with no outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(artColour::suitRed);
    painter.drawEllipse(QPointF(0, 6), 2.6, 2.6);
    painter.setBrush(artColour::royalBlue);
    painter.drawEllipse(QPointF(-9, 7), 2, 2);
    painter.drawEllipse(QPointF(9, 7), 2, 2);
}

void drawQueenTiara(QPainter& painter)
{
    QPainterPath tiara(QPointF(-18, 12));
    tiara.lineTo(-18, 2);
    // Each arch peaks at y = (2 - 28 + 2) / 4 = -6, so the raised pearls at x = ±9, y = -7 sit
    // just on top of the arches.
    tiara.quadTo(-9, -14, 0, 2);
    tiara.quadTo(9, -14, 18, 2);
    tiara.lineTo(18, 12);
    tiara.closeSubpath();
    painter.setPen(QPen(artColour::goldDark, 1.2));
    painter.setBrush(artColour::gold);
    painter.drawPath(tiara);
    // The pen is still the dark gold, so every pearl gets a gold outline.
    painter.setBrush(artColour::cardWhite);
    for (const double x : {-18.0, -9.0, 0.0, 9.0, 18.0})
        painter.drawEllipse(QPointF(x, x == -9.0 || x == 9.0 ? -7.0 : 0.0), 2.6, 2.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(artColour::royalBlue);
    painter.drawEllipse(QPointF(0, 7), 2.4, 2.4);
}

void drawJackShield(QPainter& painter, const QColor& suitColour)
{
    QPainterPath shield(QPointF(-13, -12));
    shield.lineTo(13, -12);
    shield.lineTo(13, 0);
    shield.quadTo(12, 11, 0, 16);
    shield.quadTo(-12, 11, -13, 0);
    shield.closeSubpath();
    painter.setPen(QPen(artColour::goldDark, 1.2));
    painter.setBrush(artColour::gold);
    painter.drawPath(shield);
    // drawLine uses only the pen, so the gold brush has no effect here; the cross stays inside the
    // shield, which spans y -12 to 16.
    painter.setPen(QPen(suitColour, 2.2));
    painter.drawLine(QPointF(0, -9), QPointF(0, 12));
    painter.drawLine(QPointF(-10, -3), QPointF(10, -3));
}
