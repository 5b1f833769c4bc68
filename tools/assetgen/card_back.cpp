// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "card_art.h"

#include "art_colours.h"
#include "card_blank.h"
#include "picture.h"
#include "suits.h"

#include <QPainterPath>

namespace {

// A lattice of thin diagonal lines over the red field.
void drawLattice(QPainter& painter, const QRectF& field)
{
    // Each line's horizontal run equals the field's height, so every line crosses the field at 45
    // degrees; one line leans each way from the same d, forming the diamonds.
    painter.setPen(QPen(artColour::backRedLight, 1));
    constexpr int spacing = 9;
    // With 93 + 136 = 229, d runs from -229 to 221 in steps of 9, far enough to cover the
    // 81-unit-wide field from both sides; the caller's clip trims whatever falls outside it.
    const int span = cardWidth + cardHeight;
    for (int d = -span; d <= span; d += spacing) {
        painter.drawLine(QPointF(d, field.top()), QPointF(d + field.height(), field.bottom()));
        painter.drawLine(QPointF(d + field.height(), field.top()), QPointF(d, field.bottom()));
    }
}

void drawMedallion(QPainter& painter)
{
    const QPointF centre(cardWidth / 2.0, cardHeight / 2.0);
    painter.setPen(QPen(artColour::gold, 2));
    painter.setBrush(artColour::backRed);
    painter.drawEllipse(centre, 22, 28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(artColour::cardWhite);
    painter.save();
    // Translating before scaling shrinks the spade about the card's centre rather than about its
    // top-left corner.
    painter.translate(centre);
    painter.scale(0.3, 0.3);
    painter.drawPath(suitShape(1));
    painter.restore();
}

} // namespace

QImage paintCardBack(int scale)
{
    QImage card = paintCardBlank(scale);
    QPainter painter(&card);
    prepareArtPainter(painter);
    // A 6-unit margin on each side leaves an 81 by 124 red field inside the white card.
    const QRectF field(6, 6, cardWidth - 12, cardHeight - 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(artColour::backRed);
    painter.drawRoundedRect(field, 3, 3);
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(field, 3, 3);
    painter.setClipPath(clip);
    drawLattice(painter, field);
    // Restoring here drops the clip, so the frame and medallion drawn next are not limited to the
    // field.
    painter.restore();
    painter.setPen(QPen(artColour::gold, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(field.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    drawMedallion(painter);
    return card;
}
