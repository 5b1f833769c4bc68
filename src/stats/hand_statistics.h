// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "play/rule_set.h"
#include "stats/fair_deal.h"
#include "stats/hand_outcome.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

struct RecordRow;

// What was staked under one set of rules: what the return of those hands is measured against.
struct StakesUnderRules
{
    RuleSet rules;
    std::int64_t hands = 0;
    std::int64_t anteStaked = 0;
    std::int64_t pairPlusStaked = 0;
};

// The figures of a stretch of the hand record. Rows other than hands (resets, cash outs,
// start-ups) move the balance but are not play, so they leave every figure alone.
struct HandStatistics
{
    std::int64_t handsDealt = 0;
    std::int64_t played = 0;
    std::int64_t folded = 0;
    std::int64_t won = 0;
    std::int64_t lost = 0; // to a better qualifying hand
    std::int64_t dealerDidNotQualify = 0;
    std::int64_t completeTies = 0; // lost at this table, counted apart

    std::int64_t net = 0; // credits, all bets
    std::int64_t anteAndPlayNet = 0;
    std::int64_t pairPlusNet = 0;
    std::int64_t anteStaked = 0;
    std::int64_t playStaked = 0;
    std::int64_t pairPlusStaked = 0;
    std::int64_t pairPlusHands = 0; // hands with a Pair Plus stake

    std::optional<std::int32_t> biggestWin; // the best net gain of one hand, if any hand gained
    // Hands in a row that were won, or lost (see RunResult); resets and start-ups between
    // them do not end a run.
    std::int64_t longestWinningRun = 0;
    std::int64_t longestLosingRun = 0;
    std::int64_t currentWinningRun = 0;
    std::int64_t currentLosingRun = 0;

    // Against the coach's exact values, for the hands the record holds them for.
    std::int64_t decisionsValued = 0;
    std::int64_t decisionsBest = 0;
    double creditsGivenUp = 0.0; // on average, by the decisions that were not the best
    // The coach's questions before a mistake, and those after which the decision was changed.
    std::int64_t coachQuestions = 0;
    std::int64_t coachQuestionsHeeded = 0;

    CategoryCounts playerCategories{};
    CategoryCounts dealerCategories{};

    // The hands and stakes by the rules they were dealt under, in the order first met.
    std::vector<StakesUnderRules> stakesByRules;

    // Credits per hand dealt; 0 before the first hand.
    double netPerHand() const;
};

// What a hand does to the runs of wins and losses: a win is a hand that beat a qualifying
// dealer (Won, as the figures count it); a loss is one that lost its Ante: to a better hand,
// in a complete tie where ties lose, or by folding. A hand where the dealer did not qualify,
// or a complete tie where ties push, is neither, and ends both runs.
enum class RunResult : std::uint8_t { Win, Loss, Neither };
RunResult runResult(HandOutcome outcome, TieRule ties);
void countRun(HandStatistics& statistics, RunResult result);

void addRow(HandStatistics& statistics, const RecordRow& row);
// Counts hands and their stakes under a set of rules.
void addStakes(HandStatistics& statistics, const StakesUnderRules& stakes);
HandStatistics computeStatistics(std::span<const RecordRow> rows);

// The exact long-run cost of each bet, as a share of its stake: Ante and Play under the
// best play, and Pair Plus.
struct HouseEdges
{
    double anteAndPlay = 0.0;
    double pairPlus = 0.0;
};

// The house edges of each set of rules, worked out exactly.
using RuleEdges = std::vector<std::pair<RuleSet, HouseEdges>>;
const HouseEdges* edgesOf(const RuleEdges& edges, const RuleSet& rules);

// What the stakes actually placed would return in the long run, each hand under the rules it
// was dealt under.
struct ExpectedReturn
{
    // In credits per hand dealt.
    double anteAndPlayPerHand = 0.0;
    double pairPlusPerHand = 0.0;
    // As a share of the Ante staked, and of the Pair Plus staked: each rule set's edge,
    // weighted by what was staked under it (by its hands where nothing was). Empty with no
    // hands.
    std::optional<double> anteAndPlayPerAnte;
    std::optional<double> pairPlusPerStake;
    double perHand() const { return anteAndPlayPerHand + pairPlusPerHand; }
};

// Empty while the edges of some rule set of the hands are not known.
std::optional<ExpectedReturn> expectedReturn(const HandStatistics& statistics, const RuleEdges& edges);

// Net result as a share of what was staked on the bet: the Ante for Ante and Play (the
// way its house edge is quoted), the Pair Plus stake for Pair Plus. Empty with no stake.
std::optional<double> anteAndPlayReturnPerAnte(const HandStatistics& statistics);
std::optional<double> pairPlusReturnPerStake(const HandStatistics& statistics);
