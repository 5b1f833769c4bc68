// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The lowest balance from which a new hand may start.
inline constexpr std::int32_t creditLimit = -20000;

inline bool isWithinCreditLimit(std::int32_t credits)
{
    return credits >= creditLimit;
}

// credits + amount, held at the 32-bit limits instead of wrapping: only a balance reset to
// near the limit can get there, and a wrapped balance would turn a fortune into a debt.
std::int32_t addToBalance(std::int32_t credits, std::int32_t amount);
