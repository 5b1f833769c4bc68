// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "eval/hand_category.h"
#include "odds/class_counts.h"
#include "odds/decision_values.h"

#include <array>
#include <cstdint>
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
    std::string ranks; // "Q-6-3", as the hand classes write them
    std::string suits; // "Q,6 suited"
    HandCategory category = HandCategory::None;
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

// How a Pair Plus stake bears on the best play.
enum class PairPlusEffect : std::uint8_t {
    SettledEitherWay, // the Pair Plus is settled on the player's cards, played or folded: no change
    OnlyOnPlayedHands, // no change: a fold gives it up, but it pays only on pairPlusWinner or better,
                       // which is always worth playing; folding such a hand costs more
    NoChange,          // no change at any Ante from stakeStep to largestStake
    Changes,           // it changes the best play of the hand classes in pairPlusChanges
};

// What is left to decide with an Ante of 0, where Play stakes nothing more.
enum class NoAnteEffect : std::uint8_t {
    SameEitherWay,  // the Pair Plus is settled either way: Play and Fold return the same
    PlayBetterFrom, // with a Pair Plus stake Play is better on noAntePlayFrom or better, even below
    VariesByHand,   // only the Pair Plus is at stake, and the best play varies by hand
};

// The best play under one rule set, worked out from the counts of every hand class. Values
// only: the windows and the odds tool put them in words.
struct StrategyCard
{
    RuleSet rules;               // the rules the card is worked out for
    HandCategory weakestCategory = HandCategory::None; // it and every better category are always played
    std::array<int, 3> weakestHand{}; // the weakest hand of the plain rule, as said: Queen-Six-Four
    std::int32_t weakestKey = 0; // its showdown key
    std::vector<StrategyException> exceptions;
    std::vector<BoundaryCell> boundary; // highest card from the Ace down, then second card down
    std::vector<PairPlusChange> pairPlusChanges; // at every Ante of 5 or more
    PairPlusEffect pairPlusEffect = PairPlusEffect::NoChange;
    HandCategory pairPlusWinner = HandCategory::None; // the weakest category the Pair Plus pays
    NoAnteEffect noAnteEffect = NoAnteEffect::VariesByHand;
    HandCategory noAntePlayFrom = HandCategory::None;

    // "Play a Pair or better; play Queen-Six-Four or better": whether the rule names a
    // category before the weakest hand.
    bool isRuleBelowCategory() const { return weakestCategory > HandCategory::AceHigh; }
};

StrategyCard strategyCard(const Deck& deck, const ClassCounts& counted, const RuleSet& rules);

// "A", "K", "Q", "J", "10" .. "2" for a card value 2-14.
std::string valueLetter(int value);

} // namespace odds
