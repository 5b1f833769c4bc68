// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// What a soak did, and the first check that failed (empty when every check held).
struct SoakFigures
{
    long hands = 0;
    long played = 0;
    long folded = 0;
    long maxBets = 0;
    long stakeClicks = 0;
    long speedClicks = 0;
    long resets = 0;          // Reset Balance dialogs opened, from the button or a credit stop
    long newBalances = 0;     // ... that ended with a new balance
    long refusedEntries = 0;  // entries the dialog answered with a message
    long creditStops = 0;     // Deal or Max Bet presses below the credit limit
    long recordedRows = 0;    // rows in the hand record at the end
    QString recordFile;
    QString failure;
};

// Plays `hands` hands on a real game table through its buttons, offscreen, with the dealing
// pause at 0 and the sounds recorded, and checks the table after every step. The seed pins
// the game's draws and every choice the soak makes: the same seed plays the same hands.
// `progress` (if given) is called every `progressEvery` hands and may return false to stop.
// Every hand is also kept in a hand record, checked against the table after each step and
// as a whole at the end.
SoakFigures runSoak(long hands, std::uint64_t seed,
                    const std::function<bool(const SoakFigures&)>& progress = {},
                    long progressEvery = 10000);
