// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/class_counts.h"
#include "odds/decision_values.h"
#include "play/rule_set.h"

#include <cstdint>
#include <vector>

namespace odds {

// One net return a hand can end with, and in how many deals it does.
struct NetOutcome
{
    std::int64_t net = 0;   // credits, counted from before the stakes were taken
    std::int64_t deals = 0; // of every player hand against every dealer hand of the other 49 cards

    bool operator==(const NetOutcome&) const = default;
};

// The exact distribution of one hand's net return when every hand is played or folded as the
// better decision says at these stakes (Play where the two are worth the same, as the coach
// counts it), over all 407,170,400 deals. A hand ends in one of a few dozen nets at most.
struct HandReturn
{
    std::vector<NetOutcome> outcomes; // ascending net, each net once, none without deals
    std::int64_t deals = 0;
    // The most one hand can take from the balance before it is settled: the Ante, the Play
    // and the Pair Plus.
    std::int64_t largestStake = 0;

    double mean() const;
    double variance() const;
    double standardDeviation() const;
};

// From the counts of every hand class (countHandClasses): microseconds.
HandReturn bestPlayReturn(const ClassCounts& counted, const RuleSet& rules, Stakes stakes);

} // namespace odds
