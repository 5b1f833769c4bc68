// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"

#include <sstream>
#include <stdexcept>
#include <string>

// Cards written as a player reads them: "As Kd 10c 2h". Suits s, h, d, c.
namespace notation {

inline DeckPosition card(const std::string& text)
{
    static const std::string values = "A23456789TJQK";
    const char suitLetter = text.back();
    const std::string rank = text.substr(0, text.size() - 1);
    const auto valueIndex = rank == "10" ? values.find('T') : values.find(rank);
    const auto suitIndex = std::string("shdc").find(suitLetter);
    if (rank.empty() || valueIndex == std::string::npos || suitIndex == std::string::npos)
        throw std::invalid_argument("not a card: " + text);
    return deckPosition(static_cast<int>(suitIndex) + 1, static_cast<int>(valueIndex) + 1);
}

inline HandSlots hand(const std::string& text)
{
    std::istringstream words(text);
    std::string a, b, c;
    words >> a >> b >> c;
    return makeHand(card(a), card(b), card(c));
}

} // namespace notation
