// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "eval/hand_category.h"
#include "odds/decision_values.h"

#include <iosfwd>

namespace odds {

// What `tcp-odds --hand` reports: one hand, its stakes and what Play and Fold return.
struct HandReport
{
    HandSlots cards{};
    std::string cardsText; // "Qh 6s 4d"
    HandCategory category = HandCategory::None;
    std::string words;     // "Queen-Six-Four"
    Stakes stakes;
    RuleSet rules;
    bool isPerUnitAnte = true; // no stakes were given: the figures are per unit Ante
    DecisionValues values;
};

HandReport reportHand(const Deck& deck, const DecisionTable& table, const RuleSet& rules,
                      const HandSlots& cards, Stakes stakes, bool isPerUnitAnte);

void writeHandText(std::ostream& out, const HandReport& report);
void writeHandJson(std::ostream& out, const HandReport& report);

} // namespace odds
