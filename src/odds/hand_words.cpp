// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/hand_words.h"

#include "cards/card_text.h"

#include <algorithm>
#include <functional>

namespace odds {

std::array<int, 3> spokenValues(const Deck& deck, const HandSlots& hand)
{
    std::array<int, 3> values{deck[hand[0]].getValue(), deck[hand[1]].getValue(), deck[hand[2]].getValue()};
    // Sorted highest first. A low pair, such as K,9,9, is turned to 9,9,K, and A,3,2 to 3,2,A.
    std::sort(values.begin(), values.end(), std::greater<>());
    const bool isLowPair = values[1] == values[2] && values[0] != values[1];
    const bool isAceTwoThree = values[0] == 14 && values[1] == 3 && values[2] == 2;
    if (isLowPair || isAceTwoThree)
        std::rotate(values.begin(), values.begin() + 1, values.end());
    return values;
}

std::string handWords(const Deck& deck, const HandSlots& hand)
{
    const std::array<int, 3> values = spokenValues(deck, hand);
    // Each evaluation value passes through storedValueOf before valueName names it.
    return valueName(storedValueOf(values[0])) + "-" + valueName(storedValueOf(values[1])) + "-"
        + valueName(storedValueOf(values[2]));
}

} // namespace odds
