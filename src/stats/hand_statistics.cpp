// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/hand_statistics.h"

#include "record/record_row.h"
#include "stats/decision_cost.h"
#include "stats/hand_outcome.h"

#include <algorithm>

namespace {
void countOutcome(HandStatistics& statistics, HandOutcome outcome)
{
    switch (outcome) {
    // Folded returns before the increment, so played ends up equal to won + lost +
    // dealerDidNotQualify + completeTies.
    case HandOutcome::Folded: ++statistics.folded; return;
    case HandOutcome::Won: ++statistics.won; break;
    case HandOutcome::Lost: ++statistics.lost; break;
    case HandOutcome::DealerDidNotQualify: ++statistics.dealerDidNotQualify; break;
    case HandOutcome::CompleteTie: ++statistics.completeTies; break;
    }
    ++statistics.played;
}

void countBiggestWin(HandStatistics& statistics, std::int32_t net)
{
    // Only a positive net can count, so biggestWin stays empty until some hand gains.
    if (net > 0 && (!statistics.biggestWin || net > *statistics.biggestWin))
        statistics.biggestWin = net;
}

void countCategory(CategoryCounts& counts, const std::string& storedName, const std::array<DeckPosition, 3>& cards)
{
    const HandCategory hand = handCategoryOf(storedName, cards);
    // Hands whose category comes out None are skipped, so a category array can sum to fewer than
    // handsDealt.
    if (hand != HandCategory::None)
        ++counts[static_cast<std::size_t>(fairDealCategoryOf(hand))];
}

std::optional<double> share(std::int64_t part, std::int64_t whole)
{
    // A zero denominator gives an empty result instead of a division by zero.
    if (whole == 0)
        return std::nullopt;
    return static_cast<double>(part) / static_cast<double>(whole);
}
} // namespace

RunResult runResult(HandOutcome outcome, TieRule ties)
{
    switch (outcome) {
    case HandOutcome::Won: return RunResult::Win;
    // A complete tie breaks a run only where the rules push ties; otherwise it counts as a loss.
    case HandOutcome::CompleteTie: return ties == TieRule::Push ? RunResult::Neither : RunResult::Loss;
    case HandOutcome::Lost: case HandOutcome::Folded: return RunResult::Loss;
    case HandOutcome::DealerDidNotQualify: return RunResult::Neither;
    }
    return RunResult::Neither;
}

void countRun(HandStatistics& statistics, RunResult result)
{
    // Each hand either extends one run and zeroes the other, or zeroes both. The longest runs are
    // updated afterwards, so a run still going already counts. For example, Win, Win, Neither, Win
    // leaves the current winning run at 1 and the longest at 2.
    statistics.currentWinningRun = result == RunResult::Win ? statistics.currentWinningRun + 1 : 0;
    statistics.currentLosingRun = result == RunResult::Loss ? statistics.currentLosingRun + 1 : 0;
    statistics.longestWinningRun = std::max(statistics.longestWinningRun, statistics.currentWinningRun);
    statistics.longestLosingRun = std::max(statistics.longestLosingRun, statistics.currentLosingRun);
}

double HandStatistics::netPerHand() const
{
    // With no hands dealt, share is empty, and the result reads as 0.
    return share(net, handsDealt).value_or(0.0);
}

void addRow(HandStatistics& statistics, const RecordRow& row)
{
    if (row.event != RecordEvent::Hand)
        return;
    ++statistics.handsDealt;
    countOutcome(statistics, handOutcome(row));
    const std::int32_t net = handNet(row);
    statistics.net += net;
    statistics.anteAndPlayNet += anteAndPlayNet(row);
    statistics.pairPlusNet += pairPlusNet(row);
    statistics.anteStaked += row.anteBet;
    statistics.playStaked += row.playBet;
    // Each hand row adds one hand and its Ante and Pair Plus stakes under the row's own rules.
    addStakes(statistics, {row.rules, 1, row.anteBet, row.pairPlusBet});
    statistics.pairPlusStaked += row.pairPlusBet;
    statistics.pairPlusHands += row.pairPlusBet > 0 ? 1 : 0;
    countRun(statistics, runResult(handOutcome(row), row.rules.ties));
    countBiggestWin(statistics, net);
    // Only rows holding both decision values have a cost; a cost of exactly 0 counts as the best
    // decision.
    if (const std::optional<double> cost = decisionCost(row)) {
        ++statistics.decisionsValued;
        statistics.decisionsBest += *cost == 0.0 ? 1 : 0;
        statistics.creditsGivenUp += *cost;
    }
    if (row.coachQuestion != DecisionWarning::None) {
        ++statistics.coachQuestions;
        // Only Changed counts as heeded; any other warning that is not None counts as asked but
        // not heeded.
        statistics.coachQuestionsHeeded += row.coachQuestion == DecisionWarning::Changed ? 1 : 0;
    }
    countCategory(statistics.playerCategories, row.playerHand, row.playerCards);
    countCategory(statistics.dealerCategories, row.dealerHand, row.dealerCards);
}

