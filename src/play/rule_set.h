// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "eval/hand_category.h"

#include <array>
#include <cstdint>
#include <optional>

// The rules a hand is dealt under: how a complete tie ends, when the ante bonus is paid,
// what a fold does to the Pair Plus, and the two pay tables. Plain data; every figure the
// game works out of a hand (settlement, odds, the coach's values) takes one of these.

enum class TieRule : std::uint8_t { Lose, Push };
enum class AnteBonusRule : std::uint8_t {
    OnBeatingDealer, // only when the player beats a qualifying dealer
    WheneverPlayed,  // whatever the dealer holds, once the player plays
};
enum class PairPlusOnFold : std::uint8_t { Lost, Paid };

// Pays are winnings "to 1" and run from 0 to largestPay.
inline constexpr int largestPay = 1000;

// The ante bonus pays, best hand first: Straight Flush, Three of a Kind, Straight.
using AnteBonusTable = std::array<std::int16_t, 3>;
// The Pair Plus pays, best hand first: Straight Flush, Three of a Kind, Straight, Flush, Pair.
using PairPlusTable = std::array<std::int16_t, 5>;

struct RuleSet
{
    TieRule ties = TieRule::Lose;
    AnteBonusRule anteBonusPaid = AnteBonusRule::OnBeatingDealer;
    PairPlusOnFold pairPlusOnFold = PairPlusOnFold::Lost;
    AnteBonusTable anteBonus{5, 4, 1};
    PairPlusTable pairPlus{40, 30, 6, 3, 1};
    // Paid on the Pair Plus instead of the Straight Flush pay for a suited Ace-King-Queen;
    // 0: no such pay.
    std::int16_t miniRoyal = 0;

    bool operator==(const RuleSet&) const = default;
};

// The sets with a name. This table: a complete tie loses, the ante bonus only on beating a
// qualifying dealer, a fold loses the Pair Plus, 5-4-1 and 40-30-6-3-1. Casino: ties push,
// the bonus whenever the player plays, the Pair Plus settled on the cards even after a fold.
enum class NamedRules : std::uint8_t { ThisTable, Casino };
RuleSet namedRules(NamedRules name);
// The named set `rules` is exactly, if any.
std::optional<NamedRules> nameOf(const RuleSet& rules);

// Every pay within 0 to largestPay.
bool arePaysInRange(const RuleSet& rules);

// Suited Ace-King-Queen.
bool isMiniRoyal(const Deck& deck, const HandSlots& hand);

// Winnings to 1 of the Pair Plus for a hand of this category (and, for a Straight Flush,
// whether it is the mini-royal); 0 below a Pair.
int pairPlusPay(const RuleSet& rules, HandCategory category, bool isMiniRoyalHand);
// Ante bonus to 1 for a hand of this category; 0 below a Straight.
int anteBonusPay(const RuleSet& rules, HandCategory category);
