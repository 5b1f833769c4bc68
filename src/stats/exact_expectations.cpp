// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/exact_expectations.h"

#include "odds/class_counts.h"
#include "odds/odds_report.h"
#include "odds/rule_figures.h"
#include "stats/hand_outcome.h"

ExactExpectations computeExactExpectations(const RuleSet& rules, unsigned threadCount)
{
    // Every deal is enumerated once, split over threadCount threads, and summarized under these
    // rules, so houseEdges holds one entry: this rule set's best-play Ante edge and its Pair Plus
    // edge.
    const Deck& deck = standardDeck();
    const odds::OddsReport report = odds::summarize(deck, odds::enumerateDeals(deck, threadCount), rules);
    ExactExpectations expectations;
    expectations.houseEdges = {{rules, {report.bestByHand.houseEdge(), report.pairPlusHouseEdge()}}};
    for (const odds::CategoryOdds& category : report.categories) {
        // Several hand categories can map to one fair-deal category (each kind of high-card hand
        // maps to High Card), so their shares are added with += into an array that starts zeroed.
        const auto c = static_cast<std::size_t>(fairDealCategoryOf(category.category));
        expectations.categoryProbabilities[c] += static_cast<double>(category.hands) / static_cast<double>(report.hands);
    }
    return expectations;
}

RuleEdges computeHouseEdges(const std::vector<RuleSet>& rules)
{
    RuleEdges edges;
    // With no rule sets, the hand-class count is skipped and the list comes back empty.
    if (rules.empty())
        return edges;
    // The class counts are taken from the deck alone, before any rules are seen, so one count
    // serves every rule set in the loop.
    const odds::ClassCounts counted = odds::countHandClasses(standardDeck());
    for (const RuleSet& set : rules) {
        const odds::RuleFigures figures = odds::ruleFigures(counted, set);
        edges.emplace_back(set, HouseEdges{figures.anteEdge, figures.pairPlusEdge});
    }
    return edges;
}
