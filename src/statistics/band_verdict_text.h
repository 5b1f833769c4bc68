// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "stats/session_verdict.h"

#include <QString>

#include <optional>

// The sentence under the net-result chart, in plain words: where the result stands among the
// sessions the best play gives at the same stakes and rules, how that was worked out, what the
// player's decisions and what the cards each did, and what the fair-deal check says (empty:
// it has no answer yet).
QString bandVerdictText(const SessionVerdict& verdict, std::optional<bool> dealLooksFair);

// How many sessions in a whole number of "1 in N" a share stands for: 0.023 as 43.
std::int64_t oneIn(double share);
