// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/class_counts.h"

#include <map>

namespace odds {

ClassCounts countHandClasses(const Deck& deck)
{
    ClassCounts result;
    result.hands = rateAllHands(deck);
    const DealerColumns dealer = dealerColumns(result.hands);
    std::vector<ShowdownCounts> counts(result.hands.size());
    std::map<std::int32_t, std::size_t> firstOfClass;
    for (std::size_t i = 0; i < result.hands.size(); ++i) {
        // try_emplace records index i only for the first hand of each suit class; every later hand
        // of that class finds the stored index and copies its counts instead of counting again.
        const auto [first, isNew] = firstOfClass.try_emplace(suitClassCode(deck, result.hands[i].cards), i);
        counts[i] = isNew ? countShowdowns(result.hands[i], dealer) : counts[first->second];
    }
    result.classes = handClasses(deck, result.hands, counts);
    return result;
}

} // namespace odds
