// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/fair_deal.h"

#include "eval/hand_names.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <cstdio>
#include <numeric>

namespace {
constexpr std::array<std::string_view, handCategoryCount> categoryNames{
    handName::straightFlush, handName::threeOfAKind, handName::straight, handName::flush, handName::pair,
    "High Card"};

// Consecutive categories, best first, merged until each group expects enough hands; a short
// tail joins the last full group.
std::vector<CategoryGroup> mergedGroups(const CategoryCounts& observed,
                                        const CategoryProbabilities& probabilities, std::int64_t hands)
{
    std::vector<std::pair<std::size_t, std::size_t>> ranges; // first and last category
    std::size_t first = 0;
    double expected = 0.0;
    for (std::size_t c = 0; c < handCategoryCount; ++c) {
        expected += probabilities[c] * static_cast<double>(hands);
        if (expected >= smallestExpectedCount) {
            ranges.emplace_back(first, c);
            first = c + 1;
            expected = 0.0;
        }
    }
    if (ranges.empty())
        return {};
    if (first < handCategoryCount)
        ranges.back().second = handCategoryCount - 1;

    std::vector<CategoryGroup> groups;
    for (const auto& [from, to] : ranges) {
        CategoryGroup group;
        group.name = std::string(categoryNames[from]);
        if (to != from)
            group.name += " to " + std::string(categoryNames[to]);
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

std::string_view categoryName(FairDealCategory category)
{
    return categoryNames[static_cast<std::size_t>(category)];
}

FairDealCategory categoryOfHand(std::string_view handName)
{
    for (std::size_t c = 0; c + 1 < handCategoryCount; ++c)
        if (handName == categoryNames[c])
            return static_cast<FairDealCategory>(c);
    return FairDealCategory::HighCard;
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

std::string withThousands(std::int64_t number)
{
    std::string digits = std::to_string(number < 0 ? -number : number);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return number < 0 ? "-" + digits : digits;
}

namespace {
std::string pText(double p)
{
    if (p < 0.001)
        return "p < 0.001";
    char text[32];
    std::snprintf(text, sizeof text, p < 0.01 ? "p = %.3f" : "p = %.2f", p);
    return text;
}

std::string handsText(std::int64_t hands)
{
    return withThousands(hands) + (hands == 1 ? " hand" : " hands");
}
} // namespace

std::string fairDealVerdict(const FairDealCheck& check)
{
    if (!check.hasEnoughHands())
        return "Too few hands to judge the deal yet: " + handsText(check.hands) + " of the "
            + withThousands(check.handsNeeded) + " the check needs.";
    if (check.looksFair())
        return "The deal looks fair: " + pText(check.pValue) + " over " + handsText(check.hands) + ".";
    return "The counts are unusual: " + pText(check.pValue) + " over " + handsText(check.hands)
        + ". A fair deal strays this far less than once in a hundred checks.";
}
