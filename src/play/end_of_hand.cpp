// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/end_of_hand.h"

#include <cmath>

std::int32_t winRatio(std::int32_t lastWin, std::int16_t totalStake)
{
    // Computed in double exactly as the ratio has always been; nearbyint in the default
    // rounding mode sends halves to the even neighbour.
    const double ratio = lastWin / (totalStake * 0.1);
    return static_cast<std::int32_t>(std::nearbyint(ratio));
}

std::string endOfHandSound(std::int32_t lastWin, std::int16_t totalStake, std::int16_t soundLevel,
                           const DrawFunction& draw)
{
    if (totalStake <= 0)
        return {};
    const std::int32_t ratio = winRatio(lastWin, totalStake);
    if (ratio > 100)
        return "super";
    if (ratio > 50)
        return "big win";
    if (draw(5) < soundLevel && ratio > 15)
        return "small win";
    if (draw(5) < soundLevel && ratio == 0)
        return "nothing";
    return {};
}
