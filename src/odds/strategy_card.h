// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/class_counts.h"
#include "odds/decision_values.h"

#include <string>
#include <vector>

namespace odds {

// The stakes a player can set at the table: 0 to 100 credits in steps of 5.
inline constexpr int stakeStep = 5;
inline constexpr int largestStake = 100;

// For a high-card hand of this highest and second card (values 2-14, the Ace 14): the lowest
// third card worth playing it with. 0 when no third card makes it worth playing.
struct BoundaryCell
{
    int high = 0;
    int second = 0;
    int lowestThird = 0;
};

// A hand class that the plain rule gets wrong, through the cards it holds (card removal).
struct StrategyException
{
    std::string ranks; // "Q-6-3"
    std::string suits; // "Q,6 suited"
    std::string name;  // "Queen High"
    bool isWorthPlaying = false;
};

// A hand class whose best play a Pair Plus stake turns round, at one pair of the table's stakes.
struct PairPlusChange
{
    std::string ranks;
    std::string suits;
    Stakes stakes;
    bool isPlayBetter = false; // with the Pair Plus; without it the other way or even
};

// The best play under one rule set, worked out from the counts of every hand class.
struct StrategyCard
{
    RuleSet rules;               // the rules the card is worked out for
    std::string weakestCategory; // "Pair": this category and every better one are always played
    std::string weakestHand;     // "Queen-Six-Four": the weakest hand of the plain rule
    std::int32_t weakestKey = 0; // its showdown key
    std::string bestPlay;        // "Play a Pair or better; play Queen-Six-Four or better; fold the rest."
    std::vector<StrategyException> exceptions;
    std::vector<BoundaryCell> boundary; // highest card from the Ace down, then second card down
    std::vector<PairPlusChange> pairPlusChanges; // at every Ante of 5 or more
    std::string pairPlusWords;   // how a Pair Plus stake changes the best play
    std::string noAnteWords;     // what is left to decide with an Ante of 0
};

StrategyCard strategyCard(const Deck& deck, const ClassCounts& counted, const RuleSet& rules);

// The card as lines of text for a person; the picture of the boundary as a small grid.
std::vector<std::string> strategyCardText(const StrategyCard& card);

// "A", "K", "Q", "J", "10" .. "2" for a card value 2-14.
std::string valueLetter(int value);

} // namespace odds
