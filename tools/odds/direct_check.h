// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/hand_table.h"
#include "odds/showdown_counts.h"

#include <cstdint>
#include <span>

namespace odds {

// One player hand settled against every dealer hand the slow way, through the game's own
// settlement code, for checking the fast counts.
struct DirectTally
{
    ShowdownCounts counts;
    std::int64_t playReturn = 0; // net, in units of the Ante, over all those deals
};

DirectTally settleEveryDealerHand(const Deck& deck, const RuleSet& rules, const HandSlots& playerCards,
                                  std::span<const RatedHand> hands);

// Settles every class representative that way and compares it with its fast counts and
// Play return; gives the number of classes that disagree.
struct DirectCheck
{
    int classesChecked = 0;
    int classesDisagreeing = 0;
    std::int64_t dealsSettled = 0;
};

struct OddsReport;
struct Enumeration;
DirectCheck checkEveryClass(const Deck& deck, const Enumeration& enumeration, const OddsReport& report);

} // namespace odds
