// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "monte_carlo.h"

#include "cards/random.h"
#include "eval/classify.h"
#include "play/payouts.h"

#include <cmath>
#include <string>

namespace odds {

// Running sums let mean and standardError work without storing the samples.
void SampleMean::add(double value)
{
    ++count;
    sum += value;
    sumOfSquares += value * value;
}

double SampleMean::mean() const
{
    return count > 0 ? sum / static_cast<double>(count) : 0.0;
}

double SampleMean::standardError() const
{
    if (count < 2)
        return 0.0;
    const double n = static_cast<double>(count);
    // This is the sample variance with n - 1. For the values 1 and -1: sum 0, sum of squares 2, n
    // 2, so the variance is 2 and the standard error is sqrt(2/2) = 1.
    const double variance = (sumOfSquares - sum * sum / n) / (n - 1);
    // Rounding can push the variance slightly below 0, so it is clamped before the square root.
    return std::sqrt(std::max(variance, 0.0) / n);
}

namespace {
// The weakest playable hand of a rule, with its category evaluated once before the loop.
struct RuleHand
{
    HandSlots cards;
    HandCategory category;
};

// Net return per unit Ante of one deal under "play X or better".
double anteAndPlayNet(const Deck& deck, const RuleSet& rules, const RuleHand& weakest, const HandSlots& player,
                      HandCategory playerHand, const HandSlots& dealer, HandCategory dealerHand)
{
    // If the rule's weakest hand beats the player, the player is below X and folds.
    if (playerBeatsDealer(deck, weakest.cards, weakest.category, player, playerHand))
        return -1.0; // below X: fold, the Ante is lost
    // Playing stakes 1 Ante plus 1 Play, so the net is the return minus 2. A return of 4 gives +2,
    // and a return of 0 gives -2.
    return settleAnteAndPlay(rules, deck, player, playerHand, dealer, dealerHand, 1).returned - 2.0;
}
} // namespace

MonteCarloResult runMonteCarlo(const Deck& deck, const RuleSet& rules, std::int64_t deals, std::uint64_t seed,
                               const HandSlots& bestRuleWeakest, const HandSlots& queenSixFourWeakest)
{
    // Seeding first makes one seed repeat the same sequence of deals.
    seedRandom(seed);
    const RuleHand best{bestRuleWeakest, evaluateHand(deck, bestRuleWeakest)};
    const RuleHand q64{queenSixFourWeakest, evaluateHand(deck, queenSixFourWeakest)};
    MonteCarloResult result;
    HandSlots player{}, dealer{};
    DrawnSlots drawn{};
    for (std::int64_t i = 0; i < deals; ++i) {
        resetHands(player, dealer, drawn);
        dealCards(player, dealer, drawn);
        const HandCategory playerHand = evaluateHand(deck, player);
        const HandCategory dealerHand = evaluateHand(deck, dealer);
        ++result.deals;
        // The Pair Plus is staked on every deal, so its net is the return minus the 1 staked.
        result.pairPlus.add(settlePairPlus(rules, deck, player, playerHand, 1).returned - 1.0);
        result.dealerQualifies.add(dealerQualifies(dealerHand) ? 1.0 : 0.0);
        result.bestRule.add(anteAndPlayNet(deck, rules, best, player, playerHand, dealer, dealerHand));
        result.queenSixFour.add(anteAndPlayNet(deck, rules, q64, player, playerHand, dealer, dealerHand));
    }
    return result;
}

} // namespace odds
