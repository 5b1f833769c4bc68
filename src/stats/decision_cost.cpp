// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/decision_cost.h"

#include "odds/decision_values.h"
#include "record/record_row.h"

std::optional<double> decisionCost(const RecordRow& row)
{
    if (row.event != RecordEvent::Hand || !row.playValue || !row.foldValue)
        return std::nullopt;
    return odds::decisionCost(*row.playValue, *row.foldValue, row.isPlayed);
}
