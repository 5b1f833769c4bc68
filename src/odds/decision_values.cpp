// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/decision_values.h"

#include "odds/strategy.h"
#include "play/rule_set.h"

#include <algorithm>

namespace odds {
std::int64_t pairPlusNet(const RuleSet& rules, const RatedHand& player, std::int32_t stake)
{
    const int winnings = pairPlusWinningsOf(rules, player);
    // A Pair or better collects its winnings times the stake, so winnings of 40 at a stake of 5
    // give 200; below a Pair the whole stake is lost.
    return player.category >= HandCategory::Pair ? std::int64_t{winnings} * stake : -std::int64_t{stake};
}

std::int64_t pairPlusNetAfterFold(const RuleSet& rules, const RatedHand& player, std::int32_t stake)
{
    // Only when the rules pay Pair Plus after a fold is the folded hand settled as a played one.
    return rules.pairPlusOnFold == PairPlusOnFold::Paid ? pairPlusNet(rules, player, stake) : -std::int64_t{stake};
}

double DecisionValues::play() const
{
    return static_cast<double>(playTotal) / static_cast<double>(dealerHands);
}

double DecisionValues::fold() const
{
    return static_cast<double>(foldTotal) / static_cast<double>(dealerHands);
}

double DecisionValues::margin() const
{
    // The difference is taken without sign, so the margin is never negative.
    const std::int64_t difference = playTotal > foldTotal ? playTotal - foldTotal : foldTotal - playTotal;
    return static_cast<double>(difference) / static_cast<double>(dealerHands);
}

double decisionCost(double playValue, double foldValue, bool isPlayed)
{
    // givenUp is 0 for the better choice; for example, Play 0.2 and Fold -1.0 with Fold chosen
    // gives up 1.2, and any gap within decisionTie counts as 0.
    const double givenUp = std::max(playValue, foldValue) - (isPlayed ? playValue : foldValue);
    return givenUp > decisionTie ? givenUp : 0.0;
}

DecisionValues decisionValues(const RuleSet& rules, const RatedHand& player, const ShowdownCounts& counts,
                              Stakes stakes)
{
    DecisionValues values;
    values.dealerHands = counts.dealerHands;
    const std::int64_t pairPlus = pairPlusNet(rules, player, stakes.pairPlus);
    const std::int64_t pairPlusOnFold = pairPlusNetAfterFold(rules, player, stakes.pairPlus);
    // The Ante and Play part is playReturn scaled by the Ante; the Pair Plus net does not depend
    // on the dealer's hand, so it is multiplied by the number of dealer hands to join the same
    // total.
    values.playTotal = playReturn(rules, counts, player.category) * stakes.ante + pairPlus * counts.dealerHands;
    // For example, an Ante of 5 and an unpaid Pair Plus of 2 give -7 for every dealer hand.
    values.foldTotal = (-std::int64_t{stakes.ante} + pairPlusOnFold) * counts.dealerHands;
    return values;
}

DecisionTable::DecisionTable(const Deck& deck)
    : deck(deck)
    , dealer(dealerColumns(rateAllHands(deck)))
{
}

DecisionValues DecisionTable::values(const RuleSet& rules, const HandSlots& player, Stakes stakes) const
{
    // Only the player's hand is rated here; the dealer columns were built once, when the table was
    // constructed.
    const RatedHand rated = rateHand(deck, player);
    return decisionValues(rules, rated, countShowdowns(rated, dealer), stakes);
}

} // namespace odds
