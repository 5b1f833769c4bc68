// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/rule_figures.h"

#include "odds/strategy.h"

#include <algorithm>

namespace odds {

RuleFigures ruleFigures(const ClassCounts& counted, const RuleSet& rules)
{
    StrategyResult best;
    std::int64_t hands = 0;
    std::int64_t pairPlusReturned = 0;
    for (const HandClass& handClass : counted.classes) {
        // Play and Fold are compared class by class, and the larger is kept. A class where the two
        // are equal counts as not played in playedDeals.
        const std::int64_t play = playReturn(rules, handClass.counts, handClass.category);
        const std::int64_t fold = foldReturn(handClass.counts);
        // One representative's dealer hands times the hands in the class gives the deals the class
        // covers.
        const std::int64_t deals = std::int64_t{handClass.counts.dealerHands} * handClass.handCount;
        best.deals += deals;
        best.playedDeals += play > fold ? deals : 0;
        best.netReturn += std::max(play, fold) * handClass.handCount;
        hands += handClass.handCount;
        if (handClass.category >= HandCategory::Pair)
            pairPlusReturned +=
                (1 + std::int64_t{pairPlusPay(rules, handClass.category, handClass.isMiniRoyal)}) * handClass.handCount;
    }
    RuleFigures figures;
    figures.anteEdge = best.houseEdge();
    figures.elementOfRisk = best.elementOfRisk();
    figures.playRate = best.playRate();
    // Each hand is one unit staked, so the edge is one minus the units returned per hand.
    figures.pairPlusEdge = 1.0 - static_cast<double>(pairPlusReturned) / static_cast<double>(hands);
    return figures;
}

} // namespace odds
