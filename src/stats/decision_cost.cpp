// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/decision_cost.h"

#include "record/record_row.h"

#include <algorithm>

std::optional<double> decisionCost(const RecordRow& row)
{
    if (row.event != RecordEvent::Hand || !row.playValue || !row.foldValue)
        return std::nullopt;
    const double chosen = row.isPlayed ? *row.playValue : *row.foldValue;
    const double best = std::max(*row.playValue, *row.foldValue);
    // The values are stored as doubles of exact fractions: a hair's difference is a tie.
    constexpr double tie = 1e-9;
    return best - chosen > tie ? best - chosen : 0.0;
}
