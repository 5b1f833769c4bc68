// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"

#include <array>
#include <string>

namespace odds {

// A hand's card values (2-14, the Ace 14) in the order a player says them: highest card first;
// a pair's pair first (Nine-Nine-King); Ace-Two-Three, whose Ace plays low, as Three-Two-Ace.
std::array<int, 3> spokenValues(const Deck& deck, const HandSlots& hand);

// The stored value (1-13, the Ace 1) of a card value 2-14.
constexpr int storedValueOf(int value)
{
    return value == 14 ? 1 : value;
}

// The hand in English words, as the odds tool and the coach write it: "Queen-Six-Four".
std::string handWords(const Deck& deck, const HandSlots& hand);

} // namespace odds
