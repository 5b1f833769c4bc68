// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "play/hand_settlement.h"

#include <cstdint>

// This run at the table: when it began, how many hands it has played and what they came to.
// Only hands count: Reset Balance replaces the balance but is no result of play.
struct SessionFigures
{
    std::int64_t startMs = 0; // on the clock the run is timed by
    std::int32_t hands = 0;
    std::int64_t net = 0; // every return less every stake of the run's hands

    void add(const SettledHand& hand);
    std::int64_t playedMs(std::int64_t nowMs) const { return nowMs > startMs ? nowMs - startMs : 0; }
};

// The loss limit, in credits (0: off): reached once the run has lost that much or more.
bool isLossLimitReached(const SessionFigures& session, std::int64_t lossLimit);

// The reality check every intervalMs of play (0: off) counts the checks due since sinceMs (the
// start of the run, or when the check was set); one is shown when this number has grown past
// those shown already, so checks missed while a hand ran make one message, not several.
std::int64_t realityChecksDue(std::int64_t sinceMs, std::int64_t nowMs, std::int64_t intervalMs);
