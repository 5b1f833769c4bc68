// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/hand_classes.h"
#include "odds/hand_table.h"

#include <vector>

namespace odds {

// Every hand rated, and every hand class counted against every dealer hand. The hands of a
// class differ only by a renaming of suits and so fare alike in every deal: one hand's
// counts stand for the class, which takes milliseconds rather than the second that counting
// every hand takes.
struct ClassCounts
{
    std::vector<RatedHand> hands;  // every hand of the deck, as rateAllHands gives them
    std::vector<HandClass> classes; // strongest first; `representative` indexes `hands`
};

ClassCounts countHandClasses(const Deck& deck);

} // namespace odds
