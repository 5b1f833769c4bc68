// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// How a decision stood to a question asked before it (the coach that asks before a mistake):
// none was asked, the player kept the decision asked about, or changed to the other one.
enum class DecisionWarning : std::uint8_t { None, Kept, Changed };
