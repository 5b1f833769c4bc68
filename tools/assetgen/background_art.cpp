// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "background_art.h"

#include "art/pay_table_painter.h"
#include "art_colours.h"
#include "fonts.h"
#include "picture.h"
#include "suits.h"
#include "table_places.h"

#include "words/art_words.h"

#include <QFontMetricsF>

namespace {

// Lines on the cloth, as on a casino table, mark where each hand is dealt.
void drawHandSpots(QPainter& painter)
{
    painter.setPen(QPen(artColour::feltLight, 2));
    painter.setBrush(Qt::NoBrush);
    for (const int top : {56, 320})
        painter.drawRoundedRect(QRectF(14, top - 4, 317, 144), 10, 10);
}

void drawTitle(QPainter& painter)
{
    painter.setPen(Qt::white);
    painter.setFont(artFont(ArtFace::Sans, 32));
    painter.drawText(QPointF(22, 38), QStringLiteral("Trivela 3-Card Poker"));
}

// White bold capitals; a language's longer word goes narrower, then smaller, until it fits its
// room (the English legends all fit as they are).
QFont legendFont(const QString& text, double room)
{
    QFont font = artFont(ArtFace::SansBold, 12);
    for (int size = 12; size >= 9 && QFontMetricsF(font).horizontalAdvance(text) > room; --size)
        font = artFont(ArtFace::SansNarrowBold, size);
    return font;
}

// A legend whose right end sits a few pixels left of its read-out, clear of what lies left of it.
void drawLegend(QPainter& painter, const QString& text, int rightEdge, int top, double room)
{
    painter.setFont(legendFont(text, room));
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text);
    drawCentredText(painter, QRectF(rightEdge - 5 - width, top, width, tablePlace::rowHeight),
        text);
}

void drawLegends(QPainter& painter)
{
    using words::FeltLegend;
    painter.setPen(Qt::white);
    // The bet rows' legends have the felt's left edge beside them; the read-outs' the banners,
    // which end at 338.
    const FeltLegend betRows[] = {FeltLegend::PairPlus, FeltLegend::Ante, FeltLegend::Play};
    for (int i = 0; i < 3; ++i) {
        drawLegend(painter, words::feltLegendText(betRows[i]), tablePlace::betButtonLeft,
            tablePlace::betRowTops[i], tablePlace::betButtonLeft - 5 - 6);
    }
    const FeltLegend readOuts[] = {FeltLegend::Bet, FeltLegend::LastWin, FeltLegend::Balance};
    for (int i = 0; i < 3; ++i) {
        drawLegend(painter, words::feltLegendText(readOuts[i]), tablePlace::readOutLeft,
            tablePlace::readOutTops[i], tablePlace::readOutLeft - 5 - 340);
    }
    // Wider than the list itself: it ends flush with the list's right edge.
    const QRect list = tablePlace::soundList;
    const QString sounds = words::feltLegendText(FeltLegend::PlaySounds);
    painter.setFont(legendFont(sounds, list.right() + 1 - 488));
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(sounds);
    drawCentredText(painter, QRectF(list.right() + 1 - width, list.top() - 19, width, 16), sounds);
}

// Our mark at the right end of the band: a spade in a green disc and the house name.
void drawLogo(QPainter& painter)
{
    const QPointF disc(472, 526);
    painter.setPen(QPen(artColour::gold, 1.5));
    painter.setBrush(artColour::felt);
    painter.drawEllipse(disc, 15, 15);
    painter.save();
    painter.translate(disc);
    painter.scale(0.2, 0.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(suitShape(1));
    painter.restore();
    painter.setPen(artColour::gold);
    painter.setFont(artFont(ArtFace::SerifBold, 22));
    painter.drawText(QPointF(493, 528), QStringLiteral("Trivela"));
    painter.setPen(QColor(200, 200, 200));
    painter.setFont(artFont(ArtFace::Sans, 9));
    painter.drawText(QPointF(495, 540), QStringLiteral("THREE CARD POKER"));
}

void drawBand(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(0, tablePlace::bandTop, tablePlace::backgroundWidth,
        tablePlace::backgroundHeight - tablePlace::bandTop);
    painter.setBrush(Qt::white);
    painter.drawRect(0, tablePlace::bandTop, tablePlace::backgroundWidth, 2);
    drawLogo(painter);
}

} // namespace

QImage paintBackground(int scale)
{
    QImage table = blankPicture(tablePlace::backgroundWidth, tablePlace::backgroundHeight,
        artColour::felt, scale);
    QPainter painter(&table);
    prepareArtPainter(painter);
    drawHandSpots(painter);
    drawTitle(painter);
    // This table's pays, lettered with the artwork's own fonts.
    paintPayTable(painter, QRectF(payTablePlace), RuleSet{},
                  [](bool isBold, int pixelSize) { return artFont(isBold ? ArtFace::SansBold : ArtFace::Sans, pixelSize); });
    drawLegends(painter);
    drawBand(painter);
    return table;
}

QImage paintLayoutCheck()
{
    QImage check = paintBackground(1);
    QPainter painter(&check);
    painter.setPen(QPen(QColor(255, 0, 255), 1));
    painter.setBrush(Qt::NoBrush);
    for (const ControlPlace& control : tableControls)
        painter.drawRect(control.place.adjusted(0, 0, -1, -1));
    return check;
}
