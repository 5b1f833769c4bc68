// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "play/rule_set.h"
#include "stats/fair_deal.h"
#include "stats/hand_statistics.h"

#include <vector>

// The exact figures the record is measured against, from tcp-odds' enumeration of every
// deal: the house edges of each set of rules worked out, and how often a hand of each
// category is dealt (the same under every set of rules).
struct ExactExpectations
{
    RuleEdges houseEdges;
    CategoryProbabilities categoryProbabilities{};
};

// Settles all 407,170,400 deals under the rules: about a second on one core, so never on the
// UI thread.
ExactExpectations computeExactExpectations(const RuleSet& rules, unsigned threadCount = 1);

// The house edges of each set of rules, from the counts of every hand class against every
// dealer hand (equal to settling every deal): milliseconds, yet never on the UI thread.
RuleEdges computeHouseEdges(const std::vector<RuleSet>& rules);
