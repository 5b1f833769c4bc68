// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/decision_values.h"

#include <string>

// The coach's sentences. Amounts are in credits, to one decimal, without a trailing ".0";
// a difference too small to show at one decimal is said as "less than 0.1".

// "Play: -4.1 credits on average; Fold: -10. Play is better by 5.9."
std::string hintText(const odds::DecisionValues& values);

// After a decision that was not the best: "Folding Queen-Six-Four cost 0.3 credits on
// average; Play was better." Empty when the decision was the best (or as good as any).
std::string mistakeText(const std::string& handWords, bool isPlayed, const odds::DecisionValues& values);
