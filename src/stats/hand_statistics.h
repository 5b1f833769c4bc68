// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "stats/fair_deal.h"
#include "stats/hand_outcome.h"

#include <cstdint>
#include <optional>
#include <span>

struct RecordRow;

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

    // Credits per hand dealt; 0 before the first hand.
    double netPerHand() const;
};

// What a hand does to the runs of wins and losses: a win is a hand that beat a qualifying
// dealer (Won, as the figures count it); a loss is one that lost its Ante: to a better hand,
// in a complete tie, or by folding. A hand where the dealer did not qualify is neither, and
// ends both runs.
enum class RunResult : std::uint8_t { Win, Loss, Neither };
RunResult runResult(HandOutcome outcome);
void countRun(HandStatistics& statistics, RunResult result);

void addRow(HandStatistics& statistics, const RecordRow& row);
HandStatistics computeStatistics(std::span<const RecordRow> rows);

// The exact long-run cost of each bet, as a share of its stake: Ante and Play under the
// best play, and Pair Plus.
struct HouseEdges
{
    double anteAndPlay = 0.0;
    double pairPlus = 0.0;
};

// What the stakes actually placed would return in the long run, in credits per hand dealt.
struct ExpectedReturn
{
    double anteAndPlayPerHand = 0.0;
    double pairPlusPerHand = 0.0;
    double perHand() const { return anteAndPlayPerHand + pairPlusPerHand; }
};

ExpectedReturn expectedReturn(const HandStatistics& statistics, const HouseEdges& edges);

// Net result as a share of what was staked on the bet: the Ante for Ante and Play (the
// way its house edge is quoted), the Pair Plus stake for Pair Plus. Empty with no stake.
std::optional<double> anteAndPlayReturnPerAnte(const HandStatistics& statistics);
std::optional<double> pairPlusReturnPerStake(const HandStatistics& statistics);
