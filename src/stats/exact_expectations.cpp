// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/exact_expectations.h"

#include "odds/odds_report.h"
#include "stats/hand_outcome.h"

ExactExpectations computeExactExpectations(const RuleSet& rules, unsigned threadCount)
{
    const Deck& deck = standardDeck();
    const odds::OddsReport report = odds::summarize(deck, odds::enumerateDeals(deck, threadCount), rules);
    ExactExpectations expectations;
    expectations.houseEdges.anteAndPlay = report.bestByHand.houseEdge();
    expectations.houseEdges.pairPlus = report.pairPlusHouseEdge();
    for (const odds::CategoryOdds& category : report.categories) {
        const auto c = static_cast<std::size_t>(fairDealCategoryOf(category.category));
        expectations.categoryProbabilities[c] += static_cast<double>(category.hands) / static_cast<double>(report.hands);
    }
    return expectations;
}
