// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "eval/classify.h"

#include "eval/hand_values.h"
#include "eval/sort.h"

namespace {
std::array<std::int16_t, 3> sortedValues(const Deck& deck, const HandSlots& hand)
{
    auto values = evaluationValues(deck, hand);
    sortThree(values);
    return values;
}

// The three values differ in a high-card hand, so its highest card is the largest value.
HandCategory highCardCategory(const Deck& deck, const HandSlots& hand)
{
    const std::int16_t highest = sortedValues(deck, hand)[2];
    // Two High is 1 and Ace High 13: the evaluation values 2 to 14 less one.
    return static_cast<HandCategory>(highest - 1);
}
} // namespace

bool isFlush(const Deck& deck, const HandSlots& hand)
{
    const auto suit = cardInSlot(deck, hand, 0).getSuit();
    return suit == cardInSlot(deck, hand, 2).getSuit() && suit == cardInSlot(deck, hand, 1).getSuit();
}

bool isStraight(const Deck& deck, const HandSlots& hand)
{
    const auto [a, b, c] = sortedValues(deck, hand);
    return (b == a + 1 && c == b + 1) || (a == 2 && b == 3 && c == 14);
}

bool isThreeOfAKind(const Deck& deck, const HandSlots& hand)
{
    const auto [a, b, c] = sortedValues(deck, hand);
    return a == c && a == b;
}

bool isPair(const Deck& deck, const HandSlots& hand)
{
    const auto [a, b, c] = sortedValues(deck, hand);
    return b == c || b == a;
}

HandCategory evaluateHand(const Deck& deck, const HandSlots& hand)
{
    if (isFlush(deck, hand))
        return isStraight(deck, hand) ? HandCategory::StraightFlush : HandCategory::Flush;
    if (isStraight(deck, hand))
        return HandCategory::Straight;
    if (isThreeOfAKind(deck, hand))
        return HandCategory::ThreeOfAKind;
    if (isPair(deck, hand))
        return HandCategory::Pair;
    return highCardCategory(deck, hand);
}
