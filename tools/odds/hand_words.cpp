// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "hand_words.h"

#include "odds/spoken_order.h"

namespace odds {

std::string handWords(const Deck& deck, const HandSlots& hand)
{
    const std::array<cCard, 3> cards = cardsInWordOrder(deck, hand);
    return cards[0].getStringValue() + "-" + cards[1].getStringValue() + "-" + cards[2].getStringValue();
}

} // namespace odds
