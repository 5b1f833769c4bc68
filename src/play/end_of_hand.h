// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"

#include <cstdint>
#include <string>

// The hand's return in tenths of its total stake, rounded half to even: a hand that only
// gives the stake back scores 10. Undefined for a total stake of 0 (callers check).
std::int32_t winRatio(std::int32_t lastWin, std::int16_t totalStake);

// The sound category that ends a played hand, or an empty string for none. "super" and
// "big win" at every level; "small win" and "nothing" each with a chance of soundLevel
// in 6, drawn with draw(5). A hand played for no stake at all ends silently.
std::string endOfHandSound(std::int32_t lastWin, std::int16_t totalStake, std::int16_t soundLevel,
                           const DrawFunction& draw);
