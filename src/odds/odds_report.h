// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/hand_classes.h"
#include "odds/hand_table.h"
#include "odds/showdown_counts.h"
#include "odds/strategy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace odds {

// Every hand rated once and counted against every dealer hand.
struct Enumeration
{
    std::vector<RatedHand> hands;
    std::vector<ShowdownCounts> counts;
};

Enumeration enumerateDeals(const Deck& deck, unsigned threadCount = 0);

struct CategoryOdds
{
    HandCategory category = HandCategory::None;
    std::int64_t hands = 0;
    std::int16_t pairPlusWinnings = 0; // to 1
    std::int16_t anteBonus = 0;        // times the Ante
    std::int64_t miniRoyalHands = 0;   // of `hands`, suited Ace-King-Queen
};

struct PlayRule
{
    std::int32_t weakestKey = 0;
    HandSlots weakestCards{}; // one hand of the weakest class the rule plays
    std::string weakestHand; // "Q-6-4"
    HandCategory weakestCategory = HandCategory::None;
    StrategyResult result;
};

struct OddsReport
{
    RuleSet rules; // the rules every figure below is worked out under
    std::int64_t hands = 0;
    std::int64_t deals = 0;
    std::vector<CategoryOdds> categories; // best first; names no hand gets are left out
    std::int64_t qualifyingHands = 0;     // as one hand of the deck
    std::int64_t qualifyingDeals = 0;     // over every deal
    std::int64_t completeTieDeals = 0;
    std::int64_t pairPlusReturned = 0;    // over every hand, per unit stake

    std::vector<HandClass> classes;
    bool isEveryClassCountedAlike = true;
    StrategyResult bestByHand; // each hand played exactly when Play returns more than Fold
    PlayRule bestRule;
    PlayRule queenSixFour;
    int classesAgainstBestRule = 0; // classes where the best rule and the best play differ

    double pairPlusReturnPerUnit() const; // amount back per unit staked
    double pairPlusHouseEdge() const;
};

OddsReport summarize(const Deck& deck, const Enumeration& enumeration, const RuleSet& rules);

// The showdown key of Queen-Six-Four, the weakest hand of the widely known rule.
std::int32_t queenSixFourKey(const Deck& deck);

} // namespace odds
