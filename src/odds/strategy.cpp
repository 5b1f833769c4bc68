// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/strategy.h"

#include <map>

namespace odds {

PlayOutcomes playOutcomes(const RuleSet& rules, HandCategory category)
{
    const std::int64_t bonus = anteBonusPay(rules, category);
    // Under WheneverPlayed the bonus goes into every outcome, so the win adds it only once through
    // `bonus`. For example, a bonus of 1 gives notQualifying 2, win 3 and loss -1; otherwise only
    // the win carries it.
    const std::int64_t alwaysBonus = rules.anteBonusPaid == AnteBonusRule::WheneverPlayed ? bonus : 0;
    PlayOutcomes outcomes;
    outcomes.notQualifying = 1 + alwaysBonus;
    outcomes.win = 2 + bonus;
    outcomes.loss = -2 + alwaysBonus;
    outcomes.completeTie = (rules.ties == TieRule::Push ? 0 : -2) + alwaysBonus;
    return outcomes;
}

std::int64_t playReturn(const RuleSet& rules, const ShowdownCounts& counts, HandCategory category)
{
    const PlayOutcomes outcomes = playOutcomes(rules, category);
    const std::int64_t ties = counts.completeTies;
    // playerLoses includes the complete ties, so they are taken out before losses are priced and
    // then priced on their own.
    return outcomes.notQualifying * counts.dealerNotQualifying + outcomes.win * counts.playerWins
        + outcomes.loss * (counts.playerLoses - ties) + outcomes.completeTie * ties;
}

std::int64_t foldReturn(const ShowdownCounts& counts)
{
    // Fold loses one Ante for each dealer hand the player could face.
    return -std::int64_t{counts.dealerHands};
}

bool isWorthPlaying(const RuleSet& rules, const ShowdownCounts& counts, HandCategory category)
{
    // The comparison is strict, so a hand whose play and fold returns are equal counts as not
    // worth playing.
    return playReturn(rules, counts, category) > foldReturn(counts);
}

double StrategyResult::playRate() const
{
    return static_cast<double>(playedDeals) / static_cast<double>(deals);
}

double StrategyResult::houseEdge() const
{
    return -static_cast<double>(netReturn) / static_cast<double>(deals);
}

double StrategyResult::elementOfRisk() const
{
    // The Play bet equals the Ante (a loss costs -2), so the total wagered is one unit per deal
    // plus one per played deal. For example, 100 deals, 60 played and netReturn -4 give a house
    // edge of 0.04 and an element of risk of 4/160 = 0.025.
    return -static_cast<double>(netReturn) / static_cast<double>(deals + playedDeals);
}

StrategyResult evaluateStrategy(const RuleSet& rules, std::span<const RatedHand> hands,
                                std::span<const ShowdownCounts> counts, const PlayDecision& decide)
{
    StrategyResult result;
    // counts[i] must belong to hands[i]; each hand is weighted by its number of dealer hands.
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const ShowdownCounts& c = counts[i];
        result.deals += c.dealerHands;
        if (decide(hands[i], c)) {
            result.playedDeals += c.dealerHands;
            result.netReturn += playReturn(rules, c, hands[i].category);
        } else {
            result.netReturn += foldReturn(c);
        }
    }
    return result;
}

StrategyResult evaluateThreshold(const RuleSet& rules, std::span<const RatedHand> hands,
                                 std::span<const ShowdownCounts> counts, std::int32_t weakestKey)
{
    return evaluateStrategy(rules, hands, counts, [weakestKey](const RatedHand& hand, const ShowdownCounts&) {
        return hand.showdownKey >= weakestKey;
    });
}

std::int32_t bestThresholdKey(const RuleSet& rules, std::span<const RatedHand> hands,
                              std::span<const ShowdownCounts> counts)
{
    // What playing rather than folding adds, summed over the hands of each key.
    std::map<std::int32_t, std::int64_t> gainOfKey;
    for (std::size_t i = 0; i < hands.size(); ++i)
        gainOfKey[hands[i].showdownKey] += playReturn(rules, counts[i], hands[i].category) - foldReturn(counts[i]);
    // Lower the threshold one key at a time from the top, keeping the best total.
    std::int64_t gain = 0;
    std::int64_t bestGain = 0;
    // rbegin on an empty map is not valid, so `hands` must not be empty; one key above the top
    // means no hand is played.
    std::int32_t bestKey = gainOfKey.rbegin()->first + 1; // play nothing
    // A threshold at key k plays every key at or above k, so the running sum from the top gives
    // each threshold's gain over folding everything. For example, gains of +5, -2 and +4 on keys
    // 9, 8 and 7 give sums 5, 3 and 7, so key 7 wins. Because the test is strict, an equal total
    // keeps the higher key.
    for (auto it = gainOfKey.rbegin(); it != gainOfKey.rend(); ++it) {
        gain += it->second;
        if (gain > bestGain) {
            bestGain = gain;
            bestKey = it->first;
        }
    }
    return bestKey;
}

} // namespace odds
