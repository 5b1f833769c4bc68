// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"

#include <array>
#include <vector>

// Every three-card hand of the deck, each once, cards in ascending deck position.
inline std::vector<HandSlots> allThreeCardHands()
{
    std::vector<HandSlots> hands;
    hands.reserve(22100);
    for (DeckPosition a = 0; a < deckSize; ++a)
        for (DeckPosition b = a + 1; b < deckSize; ++b)
            for (DeckPosition c = b + 1; c < deckSize; ++c)
                hands.push_back(makeHand(a, b, c));
    return hands;
}

// The six orders of a hand's three cards.
inline std::array<HandSlots, 6> allOrders(const HandSlots& h)
{
    return {makeHand(h[0], h[1], h[2]), makeHand(h[0], h[2], h[1]), makeHand(h[1], h[0], h[2]),
            makeHand(h[1], h[2], h[0]), makeHand(h[2], h[0], h[1]), makeHand(h[2], h[1], h[0])};
}
