// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

struct RecordRow;

// What a hand's decision gave up against the better one, in credits on average: 0 for the
// best decision (a tie counts as best), empty where the record holds no values for the hand.
std::optional<double> decisionCost(const RecordRow& row);
