// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/hand_table.h"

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

// The dealer's side of every showdown, packed tight for the inner loop. A dealer hand that
// does not qualify gets the key -1, below every player's key. The card masks are split in
// 32-bit halves: plain SSE2 has no 64-bit compare, and 32-bit lanes let the loop vectorise.
struct DealerColumns
{
    std::vector<std::uint32_t> lowMasks;
    std::vector<std::uint32_t> highMasks;
    std::vector<std::int32_t> qualifyingKeys;
};

DealerColumns dealerColumns(std::span<const RatedHand> hands);

// The counts of one player hand against every dealer hand that shares no card with it.
ShowdownCounts countShowdowns(const RatedHand& player, const DealerColumns& dealer);
ShowdownCounts countShowdowns(const RatedHand& player, std::span<const RatedHand> hands);

// The counts of every hand of `hands` as the player's, spread over `threadCount` threads
// (0: one per core).
std::vector<ShowdownCounts> countAllShowdowns(std::span<const RatedHand> hands,
                                              unsigned threadCount = 0);

} // namespace odds
