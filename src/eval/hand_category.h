// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The category of a three-card hand, worst to best. The order is the ranking: a later
// category beats an earlier one, and handScore is ten times the enumerator's value.
// None stands for "no hand" (an empty slot, a stored name that names no hand).
enum class HandCategory : std::int8_t {
    None = 0,
    TwoHigh, ThreeHigh, FourHigh, FiveHigh, SixHigh, SevenHigh, EightHigh,
    NineHigh, TenHigh, JackHigh, QueenHigh, KingHigh, AceHigh,
    Pair, Flush, Straight, ThreeOfAKind, StraightFlush,
};

// Every category, best first, as the pay table and the banners list them. evaluateHand gives
// only the first 15: a hand whose highest card is a Four or lower is always a pair or a
// straight.
inline constexpr std::array<HandCategory, 18> categoriesBestFirst{
    HandCategory::StraightFlush, HandCategory::ThreeOfAKind, HandCategory::Straight,
    HandCategory::Flush, HandCategory::Pair, HandCategory::AceHigh, HandCategory::KingHigh,
    HandCategory::QueenHigh, HandCategory::JackHigh, HandCategory::TenHigh, HandCategory::NineHigh,
    HandCategory::EightHigh, HandCategory::SevenHigh, HandCategory::SixHigh, HandCategory::FiveHigh,
    HandCategory::FourHigh, HandCategory::ThreeHigh, HandCategory::TwoHigh,
};
inline constexpr std::size_t dealtCategoryCount = 15;

// 180 for a Straight Flush down to 10 for Two High; 0 for None.
constexpr std::int16_t handScore(HandCategory category)
{
    return static_cast<std::int16_t>(10 * static_cast<int>(category));
}

// The name shown on the banner and stored in the record: "Straight Flush", "Queen High".
// These texts are also the stems of the banner pictures' file names; they must not change.
// Empty for None.
std::string_view categoryName(HandCategory category);

// The category a name stands for, by exact, case-sensitive match; empty for any other text.
std::optional<HandCategory> categoryFromName(std::string_view name);
