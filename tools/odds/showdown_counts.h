// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "hand_table.h"

#include <cstdint>
#include <span>
#include <vector>

namespace odds {

// How one player hand fares against every dealer hand dealt from the other 49 cards.
struct ShowdownCounts
{
    std::int32_t dealerHands = 0;
    std::int32_t dealerNotQualifying = 0;
    std::int32_t playerWins = 0;  // against a qualifying dealer
    std::int32_t playerLoses = 0; // against a qualifying dealer, complete ties included
    std::int32_t completeTies = 0; // the part of playerLoses that is a complete tie

    bool operator==(const ShowdownCounts&) const = default;
};

// The counts of one player hand against every hand of `hands` that shares no card with it.
ShowdownCounts countShowdowns(const RatedHand& player, std::span<const RatedHand> hands);

// The counts of every hand of `hands` as the player's, spread over `threadCount` threads
// (0: one per core).
std::vector<ShowdownCounts> countAllShowdowns(std::span<const RatedHand> hands,
                                              unsigned threadCount = 0);

} // namespace odds
