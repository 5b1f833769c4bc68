// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/strategy_card.h"

#include <iosfwd>

namespace odds {

// What `tcp-odds --strategy` prints: the strategy card as text, or as one JSON object.
void writeStrategyText(std::ostream& out, const StrategyCard& card);
void writeStrategyJson(std::ostream& out, const StrategyCard& card);

} // namespace odds
