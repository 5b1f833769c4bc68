// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/card_name.h"

#include <array>
#include <string_view>

std::string spokenName(const cCard& card)
{
    static constexpr std::array<std::string_view, 4> suitNames{"spades", "hearts", "diamonds", "clubs"};
    const std::string value = card.getStringValue();
    const int suit = card.getSuit();
    // Both the value and the suit must be known: getStringValue is empty outside 1-13, and the
    // suit check keeps the table index in 0-3.
    if (value.empty() || suit < 1 || suit > 4)
        return {};
    return value + " of " + std::string(suitNames[static_cast<std::size_t>(suit - 1)]);
}
