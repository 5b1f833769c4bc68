// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/hand_table.h"
#include "odds/showdown_counts.h"

#include <cstdint>
#include <vector>

namespace odds {

// What choosing Play (or Fold) gives up, in credits per deal, against the better of the two
// expected net returns: 0 for the better decision. The values are doubles of exact fractions
// over the dealer hands, so two that differ by no more than decisionTie are a tie, and either
// choice of a tie gives nothing up. Every reader of the values (the coach, Practice, the
// Statistics window and the record's SQL) counts a mistake by this one definition.
inline constexpr double decisionTie = 1e-9;
double decisionCost(double playValue, double foldValue, bool isPlayed);

// The stakes of one hand, in credits. The Play stake is always the Ante.
struct Stakes
{
    std::int32_t ante = 1;
    std::int32_t pairPlus = 0;
};

// The exact expected net return of Play and of Fold for one player hand, over every dealer
// hand the other 49 cards make. Net return: what the hand adds to the balance counted from
// before its stakes were taken, so a fold always returns minus the Ante and Pair Plus.
// Kept as whole numbers over dealerHands, so that the two can be compared exactly.
struct DecisionValues
{
    std::int64_t dealerHands = 0;
    std::int64_t playTotal = 0; // summed over every dealer hand, in credits
    std::int64_t foldTotal = 0;

    double play() const;   // per deal, in credits
    double fold() const;
    // Play wins a tie of the two: a player who plays an even hand gives nothing up.
    bool isPlayBetter() const { return playTotal > foldTotal; }
    bool isFoldBetter() const { return foldTotal > playTotal; }
    double margin() const; // how much the better decision returns over the other, >= 0
    // What choosing Play (or Fold) costs on average against the better decision; 0 for the
    // best (decisionCost of the two values).
    double cost(bool isPlayed) const { return decisionCost(play(), fold(), isPlayed); }
};

// The Pair Plus bet's net return, in credits, for a played hand: its winnings, or the lost
// stake below a Pair. After a fold: the same when the rules settle it on the cards, otherwise
// the lost stake.
std::int64_t pairPlusNet(const RuleSet& rules, const RatedHand& player, std::int32_t stake);
std::int64_t pairPlusNetAfterFold(const RuleSet& rules, const RatedHand& player, std::int32_t stake);

// A decision the other one beats by more than a tie: the coach notes it after it was made, or
// asks before it goes on. Equal values are never a mistake.
inline bool isMistake(const DecisionValues& values, bool isPlayed)
{
    return values.cost(isPlayed) > 0.0;
}

// How Play and Fold return for a hand whose showdowns are counted, at the given stakes and
// under the given rules. A played hand settles the Ante and Play as the table does and
// collects the Pair Plus; a folded one loses the Ante, and the Pair Plus unless the rules
// settle it on the cards after a fold too.
DecisionValues decisionValues(const RuleSet& rules, const RatedHand& player, const ShowdownCounts& counts,
                              Stakes stakes);

// Every hand of the deck rated once, ready to count any player hand against all dealer hands
// in a few microseconds. Building it takes a few milliseconds; keep one and reuse it.
class DecisionTable
{
public:
    explicit DecisionTable(const Deck& deck);

    // `player` holds three distinct deck positions, in any order.
    DecisionValues values(const RuleSet& rules, const HandSlots& player, Stakes stakes) const;

private:
    Deck deck;
    DealerColumns dealer;
};

} // namespace odds
