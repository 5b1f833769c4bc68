// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/session_figures.h"

void SessionFigures::add(const SettledHand& hand)
{
    ++hands;
    // Widened to 64 bits; a hand returning 85 on a stake of 25 adds 60.
    net += std::int64_t{hand.lastWin} - hand.totalStake();
}

bool isLossLimitReached(const SessionFigures& session, std::int64_t lossLimit)
{
    return lossLimit > 0 && -session.net >= lossLimit;
}

std::int64_t realityChecksDue(std::int64_t sinceMs, std::int64_t nowMs, std::int64_t intervalMs)
{
    // An interval of 0 turns the check off; 10 minutes at a 3-minute interval gives 3.
    if (intervalMs <= 0 || nowMs <= sinceMs)
        return 0;
    return (nowMs - sinceMs) / intervalMs;
}
