// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "stats/fair_deal.h"
#include "stats/hand_statistics.h"
#include "play/rule_set.h"

// The exact figures the record is measured against, from tcp-odds' enumeration of every
// deal: the house edges, and how often a hand of each category is dealt.
struct ExactExpectations
{
    HouseEdges houseEdges;
    CategoryProbabilities categoryProbabilities{};
};

// Settles all 407,170,400 deals under the rules: about a second on one core, so never on the
// UI thread.
ExactExpectations computeExactExpectations(const RuleSet& rules, unsigned threadCount = 1);
