// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "eval/hand_category.h"
#include "play/table_state.h"

#include <cstdint>
#include <optional>

// Which hand controls the player can press. Reset Balance, About, the speed button and the
// sound list are never closed and are not listed.
struct TableButtons
{
    bool isDealOpen = false;
    bool isMaxBetOpen = false;
    bool isCashOutOpen = false;
    bool isPlayOpen = false;
    bool isFoldOpen = false;
    bool isAnteUpOpen = false;
    bool isAnteDownOpen = false;
    bool isPairPlusUpOpen = false;
    bool isPairPlusDownOpen = false;
};

// What the read-outs, tags and banners show for the hand on the table: the one being
// decided (win labels 0, no tags) or the one that ended last.
struct HandLook
{
    std::int32_t bet = 0; // every stake of the hand
    std::int16_t playBet = 0;
    std::int32_t pairPlusWin = 0;
    std::int32_t anteWin = 0;
    std::int32_t playWin = 0;
    bool isPairPlusWinShown = false;
    bool isAnteWinShown = false;
    bool isAnteBonusShown = false;
    bool isPlayWinShown = false;
    bool isDidNotQualifyShown = false; // on the Ante and Play lines
    // Banners after a showdown; None shows none. A dealer below Queen High gets the
    // "Did Not Qualify" banner.
    HandCategory playerBanner = HandCategory::None;
    HandCategory dealerBanner = HandCategory::None;
    bool isDealerQualified = false;
};

// Everything the table shows of its state. An empty part leaves what the window shows as it
// is: before the first hand the layout's captions stand, and a start-up that failed before
// the stakes leaves theirs.
struct TableLook
{
    TableButtons buttons;
    std::int32_t credits = 0;
    std::optional<std::int16_t> anteBet;
    std::optional<std::int16_t> pairPlusBet;
    std::optional<std::int32_t> lastWin; // the return of the last hand that ended
    std::optional<HandLook> hand;
};

TableButtons buttonsOf(const TableState& state);
TableLook lookOf(const TableState& state);
