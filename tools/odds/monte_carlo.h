// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "play/rule_set.h"

#include <cstdint>

namespace odds {

// Mean and standard error of a stream of returns.
struct SampleMean
{
    std::int64_t count = 0;
    double sum = 0;
    double sumOfSquares = 0;

    void add(double value);
    double mean() const;
    double standardError() const;
};

struct MonteCarloResult
{
    std::int64_t deals = 0;
    SampleMean pairPlus;        // net per unit stake
    SampleMean bestRule;        // net per unit Ante
    SampleMean queenSixFour;
    SampleMean dealerQualifies; // 1 or 0 per deal
};

// Random deals through the game's own deal and settlement code (randomInt, dealCards,
// evaluateHand, settlePairPlus, settleAnteAndPlay), playing each "X or better" rule by
// asking the game whether X beats the player's hand.
MonteCarloResult runMonteCarlo(const Deck& deck, const RuleSet& rules, std::int64_t deals, std::uint64_t seed,
                               const HandSlots& bestRuleWeakest, const HandSlots& queenSixFourWeakest);

} // namespace odds
