// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/hand_classes.h"
#include "odds/showdown_counts.h"

#include <cstdint>
#include <functional>
#include <span>

namespace odds {

// The Ante and Play bets' net return of a played hand of this category, in units of the
// Ante, for each way its showdown can end.
struct PlayOutcomes
{
    std::int64_t notQualifying = 0; // the dealer does not qualify
    std::int64_t win = 0;           // the player beats a qualifying dealer
    std::int64_t loss = 0;          // a qualifying dealer has the better hand
    std::int64_t completeTie = 0;
};
PlayOutcomes playOutcomes(const RuleSet& rules, HandCategory category);

// The net return of Play over all the player's dealer hands, in units of the Ante, for a hand
// of this category: a dealer who does not qualify pays the Ante and gives the Play back (+1);
// a win pays both bets and the ante bonus (+2 + bonus); a loss costs both (-2); a complete
// tie costs both or gives both back (0). When the rules pay the bonus whenever the player
// plays, every deal carries it.
std::int64_t playReturn(const RuleSet& rules, const ShowdownCounts& counts, HandCategory category);
// Fold gives up the Ante in every deal.
std::int64_t foldReturn(const ShowdownCounts& counts);
bool isWorthPlaying(const RuleSet& rules, const ShowdownCounts& counts, HandCategory category);

// The Ante and Play bets over every deal under one way of deciding.
struct StrategyResult
{
    std::int64_t deals = 0;
    std::int64_t playedDeals = 0;
    std::int64_t netReturn = 0; // in units of the Ante, over all deals

    double playRate() const;
    double houseEdge() const;     // expected loss per unit Ante
    double elementOfRisk() const; // expected loss per unit wagered (Ante + Play)
};

using PlayDecision = std::function<bool(const RatedHand&, const ShowdownCounts&)>;

StrategyResult evaluateStrategy(const RuleSet& rules, std::span<const RatedHand> hands,
                                std::span<const ShowdownCounts> counts, const PlayDecision& decide);

// "Play X or better": play every hand whose showdown key is at least `weakestKey`.
StrategyResult evaluateThreshold(const RuleSet& rules, std::span<const RatedHand> hands,
                                 std::span<const ShowdownCounts> counts, std::int32_t weakestKey);

// The weakest hand (as a showdown key) of the best "X or better" rule.
std::int32_t bestThresholdKey(const RuleSet& rules, std::span<const RatedHand> hands,
                              std::span<const ShowdownCounts> counts);

} // namespace odds
