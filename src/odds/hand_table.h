// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "eval/hand_category.h"
#include "play/rule_set.h"

#include <cstdint>
#include <string>
#include <vector>

namespace odds {

inline constexpr int handCount = 22100;       // 52 choose 3
inline constexpr int dealerHandCount = 18424; // 49 choose 3

// One three-card hand, rated once so that a showdown is a comparison of two integers.
struct RatedHand
{
    HandSlots cards{};         // ascending deck positions
    std::uint64_t cardMask = 0; // bit p set for deck position p
    std::int32_t showdownKey = 0;
    HandCategory category = HandCategory::None; // as evaluateHand gives it
    std::int16_t score = 0;     // handScore(category)
    bool isMiniRoyal = false;   // suited Ace-King-Queen, which some Pair Plus tables pay apart
    bool qualifies = false;     // as the dealer's hand
};

// The order in which the table settles a showdown, as one integer: the hand score first;
// then, between pairs, the pair's value and then the odd card; between any other hands of
// one score, the highest card, the middle and the lowest, with Ace-Two-Three counting its
// Ace low. The player beats a qualifying dealer exactly when the player's key is greater:
// equal keys are a complete tie, which the rules count as a loss or a push.
std::int32_t showdownKey(const Deck& deck, const HandSlots& hand);

RatedHand rateHand(const Deck& deck, const HandSlots& cards);

// What a hand pays per unit under the rules: its ante bonus, and its Pair Plus winnings
// (0 below a Pair, where the stake is lost).
int anteBonusOf(const RuleSet& rules, const RatedHand& hand);
int pairPlusWinningsOf(const RuleSet& rules, const RatedHand& hand);

// Every hand of the deck once, in ascending order of its cards.
std::vector<RatedHand> rateAllHands(const Deck& deck);

} // namespace odds
