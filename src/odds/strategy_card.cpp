// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/strategy_card.h"

#include "eval/classify.h"
#include "eval/hand_category.h"
#include "odds/spoken_order.h"
#include "odds/strategy.h"
#include "play/rule_set.h"

#include <algorithm>
#include <array>
#include <map>

namespace odds {
namespace {
enum class Best { Play, Fold, Even };

Best bestOf(const DecisionValues& values)
{
    // Even means neither play nor fold is better.
    return values.isPlayBetter() ? Best::Play : values.isFoldBetter() ? Best::Fold : Best::Even;
}

HandCategory categoryOf(const HandClass& handClass)
{
    return handClass.category;
}

bool isPlayed(const RuleSet& rules, const HandClass& handClass)
{
    return isWorthPlaying(rules, handClass.counts, handClass.category);
}

// The weakest category whose every class, and every better one's, is worth playing.
HandCategory weakestAlwaysPlayed(const RuleSet& rules, const std::vector<HandClass>& classes)
{
    HandCategory weakest = HandCategory::StraightFlush;
    // Walks the categories from StraightFlush down as consecutive enum values and stops at the
    // first one with any unplayed class. A category with no classes passes the test.
    for (int c = static_cast<int>(HandCategory::StraightFlush); c > static_cast<int>(HandCategory::None); --c) {
        const auto category = static_cast<HandCategory>(c);
        const bool isAllPlayed = std::all_of(classes.begin(), classes.end(), [&](const HandClass& h) {
            return categoryOf(h) != category || isPlayed(rules, h);
        });
        if (!isAllPlayed)
            break;
        weakest = category;
    }
    return weakest;
}

// Whether most hands of one showdown key (one set of ranks, any suits) are worth playing.
std::map<std::int32_t, bool, std::greater<>> playedKeys(const RuleSet& rules, const std::vector<HandClass>& classes)
{
    // Each class is weighted by its hand count, and a key counts as played only when strictly more
    // than half its hands are played, so 12 of 24 is not.
    std::map<std::int32_t, std::pair<int, int>, std::greater<>> tally; // played hands, all hands
    for (const HandClass& c : classes) {
        auto& [played, all] = tally[c.showdownKey];
        played += isPlayed(rules, c) ? c.handCount : 0;
        all += c.handCount;
    }
    std::map<std::int32_t, bool, std::greater<>> keys;
    for (const auto& [key, counts] : tally)
        keys[key] = 2 * counts.first > counts.second;
    return keys;
}

// The plain rule "X or better": from the strongest key down, as long as most hands are played.
std::int32_t plainRuleKey(const RuleSet& rules, const std::vector<HandClass>& classes)
{
    // If even the first key in the walk is not played, the result is one above the first class's
    // key. The walk goes from the strongest key down and stops at the first folded key, so played
    // keys below it are left to the exceptions.
    std::int32_t weakest = classes.front().showdownKey + 1;
    for (const auto& [key, isKeyPlayed] : playedKeys(rules, classes)) {
        if (!isKeyPlayed)
            break;
        weakest = key;
    }
    return weakest;
}

// Plain high-first order with no pair or Ace-low reordering, so the result matches the triples
// boundaryOf builds in its loops.
std::array<int, 3> valuesHighFirst(const Deck& deck, const HandSlots& cards)
{
    std::array<int, 3> values{};
    for (std::size_t slot = 0; slot < 3; ++slot)
        values[slot] = deck[cards[slot]].getValue();
    std::sort(values.begin(), values.end(), std::greater<>());
    return values;
}

std::vector<BoundaryCell> boundaryOf(const Deck& deck, const ClassCounts& counted, const RuleSet& rules)
{
    std::map<std::int32_t, bool, std::greater<>> keys = playedKeys(rules, counted.classes);
    // Only classes of category AceHigh or lower go in, keyed by their values high first, so pairs,
    // flushes and straights are absent from the map.
    std::map<std::array<int, 3>, bool> playedRanks; // high-card hands only
    for (const HandClass& c : counted.classes) {
        if (categoryOf(c) <= HandCategory::AceHigh)
            playedRanks[valuesHighFirst(deck, counted.hands[c.representative].cards)] = keys[c.showdownKey];
    }
    std::vector<BoundaryCell> cells;
    // The loops visit every triple of distinct values with third < second < high. Walking the
    // third card down, lowestThird keeps the last played third before the first folded one and
    // stays 0 if the highest is folded. A pair such as (4,3), whose only third 2 is absent, gets
    // no cell.
    for (int high = 14; high >= 4; --high) {
        for (int second = high - 1; second >= 3; --second) {
            BoundaryCell cell{high, second, 0};
            bool isAnyHand = false;
            for (int third = second - 1; third >= 2; --third) {
                const auto found = playedRanks.find({high, second, third});
                if (found == playedRanks.end())
                    continue; // a straight
                isAnyHand = true;
                if (!found->second)
                    break;
                cell.lowestThird = third;
            }
            if (isAnyHand)
                cells.push_back(cell);
        }
    }
    return cells;
}

// The weakest category that pays a Pair Plus bet.
HandCategory weakestPairPlusWinner(const RuleSet& rules)
{
    HandCategory weakest = HandCategory::None;
    // The categories run best first, so the last one that pays wins out as the weakest; None means
    // nothing pays.
    for (const HandCategory category : categoriesBestFirst)
        if (pairPlusPay(rules, category, false) > 0)
            weakest = category;
    return weakest;
}

std::vector<PairPlusChange> pairPlusChanges(const ClassCounts& counted, const RuleSet& rules, int ante)
{
    std::vector<PairPlusChange> changes;
    for (const HandClass& c : counted.classes) {
        const RatedHand& hand = counted.hands[c.representative];
        // Compares the best play with no Pair Plus against each stake from stakeStep up at this
        // Ante, recording only the first stake that turns it.
        const Best without = bestOf(decisionValues(rules, hand, c.counts, {ante, 0}));
        for (int pairPlus = stakeStep; pairPlus <= largestStake; pairPlus += stakeStep) {
            const Best with = bestOf(decisionValues(rules, hand, c.counts, {ante, pairPlus}));
            if (with != without) {
                changes.push_back({c.ranks, c.suits, {ante, pairPlus}, with == Best::Play});
                break; // the smallest Pair Plus stake that does it
            }
        }
    }
    return changes;
}

void putPairPlusEffect(StrategyCard& card, const RuleSet& rules)
{
    card.pairPlusWinner = weakestPairPlusWinner(rules);
    // Paid is checked first. OnlyOnPlayedHands also needs the weakest paying category to be at or
    // above weakestCategory, so this must run after both are set.
    if (rules.pairPlusOnFold == PairPlusOnFold::Paid)
        card.pairPlusEffect = PairPlusEffect::SettledEitherWay;
    else if (card.pairPlusChanges.empty() && card.pairPlusWinner >= card.weakestCategory)
        card.pairPlusEffect = PairPlusEffect::OnlyOnPlayedHands;
    else if (card.pairPlusChanges.empty())
        card.pairPlusEffect = PairPlusEffect::NoChange;
    else
        card.pairPlusEffect = PairPlusEffect::Changes;
}

// With an Ante of 0, Play stakes nothing more: only the Pair Plus bet is at stake.
void putNoAnteEffect(StrategyCard& card, const ClassCounts& counted, const RuleSet& rules)
{
    if (rules.pairPlusOnFold == PairPlusOnFold::Paid) {
        card.noAnteEffect = NoAnteEffect::SameEitherWay;
        return;
    }
    std::vector<std::pair<HandCategory, Best>> bests;
    HandCategory weakestBetter = HandCategory::None;
    for (const HandClass& c : counted.classes) {
        // Each class is judged with an Ante of 0 and a Pair Plus of stakeStep, while tracking the
        // lowest category in which any class plays better.
        const Best best = bestOf(decisionValues(rules, counted.hands[c.representative], c.counts, {0, stakeStep}));
        bests.emplace_back(categoryOf(c), best);
        if (best == Best::Play && (weakestBetter == HandCategory::None || categoryOf(c) < weakestBetter))
            weakestBetter = categoryOf(c);
    }
    // The split holds only when every class at or above weakestBetter is Play and every class
    // below is Even; a single Fold anywhere makes it vary by hand.
    const bool isSplitByCategory = std::all_of(bests.begin(), bests.end(), [weakestBetter](const auto& b) {
        return b.second == (b.first >= weakestBetter ? Best::Play : Best::Even);
    });
    if (weakestBetter == HandCategory::None || !isSplitByCategory) {
        card.noAnteEffect = NoAnteEffect::VariesByHand;
        return;
    }
    card.noAnteEffect = NoAnteEffect::PlayBetterFrom;
    card.noAntePlayFrom = weakestBetter;
}
} // namespace

std::string valueLetter(int value)
{
    static const std::array<const char*, 15> letters{
        "", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    // The index is the card value, so entries 0 and 1 are empty, and any value outside 2-14 also
    // gives an empty string.
    return value >= 2 && value <= 14 ? letters[static_cast<std::size_t>(value)] : "";
}

StrategyCard strategyCard(const Deck& deck, const ClassCounts& counted, const RuleSet& rules)
{
    StrategyCard card;
    card.rules = rules;
    card.weakestCategory = weakestAlwaysPlayed(rules, counted.classes);
    card.weakestKey = plainRuleKey(rules, counted.classes);
    for (const HandClass& c : counted.classes) {
        // weakestHand ends as the last class, in the order of counted.classes, whose key reaches
        // weakestKey. Exceptions are the classes whose own best play differs from the plain rule.
        if (c.showdownKey >= card.weakestKey)
            card.weakestHand = spokenValues(deck, counted.hands[c.representative].cards);
        if (isPlayed(rules, c) != (c.showdownKey >= card.weakestKey))
            card.exceptions.push_back({c.ranks, c.suits, c.category, isPlayed(rules, c)});
    }
    card.boundary = boundaryOf(deck, counted, rules);
    // Collects the changes at every Ante from 5 to 100; putPairPlusEffect reads them together with
    // weakestCategory, so it must come after this loop.
    for (int ante = stakeStep; ante <= largestStake; ante += stakeStep) {
        const auto changes = pairPlusChanges(counted, rules, ante);
        card.pairPlusChanges.insert(card.pairPlusChanges.end(), changes.begin(), changes.end());
    }
    putPairPlusEffect(card, rules);
    putNoAnteEffect(card, counted, rules);
    return card;
}

} // namespace odds
