// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "eval/hand_category.h"

namespace {
// Indexed by the enumerator's value.
constexpr std::array<std::string_view, 19> categoryNames{
    "", "Two High", "Three High", "Four High", "Five High", "Six High", "Seven High",
    "Eight High", "Nine High", "Ten High", "Jack High", "Queen High", "King High",
    "Ace High", "Pair", "Flush", "Straight", "Three of a Kind", "Straight Flush",
};
} // namespace

std::string_view categoryName(HandCategory category)
{
    // The enum's underlying type is signed, so a negative value converts to a huge index and fails
    // the bound check below, as does any value past 18.
    const auto index = static_cast<std::size_t>(category);
    // Index 0 holds the empty text, so None and any value outside the table both give an empty
    // name.
    return index < categoryNames.size() ? categoryNames[index] : std::string_view{};
}

std::optional<HandCategory> categoryFromName(std::string_view name)
{
    // The search starts at 1, so None is never a match; "Pair", for example, is found at index 14
    // and returned as HandCategory::Pair.
    for (std::size_t i = 1; i < categoryNames.size(); ++i) {
        if (categoryNames[i] == name)
            return static_cast<HandCategory>(i);
    }
    return std::nullopt;
}
