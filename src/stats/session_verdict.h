// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/session_band.h"
#include "stats/best_play_band.h"

#include <cstdint>
#include <span>

// Fewer hands than this say too little to judge a result by: one big win moves it further
// than the band is wide.
inline constexpr std::int64_t fewestHandsToJudge = 30;

// Where a stretch's net result stands among the sessions the best play gives over the same
// hands at their own stakes and rules, and what part of the way from the expectation the
// player's decisions account for.
struct SessionVerdict
{
    std::int64_t hands = 0;
    std::int64_t result = 0;        // the net result of the hands
    double expected = 0.0;          // the best play's expected net result over them
    double standardDeviation = 0.0;
    odds::ResultStanding standing;  // of `result`
    std::int64_t decisionsValued = 0; // hands whose decisions the record holds the values of
    double decisionCost = 0.0;      // what those decisions gave up against the best play, on average

    bool hasTooFewHands() const { return hands < fewestHandsToJudge; }
    // The share of best-play sessions that end above the result, an exact tie counting half.
    double shareAbove() const { return standing.above + standing.equal / 2.0; }
    // What the cards did: the result against what the decisions made could expect.
    double cardsEffect() const { return static_cast<double>(result) - (expected - decisionCost); }
};

// Exact where the sum can be worked out in about `workLimit` multiply-adds, otherwise by the
// normal approximation (see odds::SessionMethod). Grows with the kinds of stakes, not with the
// hands, until the exact sum gives way: never on the UI thread all the same.
// `parts`: the stretch's hands by their terms; `end`: its band's last point.
SessionVerdict sessionVerdict(std::span<const odds::SessionPart> parts, const BandPoint& end, std::int64_t result,
                              std::int64_t decisionsValued, double decisionCost,
                              double workLimit = odds::exactWorkLimit);
