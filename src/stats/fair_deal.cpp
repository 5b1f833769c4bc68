// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/fair_deal.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <numeric>

namespace {
// The categories counted on their own, in the order of FairDealCategory; the rest is High Card.
constexpr std::array<HandCategory, fairDealCategoryCount - 1> countedAlone{
    HandCategory::StraightFlush, HandCategory::ThreeOfAKind, HandCategory::Straight, HandCategory::Flush,
    HandCategory::Pair};

// Consecutive categories, best first, merged until each group expects enough hands; a short
// tail joins the last full group.
std::vector<CategoryGroup> mergedGroups(const CategoryCounts& observed,
                                        const CategoryProbabilities& probabilities, std::int64_t hands)
{
    std::vector<std::pair<std::size_t, std::size_t>> ranges; // first and last category
    std::size_t first = 0;
    double expected = 0.0;
    for (std::size_t c = 0; c < fairDealCategoryCount; ++c) {
        expected += probabilities[c] * static_cast<double>(hands);
        if (expected >= smallestExpectedCount) {
            ranges.emplace_back(first, c);
            first = c + 1;
            expected = 0.0;
        }
    }
    if (ranges.empty())
        return {};
    if (first < fairDealCategoryCount)
        ranges.back().second = fairDealCategoryCount - 1;

    std::vector<CategoryGroup> groups;
    for (const auto& [from, to] : ranges) {
        CategoryGroup group;
        group.first = static_cast<FairDealCategory>(from);
        group.last = static_cast<FairDealCategory>(to);
        for (std::size_t c = from; c <= to; ++c) {
            group.observed += observed[c];
            group.expected += probabilities[c] * static_cast<double>(hands);
        }
        groups.push_back(group);
    }
    return groups;
}

// The fewest hands for which the check can be made at all.
std::int64_t handsNeeded(const CategoryProbabilities& probabilities)
{
    std::int64_t hands = 1;
    while (hands < 1'000'000 && mergedGroups({}, probabilities, hands).size() < 2)
        ++hands;
    return hands;
}
} // namespace

FairDealCategory fairDealCategoryOf(HandCategory hand)
{
    const auto found = std::find(countedAlone.begin(), countedAlone.end(), hand);
    return static_cast<FairDealCategory>(found - countedAlone.begin()); // High Card when not found
}

FairDealCheck checkFairDeal(const CategoryCounts& observed, const CategoryProbabilities& probabilities)
{
    FairDealCheck check;
    check.hands = std::accumulate(observed.begin(), observed.end(), std::int64_t{0});
    std::vector<CategoryGroup> groups = mergedGroups(observed, probabilities, check.hands);
    if (groups.size() < 2) {
        check.handsNeeded = handsNeeded(probabilities);
        return check;
    }
    check.groups = std::move(groups);
    for (const CategoryGroup& group : check.groups) {
        const double difference = static_cast<double>(group.observed) - group.expected;
        check.chiSquare += difference * difference / group.expected;
    }
    check.degreesOfFreedom = static_cast<int>(check.groups.size()) - 1;
    const boost::math::chi_squared distribution(check.degreesOfFreedom);
    check.pValue = boost::math::cdf(boost::math::complement(distribution, check.chiSquare));
    return check;
}
