// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "card_art.h"

#include "art_colours.h"
#include "card_blank.h"
#include "fonts.h"
#include "picture.h"
#include "suits.h"

#include <array>
#include <vector>

namespace {

// One pip's place: column indexes drawPips' columnX, and row is a fraction of the span between its
// top and bottom rows.
struct PipSpot
{
    double column; // 0 left, 1 centre, 2 right
    double row; // 0 top to 1 bottom
};

// The classic pip patterns; pips below the middle are drawn upside down.
std::vector<PipSpot> pipSpots(int value)
{
    // Eight side pips stand in four rows, a third of the span apart.
    const double third = 1.0 / 3.0;
    const std::vector<PipSpot> sixPattern{{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    const std::vector<PipSpot> eightSides{{0, 0}, {2, 0}, {0, third}, {2, third},
        {0, 2 * third}, {2, 2 * third}, {0, 1}, {2, 1}};
    std::vector<PipSpot> spots;
    switch (value) {
    case 2: return {{1, 0}, {1, 1}};
    case 3: return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5: return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6: return sixPattern;
    // The extra centre pip at row 0.25 is above the middle, so it is drawn upright.
    case 7: spots = sixPattern; spots.push_back({1, 0.25}); return spots;
    // Of the two centre pips, the one at 0.75 falls in the lower half and is drawn upside down.
    case 8: spots = sixPattern; spots.push_back({1, 0.25}); spots.push_back({1, 0.75}); return spots;
    case 9: spots = eightSides; spots.push_back({1, 0.5}); return spots;
    // paintCardFace sends only 2 to 10 here, so the default is the ten: the eight side pips plus
    // two centre pips at 1/6 and 5/6.
    default: spots = eightSides; spots.push_back({1, 1.0 / 6}); spots.push_back({1, 5.0 / 6});
        return spots;
    }
}

QString rankText(int value)
{
    static const std::array<const char*, 13> ranks{
        "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // value must be 1 to 13; it indexes the table from 0.
    return QLatin1String(ranks[static_cast<std::size_t>(value - 1)]);
}

// Rank above a small pip in the top left corner; the painter turns it for the other corner.
void drawCornerIndex(QPainter& painter, int value, int suit)
{
    painter.setPen(suitColour(suit));
    // The two characters of "10" need the narrow face to fit the 18-unit-wide box.
    painter.setFont(artFont(value == 10 ? ArtFace::SansNarrowBold : ArtFace::SansBold, 17));
    drawCentredText(painter, QRectF(1, 4, 18, 16), rankText(value));
    drawPip(painter, suit, QPointF(10, 28), 11, false);
}

void drawBothCorners(QPainter& painter, int value, int suit)
{
    drawCornerIndex(painter, value, suit);
    painter.save();
    // Translating to the far corner and then rotating 180 degrees maps (x, y) to (93 - x, 136 -
    // y), so the corner pip at (10, 28) lands at (83, 108), upside down.
    painter.translate(cardWidth, cardHeight);
    painter.rotate(180);
    drawCornerIndex(painter, value, suit);
    painter.restore();
}

void drawPips(QPainter& painter, int value, int suit)
{
    // The outer columns sit 17.5 units either side of 46.5, the card's centre line.
    constexpr std::array<double, 3> columnX{29.0, 46.5, 64.0};
    constexpr double topY = 22;
    constexpr double bottomY = 114;
    // Nine and ten have four rows at the sides: slightly smaller pips keep them apart.
    const double pipHeight = value >= 9 ? 15 : 16;
    for (const PipSpot& spot : pipSpots(value)) {
        // For example, row 0.5 gives 22 + 0.5 * 92 = 68, the card's vertical middle.
        const double y = topY + spot.row * (bottomY - topY);
        // A pip at exactly 0.5 counts as upper and is drawn upright; the small tolerance keeps
        // such a row from being taken for a lower one.
        const bool lowerHalf = spot.row > 0.5 + 1e-9;
        drawPip(painter, suit, QPointF(columnX[static_cast<std::size_t>(spot.column)], y),
            pipHeight, lowerHalf);
    }
}

void drawAce(QPainter& painter, int suit)
{
    const QPointF centre(cardWidth / 2.0, cardHeight / 2.0);
    // Suit 1 is spades.
    if (suit == 1) {
        // The Ace of spades carries the house mark: a ring around a larger spade.
        painter.setPen(QPen(artColour::gold, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 33, 33);
        drawPip(painter, suit, centre, 46, false);
        return;
    }
    drawPip(painter, suit, centre, 40, false);
}

void drawCourt(QPainter& painter, int value, int suit)
{
    // The frame runs from 21.5 to 71.5 across and from 16.5 to 119.5 down, which centres it on the
    // 93 by 136 card.
    const QRectF frame(21.5, 16.5, 50, 103);
    painter.setPen(QPen(suitColour(suit), 1.5));
    painter.setBrush(artColour::parchment);
    painter.drawRoundedRect(frame, 3, 3);

    painter.save();
    // The emblems are drawn around the origin, so this puts their centre at x 46.5, y 37.
    painter.translate(frame.center().x(), 37);
    if (value == 13)
        drawKingCrown(painter);
    else if (value == 12)
        drawQueenTiara(painter);
    else
        drawJackShield(painter, suitColour(suit));
    painter.restore();

    painter.setPen(suitColour(suit));
    painter.setFont(artFont(ArtFace::SerifBold, 44));
    // The rank letter goes below the emblem, and the small pip below the letter.
    drawCentredText(painter, QRectF(frame.left(), 56, frame.width(), 40), rankText(value));
    drawPip(painter, suit, QPointF(frame.center().x(), 105), 15, false);
}

} // namespace

// The corners are drawn first, then the centre: value 1 draws the ace, 11 to 13 the court cards
// and 2 to 10 the pips.
QImage paintCardFace(int value, int suit, int scale)
{
    QImage card = paintCardBlank(scale);
    QPainter painter(&card);
    prepareArtPainter(painter);
    drawBothCorners(painter, value, suit);
    if (value == 1)
        drawAce(painter, suit);
    else if (value >= 11)
        drawCourt(painter, value, suit);
    else
        drawPips(painter, value, suit);
    return card;
}
