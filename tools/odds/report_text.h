// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>

namespace odds {

struct OddsReport;
struct MonteCarloResult;
struct DirectCheck;

// Plain text tables for a person; the hand-by-hand table only when asked for.
void writeText(std::ostream& out, const OddsReport& report, bool withEveryHand);
void writeMonteCarloText(std::ostream& out, const OddsReport& report, const MonteCarloResult& result);
void writeDirectCheckText(std::ostream& out, const DirectCheck& check);

// One JSON object with everything, every hand class included.
void writeJson(std::ostream& out, const OddsReport& report, const MonteCarloResult* monteCarlo,
               const DirectCheck* directCheck);

} // namespace odds
