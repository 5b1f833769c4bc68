// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/hand_table.h"

#include "eval/classify.h"
#include "eval/compare.h"
#include "eval/hand_names.h"
#include "play/payouts.h"

namespace odds {
namespace {
// Card values run 2-14, so each tie-break field fits four bits.
std::int32_t packKey(int score, int first, int second, int third)
{
    return (score << 12) | (first << 8) | (second << 4) | third;
}
} // namespace

std::int32_t showdownKey(const Deck& deck, const HandSlots& hand)
{
    const std::string name = evaluateHand(deck, hand);
    const int score = handScore(name);
    if (name == handName::pair)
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
    rated.name = evaluateHand(deck, cards);
    rated.score = handScore(rated.name);
    rated.anteBonus = anteBonus(rated.name, 1);
    rated.pairPlusWinnings = pairPlusPayout(rated.name, 1);
    rated.qualifies = dealerQualifies(rated.name);
    return rated;
}

std::vector<RatedHand> rateAllHands(const Deck& deck)
{
    std::vector<RatedHand> hands;
    hands.reserve(handCount);
    for (DeckPosition a = 0; a < deckSize; ++a)
        for (DeckPosition b = a + 1; b < deckSize; ++b)
            for (DeckPosition c = b + 1; c < deckSize; ++c)
                hands.push_back(rateHand(deck, makeHand(a, b, c)));
    return hands;
}

} // namespace odds
