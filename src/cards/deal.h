// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"

#include <array>
#include <functional>
#include <span>

// A hand: slots 0-2 hold deck positions, slot 3 is always noCard.
using HandSlots = std::array<DeckPosition, 4>;
// The positions of one deal: 0-2 the player's, 3-5 the dealer's, slot 6 always noCard.
using DrawnSlots = std::array<DeckPosition, 7>;

// A source of whole numbers 0..n inclusive; randomInt in the game, a script in tests.
using DrawFunction = std::function<std::int16_t(std::int16_t)>;

constexpr HandSlots makeHand(DeckPosition a, DeckPosition b, DeckPosition c)
{
    return {a, b, c, noCard};
}

// Empty both hands and the drawn list.
void resetHands(HandSlots& playerCards, HandSlots& dealerCards, DrawnSlots& drawnCards);

// True if the two three-card hands hold a card in common: they cannot be dealt together.
bool sharesCard(const HandSlots& a, const HandSlots& b);

// True if position occurs among list[0] .. list[count - 1].
bool isDrawn(DeckPosition position, std::span<const DeckPosition> list, std::int16_t count);

// Draw six distinct positions into drawnCards 0-5 (a repeat is drawn again for the same
// slot), then give the first three to the player and the next three to the dealer.
// Expects the slots as resetHands leaves them: a left-over position would count as drawn.
void dealCards(HandSlots& playerCards, HandSlots& dealerCards, DrawnSlots& drawnCards,
               const DrawFunction& draw);
void dealCards(HandSlots& playerCards, HandSlots& dealerCards, DrawnSlots& drawnCards);
