// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/hand_return.h"

#include "odds/strategy.h"

#include <cmath>
#include <map>

namespace odds {

double HandReturn::mean() const
{
    // Whole credits over whole deals: the sum is exact in 64 bits for any stake up to a million.
    std::int64_t total = 0;
    for (const NetOutcome& outcome : outcomes)
        total += outcome.net * outcome.deals;
    return deals > 0 ? static_cast<double>(total) / static_cast<double>(deals) : 0.0;
}

double HandReturn::variance() const
{
    if (deals == 0)
        return 0.0;
    // This is the population variance: squared distances from the mean, weighted by deals and
    // divided by all deals. It is worked out in long double.
    const long double centre = mean();
    long double sum = 0;
    for (const NetOutcome& outcome : outcomes) {
        const long double away = static_cast<long double>(outcome.net) - centre;
        sum += away * away * static_cast<long double>(outcome.deals);
    }
    return static_cast<double>(sum / static_cast<long double>(deals));
}

double HandReturn::standardDeviation() const
{
    return std::sqrt(variance());
}

HandReturn bestPlayReturn(const ClassCounts& counted, const RuleSet& rules, Stakes stakes)
{
    // Keying by net merges equal nets from different classes and leaves the outcomes ascending by
    // net.
    std::map<std::int64_t, std::int64_t> dealsOfNet;
    for (const HandClass& handClass : counted.classes) {
        const RatedHand& player = counted.hands[handClass.representative];
        const ShowdownCounts& counts = handClass.counts;
        const std::int64_t hands = handClass.handCount;
        const DecisionValues values = decisionValues(rules, player, counts, stakes);
        if (values.isFoldBetter()) {
            // A fold loses the Ante, and Pair Plus settles as it does after a fold. Every dealer
            // hand ends at this one net, and the deals are weighted by the hands in the class.
            dealsOfNet[-std::int64_t{stakes.ante} + pairPlusNetAfterFold(rules, player, stakes.pairPlus)] +=
                hands * counts.dealerHands;
            continue;
        }
        const PlayOutcomes play = playOutcomes(rules, player.category);
        const std::int64_t pairPlus = pairPlusNet(rules, player, stakes.pairPlus);
        const std::int64_t ties = counts.completeTies;
        // The net is the outcome in Ante units times the Ante, plus the Pair Plus net. Outcomes
        // with no deals are skipped, so no net is kept without deals.
        const auto add = [&](std::int64_t anteUnits, std::int64_t deals) {
            if (deals > 0)
                dealsOfNet[anteUnits * stakes.ante + pairPlus] += hands * deals;
        };
        add(play.notQualifying, counts.dealerNotQualifying);
        add(play.win, counts.playerWins);
        // playerLoses includes the complete ties, which are taken out here and given their own
        // net.
        add(play.loss, counts.playerLoses - ties);
        add(play.completeTie, ties);
    }
    HandReturn result;
    for (const auto& [net, deals] : dealsOfNet) {
        result.outcomes.push_back({net, deals});
        result.deals += deals;
    }
    // The Ante, the Play at the same size as the Ante, and the Pair Plus. Example: an Ante of 5
    // and a Pair Plus of 10 give 20.
    result.largestStake = 2 * std::int64_t{stakes.ante} + stakes.pairPlus;
    return result;
}

} // namespace odds
