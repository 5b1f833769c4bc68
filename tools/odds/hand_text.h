// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"

#include <string>

namespace odds {

// Three cards read from a command line, or why they could not be.
struct HandText
{
    HandSlots cards = makeHand(noCard, noCard, noCard);
    std::string error; // one line; empty when the cards were read

    bool isRead() const { return error.empty(); }
};

// Cards separated by blanks or commas. A card is a rank and a suit: ranks A K Q J T (or 10)
// and 9 down to 2, or the game's own numbers 1 (Ace) to 13 (King) as in "12h"; suits s h d c.
// Letters may be capitals.
HandText readHandText(const std::string& text);

} // namespace odds
