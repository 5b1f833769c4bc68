// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The six categories a three-card hand falls in, best first.
enum class FairDealCategory : std::uint8_t { StraightFlush, ThreeOfAKind, Straight, Flush, Pair, HighCard };
inline constexpr std::size_t handCategoryCount = 6;

using CategoryCounts = std::array<std::int64_t, handCategoryCount>;
using CategoryProbabilities = std::array<double, handCategoryCount>;

// "Straight Flush" ... "Pair", then "High Card" for every "<Card> High".
std::string_view categoryName(FairDealCategory category);
FairDealCategory categoryOfHand(std::string_view handName);

// Categories are merged, best first, until every group expects this many hands: below it
// the chi-square distribution is a poor guide to the statistic.
inline constexpr double smallestExpectedCount = 5.0;
// Below this p-value the counts are called unusual. Rare by design: the check is read again
// after every hand, and a fair deal falls below 1% once in a hundred looks.
inline constexpr double unusualPValue = 0.01;

struct CategoryGroup
{
    std::string name; // "Straight Flush to Flush" when categories were merged
    std::int64_t observed = 0;
    double expected = 0.0;
};

struct FairDealCheck
{
    std::int64_t hands = 0;
    std::vector<CategoryGroup> groups; // empty when there are too few hands
    std::int64_t handsNeeded = 0;      // when there are too few: how many the check needs
    double chiSquare = 0.0;
    int degreesOfFreedom = 0;
    double pValue = 1.0;

    bool hasEnoughHands() const { return groups.size() >= 2; }
    bool looksFair() const { return !hasEnoughHands() || pValue >= unusualPValue; }
};

// Pearson's chi-square test of the observed counts against the exact probabilities.
FairDealCheck checkFairDeal(const CategoryCounts& observed, const CategoryProbabilities& probabilities);

// A plain sentence: "The deal looks fair: p = 0.43 over 1,204 hands."
std::string fairDealVerdict(const FairDealCheck& check);

// 1204 as "1,204".
std::string withThousands(std::int64_t number);
