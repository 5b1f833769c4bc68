// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/decision_values.h"
#include "odds/hand_return.h"
#include "odds/session_band.h"

#include <iosfwd>

namespace odds {

// What `tcp-odds --session` reports: the band of net results a planned session of hands at one
// set of stakes gives with the best play.
struct SessionReport
{
    RuleSet rules;
    Stakes stakes;
    HandReturn perHand;
    SessionBand band;
};

SessionReport reportSession(const RuleSet& rules, Stakes stakes, std::int64_t hands);

void writeSessionText(std::ostream& out, const SessionReport& report);
void writeSessionJson(std::ostream& out, const SessionReport& report);

} // namespace odds
