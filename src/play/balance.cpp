// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/balance.h"

#include <algorithm>
#include <limits>

std::int32_t addToBalance(std::int32_t credits, std::int32_t amount)
{
    const std::int64_t sum = std::int64_t{credits} + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
