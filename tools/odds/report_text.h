// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>

namespace odds {

struct OddsReport;
struct MonteCarloResult;
struct DirectCheck;

// The sentence that defines "X or better", for the reader of the tables.
inline constexpr const char* orderOfHands =
    "Hands are ordered as the table settles a showdown: by category (Straight Flush, Three of "
    "a Kind, Straight, Flush, Pair, then Ace High down to Five High); between two pairs by the "
    "pair's value, then the odd card; between any other hands of one category by the highest "
    "card, then the middle one, then the lowest, with the Ace high except in Ace-Two-Three, the "
    "lowest straight. Suits never count. \"Play X or better\" means: play every hand that is "
    "not below X in this order, fold the rest.";

// Plain text tables for a person; the hand-by-hand table only when asked for.
void writeText(std::ostream& out, const OddsReport& report, bool withEveryHand);
void writeMonteCarloText(std::ostream& out, const OddsReport& report, const MonteCarloResult& result);
void writeDirectCheckText(std::ostream& out, const DirectCheck& check);

// One JSON object with everything, every hand class included.
void writeJson(std::ostream& out, const OddsReport& report, const MonteCarloResult* monteCarlo,
               const DirectCheck* directCheck);

} // namespace odds
