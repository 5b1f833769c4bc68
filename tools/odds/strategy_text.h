// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/strategy_card.h"

#include <string>
#include <vector>

namespace odds {

// The strategy card in the odds tool's English. The game's windows say it in the player's
// language from the same values.

// "Queen-Six-Four": the weakest hand of the plain rule.
std::string weakestHandText(const StrategyCard& card);
// "Play a Pair or better; play Queen-Six-Four or better; fold the rest."
std::string bestPlayText(const StrategyCard& card);
// How a Pair Plus stake changes the best play.
std::string pairPlusText(const StrategyCard& card);
// What is left to decide with an Ante of 0.
std::string noAnteText(const StrategyCard& card);

// The card as lines of text for a person; the picture of the boundary as a small grid.
std::vector<std::string> strategyCardText(const StrategyCard& card);

} // namespace odds
