// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/hand_table.h"
#include "odds/showdown_counts.h"

#include <span>
#include <string>
#include <vector>

namespace odds {

// The hands that differ only by a renaming of suits: they play alike in every deal.
struct HandClass
{
    std::string ranks;  // "Q-6-4"; a pair's pair first ("9-9-K"); Ace-Two-Three as "3-2-A"
    std::string suits;  // "suited", "offsuit", or the two cards that share a suit ("Q,6 suited")
    HandCategory category = HandCategory::None;
    std::int32_t showdownKey = 0;
    bool isMiniRoyal = false;          // suited Ace-King-Queen
    std::int32_t handCount = 0;        // hands of the deck in the class
    std::size_t representative = 0;    // index of its first hand in the rated hands
    ShowdownCounts counts;             // those of the representative
    bool isCountedAlike = true;        // every hand of the class had the same counts
};

// Suits renamed so that equal classes give equal codes.
std::int32_t suitClassCode(const Deck& deck, const HandSlots& hand);

// The classes of `hands`, strongest first (by showdown key, then suits), with their counts.
std::vector<HandClass> handClasses(const Deck& deck, std::span<const RatedHand> hands,
                                   std::span<const ShowdownCounts> counts);

} // namespace odds
