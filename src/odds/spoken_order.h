// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"

#include <array>

namespace odds {

// The hand's cards in the order a player says them: "Queen-Six-Four", highest card first; a
// pair's pair first ("Nine-Nine-King"); Ace-Two-Three, whose Ace plays low, as "Three-Two-Ace".
// The layer that shows them names them, in the player's language.
std::array<cCard, 3> cardsInWordOrder(const Deck& deck, const HandSlots& hand);

// Their values (2-14, the Ace 14) in that order: a value the strategy card keeps.
std::array<int, 3> spokenValues(const Deck& deck, const HandSlots& hand);

// The stored value (1-13, the Ace 1) of a card value 2-14.
constexpr int storedValueOf(int value)
{
    return value == 14 ? 1 : value;
}

} // namespace odds
