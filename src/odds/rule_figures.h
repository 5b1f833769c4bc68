// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/class_counts.h"
#include "play/rule_set.h"

namespace odds {

// What a rule set costs a player who plays every hand at its best, over every deal.
struct RuleFigures
{
    double anteEdge = 0.0;      // expected loss per unit Ante
    double elementOfRisk = 0.0; // expected loss per unit staked on the Ante and the Play
    double playRate = 0.0;      // the share of deals the best play plays
    double pairPlusEdge = 0.0;  // expected loss per unit Pair Plus
};

// From the counts of every hand class, which no rule changes: a few milliseconds.
RuleFigures ruleFigures(const ClassCounts& counted, const RuleSet& rules);

} // namespace odds
