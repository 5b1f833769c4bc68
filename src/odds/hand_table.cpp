// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/hand_table.h"

#include "eval/classify.h"
#include "eval/compare.h"
#include "play/payouts.h"

namespace odds {
namespace {
// Card values run 2-14, so each tie-break field fits four bits.
std::int32_t packKey(int score, int first, int second, int third)
{
    // The score sits above bit 12. The three tie-break fields are at most 14 each, so the largest
    // tie-break, 0xEEE, stays below 1 << 12, and a higher score always wins.
    return (score << 12) | (first << 8) | (second << 4) | third;
}
} // namespace

std::int32_t showdownKey(const Deck& deck, const HandSlots& hand)
{
    const HandCategory category = evaluateHand(deck, hand);
    const int score = handScore(category);
    if (category == HandCategory::Pair)
        return packKey(score, pairValue(deck, hand), kickerValue(deck, hand), 0);
    const int high = highCardValue(deck, hand);
    const int middle = middleCardValue(deck, hand);
    const int low = lowCardValue(deck, hand);
    if (low == 2 && middle == 3 && high == 14)
        return packKey(score, 3, 2, 14); // the Ace plays low: the lowest straight
    return packKey(score, high, middle, low);
}

RatedHand rateHand(const Deck& deck, const HandSlots& cards)
{
    RatedHand rated;
    rated.cards = cards;
    for (std::size_t slot = 0; slot < 3; ++slot)
        rated.cardMask |= 1ULL << cards[slot];
    rated.showdownKey = showdownKey(deck, cards);
    rated.category = evaluateHand(deck, cards);
    rated.score = handScore(rated.category);
    rated.isMiniRoyal = isMiniRoyal(deck, cards);
    rated.qualifies = dealerQualifies(rated.category);
    return rated;
}

int anteBonusOf(const RuleSet& rules, const RatedHand& hand)
{
    return anteBonusPay(rules, hand.category);
}

int pairPlusWinningsOf(const RuleSet& rules, const RatedHand& hand)
{
    return pairPlusPay(rules, hand.category, hand.isMiniRoyal);
}

std::vector<RatedHand> rateAllHands(const Deck& deck)
{
    std::vector<RatedHand> hands;
    hands.reserve(handCount);
    // The loops keep a < b < c, so each set of three cards comes once, in ascending order: 22100
    // hands from 52 cards.
    for (DeckPosition a = 0; a < deckSize; ++a)
        for (DeckPosition b = a + 1; b < deckSize; ++b)
            for (DeckPosition c = b + 1; c < deckSize; ++c)
                hands.push_back(rateHand(deck, makeHand(a, b, c)));
    return hands;
}

} // namespace odds
