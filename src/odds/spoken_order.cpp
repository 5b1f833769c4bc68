// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/spoken_order.h"

#include <algorithm>

namespace odds {

std::array<cCard, 3> cardsInWordOrder(const Deck& deck, const HandSlots& hand)
{
    std::array<cCard, 3> cards{deck[hand[0]], deck[hand[1]], deck[hand[2]]};
    // Sorts high first, then moves the top card to the end for a low pair or Ace-3-2. K-9-9
    // becomes 9-9-K, and A-3-2 becomes 3-2-A. A high pair such as 9-9-2 is already in spoken
    // order.
    std::sort(cards.begin(), cards.end(),
              [](const cCard& a, const cCard& b) { return a.getValue() > b.getValue(); });
    const bool isLowPair = cards[1].getValue() == cards[2].getValue() && cards[0].getValue() != cards[1].getValue();
    const bool isAceTwoThree = cards[0].getValue() == 14 && cards[1].getValue() == 3 && cards[2].getValue() == 2;
    if (isLowPair || isAceTwoThree)
        std::rotate(cards.begin(), cards.begin() + 1, cards.end());
    return cards;
}

std::array<int, 3> spokenValues(const Deck& deck, const HandSlots& hand)
{
    const std::array<cCard, 3> cards = cardsInWordOrder(deck, hand);
    return {cards[0].getValue(), cards[1].getValue(), cards[2].getValue()};
}

} // namespace odds
