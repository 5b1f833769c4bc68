// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/card_text.h"
#include "cards/deal.h"

#include <sstream>
#include <stdexcept>
#include <string>

// Cards written in tests as a player reads them: "As Kd 10c 2h" (the short card text). A
// mistyped card in a test's table stops the test at once instead of dealing a wrong hand.
namespace notation {

inline DeckPosition card(const std::string& text)
{
    const auto position = cardFromShortText(text);
    if (!position)
        throw std::invalid_argument("not a card: " + text);
    return *position;
}

inline HandSlots hand(const std::string& text)
{
    std::istringstream words(text);
    std::string a, b, c;
    words >> a >> b >> c;
    return makeHand(card(a), card(b), card(c));
}

} // namespace notation
