// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/odds_report.h"
#include "support/all_hands.h"

#include <algorithm>

// The whole enumeration, done once per test program.
inline const odds::Enumeration& wholeEnumeration()
{
    static const odds::Enumeration enumeration = odds::enumerateDeals(standardDeck());
    return enumeration;
}

inline const odds::OddsReport& wholeReport()
{
    static const odds::OddsReport report = odds::summarize(standardDeck(), wholeEnumeration(), RuleSet{});
    return report;
}

// The index of a hand among the rated hands (which hold every hand in ascending card order).
inline std::size_t ratedIndex(HandSlots cards)
{
    std::sort(cards.begin(), cards.begin() + 3);
    const auto& hands = wholeEnumeration().hands;
    for (std::size_t i = 0; i < hands.size(); ++i)
        if (hands[i].cards == cards)
            return i;
    return hands.size();
}
