// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_scale.h"

#include <QString>

#include <algorithm>

int zoomStepIn(int percent)
{
    // upper_bound finds the first step above percent, so 125 and 130 both give 150; from 300
    // upward there is none and 300 stays.
    const auto* next = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), percent);
    return next == zoomSteps.end() ? zoomSteps.back() : *next;
}

int zoomStepOut(int percent)
{
    // lower_bound finds the first step not below percent, and the one before it is smaller: 150 or
    // 130 gives 125; at 100 or below 100 stays.
    const auto* next = std::lower_bound(zoomSteps.begin(), zoomSteps.end(), percent);
    return next == zoomSteps.begin() ? zoomSteps.front() : *(next - 1);
}

std::optional<int> storedZoomStep(const QString& text)
{
    bool isNumber = false;
    // Blanks around the number are allowed, but a number that is not a step, such as 110, is
    // refused.
    const int percent = text.trimmed().toInt(&isNumber);
    if (!isNumber || std::find(zoomSteps.begin(), zoomSteps.end(), percent) == zoomSteps.end())
        return std::nullopt;
    return percent;
}
