// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"
#include "play/decision_warning.h"
#include "play/rule_set.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// One row of the hand record: a settled hand, or another event that moved or fixed the
// balance. Rows in order replay the balance: each row's balanceBefore is the previous
// row's balanceAfter, except where a start-up row says where the balance came from.
// A hand moves the balance by lastWin less its three stakes; after a Reset made while the
// hand waited for Play or Fold, by lastWin less the Play stake only, since the Ante and
// Pair Plus stakes had left the balance that the reset replaced (replayBalance knows this).
enum class RecordEvent : std::uint8_t {
    Hand = 0,            // a settled hand, played or folded
    Reset = 1,           // Reset Balance: balanceBefore is the old balance, balanceAfter the new
    CashOut = 2,         // the balance was stored; it does not change
    StartUp = 3,         // the table started with the stored balance
    StartUpFallback = 4, // the stored balance could not be read: the table started with 1000
};

struct RecordRow
{
    std::int64_t id = 0;     // the database's row id; 0 until stored
    std::int64_t timeMs = 0; // when, in milliseconds since 1970-01-01 UTC
    RecordEvent event = RecordEvent::Hand;
    std::int32_t balanceBefore = 0;
    std::int32_t balanceAfter = 0;

    // The rest describes a hand and stays at its defaults for other events.
    std::int16_t anteBet = 0;
    std::int16_t pairPlusBet = 0;
    std::int16_t playBet = 0; // equal to the Ante when played, 0 when folded
    std::array<DeckPosition, 3> playerCards{noCard, noCard, noCard};
    std::array<DeckPosition, 3> dealerCards{noCard, noCard, noCard};
    bool isPlayed = false;
    std::string playerHand; // the evaluated names, "Pair", "Queen High" ...
    std::string dealerHand;
    bool dealerQualified = false;
    // What came back for each bet, stake included (0 for a lost bet).
    std::int32_t anteReturned = 0;
    std::int32_t playReturned = 0;
    std::int32_t pairPlusReturned = 0;
    std::int32_t lastWin = 0; // the sum of the three

    // The exact expected net return, in credits, of Play and of Fold for this hand and these
    // stakes, as the coach works them out; empty where they were not worked out.
    std::optional<double> playValue;
    std::optional<double> foldValue;

    // The rules the hand was dealt under; This table for every other event.
    RuleSet rules;

    // Whether the coach asked before the decision, and whether the player then kept it or
    // changed to the other one.
    DecisionWarning coachQuestion = DecisionWarning::None;
};
