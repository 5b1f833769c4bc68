// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The category of a three-card hand, worst to best. The order is the ranking: a later
// category beats an earlier one, and handScore is ten times the enumerator's value.
// None stands for "no hand" (an empty slot, an unknown stored name).
enum class HandCategory : std::int8_t {
    None = 0,
    TwoHigh, ThreeHigh, FourHigh, FiveHigh, SixHigh, SevenHigh, EightHigh,
    NineHigh, TenHigh, JackHigh, QueenHigh, KingHigh, AceHigh,
    Pair, Flush, Straight, ThreeOfAKind, StraightFlush,
};

// The dealer plays with Queen High or better.
constexpr bool qualifiesForDealer(HandCategory category)
{
    return category >= HandCategory::QueenHigh;
}

// 180 for a Straight Flush down to 10 for Two High; 0 for None.
constexpr std::int16_t categoryScore(HandCategory category)
{
    return static_cast<std::int16_t>(10 * static_cast<int>(category));
}

// The name shown on the banner and stored in the record: "Straight Flush", "Queen High".
// These texts are also the stems of the banner pictures' file names; they must not change.
// Empty for None.
std::string_view categoryName(HandCategory category);

// The category a name stands for; empty for any other text.
std::optional<HandCategory> categoryFromName(std::string_view name);

// The category of a dealt hand (slots 0-2 hold deck positions).
HandCategory classifyHand(const Deck& deck, const HandSlots& hand);
