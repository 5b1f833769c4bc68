// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "eval/hand_category.h"

#include <array>
#include <cstdint>
#include <vector>

// The six categories the check counts, best first: every high-card hand is one High Card,
// since the thirteen of them apart would leave too few hands in each.
enum class FairDealCategory : std::uint8_t { StraightFlush, ThreeOfAKind, Straight, Flush, Pair, HighCard };
inline constexpr std::size_t fairDealCategoryCount = 6;

using CategoryCounts = std::array<std::int64_t, fairDealCategoryCount>;
using CategoryProbabilities = std::array<double, fairDealCategoryCount>;

// High Card for every high-card hand (and for None).
FairDealCategory fairDealCategoryOf(HandCategory hand);

// Categories are merged, best first, until every group expects this many hands: below it
// the chi-square distribution is a poor guide to the statistic.
inline constexpr double smallestExpectedCount = 5.0;
// Below this p-value the counts are called unusual. Rare by design: the check is read again
// after every hand, and a fair deal falls below 1% once in a hundred looks.
inline constexpr double unusualPValue = 0.01;

// One category, or a run of them merged (Straight Flush to Flush), best first.
struct CategoryGroup
{
    FairDealCategory first = FairDealCategory::StraightFlush;
    FairDealCategory last = FairDealCategory::StraightFlush;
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
