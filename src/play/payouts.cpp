// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/payouts.h"

#include "eval/classify.h"
#include "eval/compare.h"
#include "eval/hand_names.h"

namespace {
constexpr std::int16_t bestNonQualifyingScore = 100; // Jack High: Queen High (110) qualifies
constexpr std::int16_t pairScore = 140;

std::int16_t times(int factor, int stake)
{
    return static_cast<std::int16_t>(factor * stake);
}
} // namespace

std::int16_t pairPlusPayout(const std::string& name, const std::int16_t& stake)
{
    if (name == handName::straightFlush)
        return times(40, stake);
    if (name == handName::flush)
        return times(3, stake);
    if (name == handName::straight)
        return times(6, stake);
    if (name == handName::threeOfAKind)
        return times(30, stake);
    if (name == handName::pair)
        return times(1, stake);
    return 0;
}

bool dealerQualifies(const std::string& dealerName)
{
    return handScore(dealerName) > bestNonQualifyingScore;
}

std::string dealerBannerName(const std::string& dealerName)
{
    return dealerQualifies(dealerName) ? dealerName : std::string("Did Not Qualify");
}

std::int16_t anteBonus(const std::string& playerName, std::int16_t anteBet)
{
    if (playerName == handName::straightFlush)
        return times(5, anteBet);
    if (playerName == handName::threeOfAKind)
        return times(4, anteBet);
    if (playerName == handName::straight)
        return times(1, anteBet);
    return 0;
}

bool playerBeatsDealer(const Deck& deck,
                       const HandSlots& playerCards, const std::string& playerName,
                       const HandSlots& dealerCards, const std::string& dealerName)
{
    const std::int16_t playerScore = handScore(playerName);
    const std::int16_t dealerScore = handScore(dealerName);
    if (playerScore != dealerScore)
        return playerScore > dealerScore;
    if (playerName == handName::pair) {
        // Pair against pair: the pair's value, then the odd card; nothing else counts.
        const auto playerPair = pairValue(deck, playerCards);
        const auto dealerPair = pairValue(deck, dealerCards);
        return playerPair > dealerPair
            || (playerPair == dealerPair && kickerValue(deck, playerCards) > kickerValue(deck, dealerCards));
    }
    return compareHighCards(deck, playerCards, dealerCards) == Comparison::FirstHigher;
}

PairPlusSettlement settlePairPlus(const std::string& playerName, std::int16_t pairPlusBet)
{
    if (handScore(playerName) < pairScore)
        return {};
    return {static_cast<std::int16_t>(pairPlusBet + pairPlusPayout(playerName, pairPlusBet)), true};
}

AnteAndPlaySettlement settleAnteAndPlay(const Deck& deck,
                                        const HandSlots& playerCards, const std::string& playerName,
                                        const HandSlots& dealerCards, const std::string& dealerName,
                                        std::int16_t anteBet)
{
    AnteAndPlaySettlement result;
    if (!dealerQualifies(dealerName)) {
        // Ante paid even money, Play given back; no comparison, no bonus.
        result.showDidNotQualify = true;
        result.labelsWritten = true;
        result.returned = times(3, anteBet);
        result.anteLabel = times(2, anteBet);
        result.playLabel = anteBet;
        return result;
    }
    if (!playerBeatsDealer(deck, playerCards, playerName, dealerCards, dealerName))
        return result;

    const std::int16_t bonus = anteBonus(playerName, anteBet);
    result.labelsWritten = true;
    result.showAnteBonus = bonus > 0;
    result.showAnteWin = bonus == 0;
    result.showPlayWin = true;
    result.returned = static_cast<std::int16_t>(4 * anteBet + bonus);
    result.anteLabel = static_cast<std::int16_t>(2 * anteBet + bonus);
    result.playLabel = times(2, anteBet);
    return result;
}
