// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/strategy_card.h"

#include "eval/classify.h"
#include "eval/hand_category.h"
#include "odds/hand_words.h"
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
    return values.isPlayBetter() ? Best::Play : values.isFoldBetter() ? Best::Fold : Best::Even;
}

HandCategory categoryOf(const HandClass& handClass)
{
    return handClass.category;
}

std::string nameOf(HandCategory category)
{
    return std::string(categoryName(category));
}

bool isPlayed(const RuleSet& rules, const HandClass& handClass)
{
    return isWorthPlaying(rules, handClass.counts, handClass.category);
}

// "a Pair", "a Straight", but "Three of a Kind" and "Queen High".
std::string withArticle(std::string_view category)
{
    const auto named = categoryFromName(category);
    const bool takesArticle = named == HandCategory::Pair || named == HandCategory::Flush
        || named == HandCategory::Straight || named == HandCategory::StraightFlush;
    return (takesArticle ? "a " : "") + std::string(category);
}

// The weakest category whose every class, and every better one's, is worth playing.
HandCategory weakestAlwaysPlayed(const RuleSet& rules, const std::vector<HandClass>& classes)
{
    HandCategory weakest = HandCategory::StraightFlush;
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
    std::int32_t weakest = classes.front().showdownKey + 1;
    for (const auto& [key, isKeyPlayed] : playedKeys(rules, classes)) {
        if (!isKeyPlayed)
            break;
        weakest = key;
    }
    return weakest;
}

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
    std::map<std::array<int, 3>, bool> playedRanks; // high-card hands only
    for (const HandClass& c : counted.classes) {
        if (categoryOf(c) <= HandCategory::AceHigh)
            playedRanks[valuesHighFirst(deck, counted.hands[c.representative].cards)] = keys[c.showdownKey];
    }
    std::vector<BoundaryCell> cells;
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

std::string pairPlusWords(const StrategyCard& card, const RuleSet& rules, HandCategory weakestPlayed)
{
    if (rules.pairPlusOnFold == PairPlusOnFold::Paid)
        return "A Pair Plus stake never changes the best play: the Pair Plus is settled on the player's cards, "
               "played or folded.";
    const HandCategory winnerCategory = weakestPairPlusWinner(rules);
    const std::string winner = nameOf(winnerCategory);
    if (card.pairPlusChanges.empty() && winnerCategory >= weakestPlayed)
        return "A Pair Plus stake never changes the best play at any Ante from " + std::to_string(stakeStep)
            + " to " + std::to_string(largestStake) + ": a fold gives up the Pair Plus bet too, and it pays only on "
            + withArticle(winner) + " or better, which is always worth playing. It makes folding such a hand cost "
            "more: the Pair Plus stake and its winnings on top.";
    if (card.pairPlusChanges.empty())
        return "A Pair Plus stake never changes the best play at any Ante from " + std::to_string(stakeStep)
            + " to " + std::to_string(largestStake) + ".";
    const PairPlusChange& first = card.pairPlusChanges.front();
    return "A Pair Plus stake changes the best play of " + std::to_string(card.pairPlusChanges.size())
        + " hand classes at some stakes; for example " + first.ranks + " " + first.suits + " at Ante "
        + std::to_string(first.stakes.ante) + " and Pair Plus " + std::to_string(first.stakes.pairPlus) + ": "
        + (first.isPlayBetter ? "play it." : "fold it.");
}

// With an Ante of 0, Play stakes nothing more: only the Pair Plus bet is at stake.
std::string noAnteWords(const ClassCounts& counted, const RuleSet& rules)
{
    if (rules.pairPlusOnFold == PairPlusOnFold::Paid)
        return "With an Ante of 0, Play costs nothing and the Pair Plus is settled either way: Play and Fold "
               "return the same.";
    std::vector<std::pair<HandCategory, Best>> bests;
    HandCategory weakestBetter = HandCategory::None;
    for (const HandClass& c : counted.classes) {
        const Best best = bestOf(decisionValues(rules, counted.hands[c.representative], c.counts, {0, stakeStep}));
        bests.emplace_back(categoryOf(c), best);
        if (best == Best::Play && (weakestBetter == HandCategory::None || categoryOf(c) < weakestBetter))
            weakestBetter = categoryOf(c);
    }
    const bool isSplitByCategory = std::all_of(bests.begin(), bests.end(), [weakestBetter](const auto& b) {
        return b.second == (b.first >= weakestBetter ? Best::Play : Best::Even);
    });
    if (weakestBetter == HandCategory::None || !isSplitByCategory)
        return "With an Ante of 0, only the Pair Plus is at stake, and the best play varies by hand.";
    return "With an Ante of 0, Play costs nothing: with a Pair Plus stake Play is better on "
        + withArticle(nameOf(weakestBetter)) + " or better, and below that Play and Fold return the same.";
}
} // namespace

std::string valueLetter(int value)
{
    static const std::array<const char*, 15> letters{
        "", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return value >= 2 && value <= 14 ? letters[static_cast<std::size_t>(value)] : "";
}

StrategyCard strategyCard(const Deck& deck, const ClassCounts& counted, const RuleSet& rules)
{
    StrategyCard card;
    card.rules = rules;
    const HandCategory weakest = weakestAlwaysPlayed(rules, counted.classes);
    card.weakestCategory = nameOf(weakest);
    card.weakestKey = plainRuleKey(rules, counted.classes);
    for (const HandClass& c : counted.classes) {
        if (c.showdownKey >= card.weakestKey)
            card.weakestHand = handWords(deck, counted.hands[c.representative].cards);
        if (isPlayed(rules, c) != (c.showdownKey >= card.weakestKey))
            card.exceptions.push_back({c.ranks, c.suits, nameOf(c.category), isPlayed(rules, c)});
    }
    const bool isRuleBelowCategory = weakest > HandCategory::AceHigh;
    card.bestPlay = (isRuleBelowCategory ? "Play " + withArticle(card.weakestCategory) + " or better; play " : "Play ")
        + card.weakestHand + " or better; fold the rest.";
    card.boundary = boundaryOf(deck, counted, rules);
    for (int ante = stakeStep; ante <= largestStake; ante += stakeStep) {
        const auto changes = pairPlusChanges(counted, rules, ante);
        card.pairPlusChanges.insert(card.pairPlusChanges.end(), changes.begin(), changes.end());
    }
    card.pairPlusWords = pairPlusWords(card, rules, weakest);
    card.noAnteWords = noAnteWords(counted, rules);
    return card;
}

} // namespace odds
