// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/payouts.h"

#include "eval/compare.h"

namespace {
std::int16_t times(int factor, int stake)
{
    return static_cast<std::int16_t>(factor * stake);
}
} // namespace

std::int16_t pairPlusPayout(HandCategory category, const std::int16_t& stake)
{
    switch (category) {
    case HandCategory::StraightFlush: return times(40, stake);
    case HandCategory::ThreeOfAKind: return times(30, stake);
    case HandCategory::Straight: return times(6, stake);
    case HandCategory::Flush: return times(3, stake);
    case HandCategory::Pair: return times(1, stake);
    default: return 0;
    }
}

bool dealerQualifies(HandCategory dealerHand)
{
    return dealerHand >= HandCategory::QueenHigh;
}

std::string dealerBannerName(HandCategory dealerHand)
{
    return dealerQualifies(dealerHand) ? std::string(categoryName(dealerHand)) : std::string("Did Not Qualify");
}

std::int16_t anteBonus(HandCategory playerHand, std::int16_t anteBet)
{
    switch (playerHand) {
    case HandCategory::StraightFlush: return times(5, anteBet);
    case HandCategory::ThreeOfAKind: return times(4, anteBet);
    case HandCategory::Straight: return times(1, anteBet);
    default: return 0;
    }
}

bool playerBeatsDealer(const Deck& deck,
                       const HandSlots& playerCards, HandCategory playerHand,
                       const HandSlots& dealerCards, HandCategory dealerHand)
{
    if (playerHand != dealerHand)
        return playerHand > dealerHand;
    if (playerHand == HandCategory::Pair) {
        // Pair against pair: the pair's value, then the odd card; nothing else counts.
        const auto playerPair = pairValue(deck, playerCards);
        const auto dealerPair = pairValue(deck, dealerCards);
        return playerPair > dealerPair
            || (playerPair == dealerPair && kickerValue(deck, playerCards) > kickerValue(deck, dealerCards));
    }
    return compareHighCards(deck, playerCards, dealerCards) == Comparison::FirstHigher;
}

PairPlusSettlement settlePairPlus(HandCategory playerHand, std::int16_t pairPlusBet)
{
    if (playerHand < HandCategory::Pair)
        return {};
    return {static_cast<std::int16_t>(pairPlusBet + pairPlusPayout(playerHand, pairPlusBet)), true};
}

AnteAndPlaySettlement settleAnteAndPlay(const Deck& deck,
                                        const HandSlots& playerCards, HandCategory playerHand,
                                        const HandSlots& dealerCards, HandCategory dealerHand,
                                        std::int16_t anteBet)
{
    AnteAndPlaySettlement result;
    if (!dealerQualifies(dealerHand)) {
        // Ante paid even money, Play given back; no comparison, no bonus.
        result.showDidNotQualify = true;
        result.labelsWritten = true;
        result.returned = times(3, anteBet);
        result.anteLabel = times(2, anteBet);
        result.playLabel = anteBet;
        return result;
    }
    if (!playerBeatsDealer(deck, playerCards, playerHand, dealerCards, dealerHand))
        return result;

    const std::int16_t bonus = anteBonus(playerHand, anteBet);
    result.labelsWritten = true;
    result.showAnteBonus = bonus > 0;
    result.showAnteWin = bonus == 0;
    result.showPlayWin = true;
    result.returned = static_cast<std::int16_t>(4 * anteBet + bonus);
    result.anteLabel = static_cast<std::int16_t>(2 * anteBet + bonus);
    result.playLabel = times(2, anteBet);
    return result;
}
