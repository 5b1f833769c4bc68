// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/decision_values.h"

#include "odds/strategy.h"
#include "play/payouts.h"

#include <algorithm>

namespace odds {
namespace {
// The Pair Plus bet's net return for a played hand: its winnings, or the lost stake. Settled
// per unit and then scaled, so that no stake can overflow the table's 16-bit amounts.
std::int64_t pairPlusNet(const RatedHand& player, std::int32_t pairPlus)
{
    const PairPlusSettlement perUnit = settlePairPlus(player.category, 1);
    return (std::int64_t{perUnit.returned} - 1) * pairPlus;
}
} // namespace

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
    const std::int64_t difference = playTotal > foldTotal ? playTotal - foldTotal : foldTotal - playTotal;
    return static_cast<double>(difference) / static_cast<double>(dealerHands);
}

double decisionCost(double playValue, double foldValue, bool isPlayed)
{
    const double givenUp = std::max(playValue, foldValue) - (isPlayed ? playValue : foldValue);
    return givenUp > decisionTie ? givenUp : 0.0;
}

DecisionValues decisionValues(const RatedHand& player, const ShowdownCounts& counts, Stakes stakes)
{
    DecisionValues values;
    values.dealerHands = counts.dealerHands;
    values.playTotal = playReturn(counts, player.anteBonus) * stakes.ante
        + pairPlusNet(player, stakes.pairPlus) * counts.dealerHands;
    values.foldTotal = -std::int64_t{stakes.ante + stakes.pairPlus} * counts.dealerHands;
    return values;
}

DecisionTable::DecisionTable(const Deck& deck)
    : deck(deck)
    , dealer(dealerColumns(rateAllHands(deck)))
{
}

DecisionValues DecisionTable::values(const HandSlots& player, Stakes stakes) const
{
    const RatedHand rated = rateHand(deck, player);
    return decisionValues(rated, countShowdowns(rated, dealer), stakes);
}

} // namespace odds
