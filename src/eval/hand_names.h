// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Hand names are also the stems of the banner pictures' file names: their capitals and
// blanks are part of that format.
namespace handName {
inline constexpr std::string_view straightFlush = "Straight Flush";
inline constexpr std::string_view threeOfAKind = "Three of a Kind";
inline constexpr std::string_view straight = "Straight";
inline constexpr std::string_view flush = "Flush";
inline constexpr std::string_view pair = "Pair";
} // namespace handName

struct RankedHandName
{
    std::string_view name;
    std::int16_t score;
};

// Every name handScore knows, best first. evaluateHand never gives the last three:
// a hand whose highest card is a Four or lower is always a pair or a straight.
inline constexpr std::array<RankedHandName, 18> rankedHandNames{{
    {"Straight Flush", 180}, {"Three of a Kind", 170}, {"Straight", 160},
    {"Flush", 150}, {"Pair", 140}, {"Ace High", 130}, {"King High", 120},
    {"Queen High", 110}, {"Jack High", 100}, {"Ten High", 90}, {"Nine High", 80},
    {"Eight High", 70}, {"Seven High", 60}, {"Six High", 50}, {"Five High", 40},
    {"Four High", 30}, {"Three High", 20}, {"Two High", 10},
}};
