// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "eval/compare.h"

#include "eval/hand_values.h"

#include <tuple>

// The largest of the three values. Slot order does not matter.
std::int16_t highCardValue(const Deck& deck, const HandSlots& hand)
{
    const auto [p0, p1, p2] = evaluationValues(deck, hand);
    std::int16_t high = p0;
    if (p1 > high)
        high = p1;
    if (p2 > high)
        high = p2;
    return high;
}

// The smallest of the three values. Slot order does not matter.
std::int16_t lowCardValue(const Deck& deck, const HandSlots& hand)
{
    const auto [p0, p1, p2] = evaluationValues(deck, hand);
    std::int16_t low = p0;
    if (p1 < low)
        low = p1;
    if (p2 < low)
        low = p2;
    return low;
}

std::int16_t middleCardValue(const Deck& deck, const HandSlots& hand)
{
    const auto values = evaluationValues(deck, hand);
    const std::int16_t low = lowCardValue(deck, hand);
    const std::int16_t high = highCardValue(deck, hand);
    // With three different values, the one that is neither the lowest nor the highest is the
    // median.
    for (const std::int16_t value : values) {
        if (value != low && value != high)
            return value;
    }
    // Every card is the lowest or the highest: the median is the value that occurs twice.
    const auto [p0, p1, p2] = values;
    // For 9, 4, 9, p0 equals p2, so 9 is returned. For 4, 9, 9, p0 matches neither, so p1 (9) is
    // returned.
    return (p0 == p1 || p0 == p2) ? p0 : p1;
}

std::int16_t pairValue(const Deck& deck, const HandSlots& hand)
{
    const auto [p0, p1, p2] = evaluationValues(deck, hand);
    // A three of a kind matches at the first test and returns its common value.
    if (p0 == p1 || p0 == p2)
        return p0;
    if (p1 == p2)
        return p1;
    return 0;
}

std::int16_t kickerValue(const Deck& deck, const HandSlots& hand)
{
    const auto [p0, p1, p2] = evaluationValues(deck, hand);
    // For a three of a kind, p0 equals p1, so p2 is returned, which is the same common value.
    if (p0 == p1)
        return p2;
    if (p0 == p2)
        return p1;
    if (p1 == p2)
        return p0;
    return 0;
}

namespace {
// High, middle, low; compared in that order.
std::tuple<int, int, int> comparisonTriple(const Deck& deck, const HandSlots& hand)
{
    const int high = highCardValue(deck, hand);
    const int middle = middleCardValue(deck, hand);
    const int low = lowCardValue(deck, hand);
    // Against Two-Three-Four, which gives (4, 3, 2), the triple (3, 2, 14) loses at its first
    // element.
    if (low == 2 && middle == 3 && high == 14)
        return {3, 2, 14}; // Ace-Two-Three: the Ace plays low, below every other straight
    return {high, middle, low};
}
} // namespace

Comparison compareHighCards(const Deck& deck, const HandSlots& first, const HandSlots& second)
{
    const auto a = comparisonTriple(deck, first);
    const auto b = comparisonTriple(deck, second);
    // Tuples compare element by element. King-Nine-Two (13, 9, 2) beats King-Eight-Seven (13, 8,
    // 7) at the middle card.
    if (a > b)
        return Comparison::FirstHigher;
    if (b > a)
        return Comparison::SecondHigher;
    return Comparison::Equal;
}