HandStatistics computeStatistics(std::span<const RecordRow> rows)
{
    HandStatistics statistics;
    for (const RecordRow& row : rows)
        addRow(statistics, row);
    return statistics;
}

void addStakes(HandStatistics& statistics, const StakesUnderRules& stakes)
{
    auto& byRules = statistics.stakesByRules;
    // This is a linear search by rule equality. An unseen rule set is appended whole, which keeps
    // stakesByRules in first-met order.
    auto kept = std::find_if(byRules.begin(), byRules.end(), [&](const StakesUnderRules& s) { return s.rules == stakes.rules; });
    if (kept == byRules.end()) {
        byRules.push_back(stakes);
        return;
    }
    kept->hands += stakes.hands;
    kept->anteStaked += stakes.anteStaked;
    kept->pairPlusStaked += stakes.pairPlusStaked;
}

const HouseEdges* edgesOf(const RuleEdges& edges, const RuleSet& rules)
{
    const auto found = std::find_if(edges.begin(), edges.end(), [&](const auto& known) { return known.first == rules; });
    // The pointer points into edges and holds only while that vector is unchanged; with duplicate
    // rule sets, the first one wins.
    return found == edges.end() ? nullptr : &found->second;
}

namespace {
// The edges' mean, each weighted by its stake, or by its hands where nothing was staked.
std::optional<double> meanReturn(const std::vector<std::pair<double, std::int64_t>>& edgeAndStake,
                                 const std::vector<std::int64_t>& hands)
{
    double staked = 0.0;
    double returned = 0.0;
    double handsSum = 0.0;
    double returnedByHands = 0.0;
    for (std::size_t i = 0; i < edgeAndStake.size(); ++i) {
        staked += static_cast<double>(edgeAndStake[i].second);
        // An edge is a cost, so its return is minus edge times stake. For example, an edge of 0.03
        // on 100 staked and 0.02 on 300 staked give (−3 − 6) / 400 = −0.0225.
        returned -= edgeAndStake[i].first * static_cast<double>(edgeAndStake[i].second);
        handsSum += static_cast<double>(hands[i]);
        returnedByHands -= edgeAndStake[i].first * static_cast<double>(hands[i]);
    }
    // With nothing staked, such as when no hand had a Pair Plus bet, the weighting falls back to
    // hands; with no hands as well, the result is empty.
    if (staked > 0.0)
        return returned / staked;
    if (handsSum > 0.0)
        return returnedByHands / handsSum;
    return std::nullopt;
}
} // namespace

std::optional<ExpectedReturn> expectedReturn(const HandStatistics& statistics, const RuleEdges& edges)
{
    ExpectedReturn expected;
    std::vector<std::pair<double, std::int64_t>> antes;
    std::vector<std::pair<double, std::int64_t>> pairPluses;
    std::vector<std::int64_t> hands;
    for (const StakesUnderRules& stakes : statistics.stakesByRules) {
        const HouseEdges* known = edgesOf(edges, stakes.rules);
        // A single rule set with unknown edges makes the whole result empty rather than a partial
        // average.
        if (!known)
            return std::nullopt;
        antes.emplace_back(known->anteAndPlay, stakes.anteStaked);
        pairPluses.emplace_back(known->pairPlus, stakes.pairPlusStaked);
        hands.push_back(stakes.hands);
        if (statistics.handsDealt > 0) {
            const auto dealt = static_cast<double>(statistics.handsDealt);
            // Each rule set's edge times its stake is divided by all hands dealt, so the sets'
            // shares add up. For example, an edge of 0.034 on 1000 Ante credits over 100 hands
            // adds −0.34 per hand.
            expected.anteAndPlayPerHand -= known->anteAndPlay * static_cast<double>(stakes.anteStaked) / dealt;
            expected.pairPlusPerHand -= known->pairPlus * static_cast<double>(stakes.pairPlusStaked) / dealt;
        }
    }
    // antes, pairPluses and hands were filled in the same loop, so they match index by index, as
    // meanReturn needs.
    expected.anteAndPlayPerAnte = meanReturn(antes, hands);
    expected.pairPlusPerStake = meanReturn(pairPluses, hands);
    return expected;
}

std::optional<double> anteAndPlayReturnPerAnte(const HandStatistics& statistics)
{
    // The Ante and Play net is measured against the Ante stake alone, not Ante plus Play.
    return share(statistics.anteAndPlayNet, statistics.anteStaked);
}

std::optional<double> pairPlusReturnPerStake(const HandStatistics& statistics)
{
    return share(statistics.pairPlusNet, statistics.pairPlusStaked);
}
