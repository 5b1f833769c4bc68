// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "eval/classify.h"

#include "eval/hand_names.h"
#include "eval/hand_values.h"
#include "eval/sort.h"

namespace {
std::array<std::int16_t, 3> sortedValues(const Deck& deck, const HandSlots& hand)
{
    auto values = evaluationValues(deck, hand);
    sortThree(values);
    return values;
}

std::string highCardName(const Deck& deck, const HandSlots& hand)
{
    const auto v = evaluationValues(deck, hand);
    std::size_t highest = 2;
    if (v[0] > v[1] && v[0] > v[2])
        highest = 0;
    else if (v[1] > v[0] && v[1] > v[2])
        highest = 1;
    return cardInSlot(deck, hand, highest).getStringValue() + " High";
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

std::string evaluateHand(const Deck& deck, const HandSlots& hand)
{
    if (isFlush(deck, hand))
        return std::string(isStraight(deck, hand) ? handName::straightFlush : handName::flush);
    if (isStraight(deck, hand))
        return std::string(handName::straight);
    if (isThreeOfAKind(deck, hand))
        return std::string(handName::threeOfAKind);
    if (isPair(deck, hand))
        return std::string(handName::pair);
    return highCardName(deck, hand);
}

std::int16_t handScore(const std::string& name)
{
    for (const auto& ranked : rankedHandNames) {
        if (name == ranked.name)
            return ranked.score;
    }
    return 0;
}
