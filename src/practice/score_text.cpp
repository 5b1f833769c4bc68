// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/score_text.h"

#include "coach/coach_text.h"

#include <cmath>

namespace practice {

std::string accuracyText(double accuracy)
{
    // The fraction is scaled and rounded to a whole number: 0.875 gives 87.5, which lround makes
    // 88, so "88%".
    return std::to_string(static_cast<int>(std::lround(100.0 * accuracy))) + "%";
}

std::string scoreText(const Score& score)
{
    std::string text = "Drills: " + std::to_string(score.drills) + ". Right: " + std::to_string(score.right) + ".";
    // With no drills the text stops at the counts and gives no accuracy.
    if (score.drills == 0)
        return text;
    text += " Accuracy: " + accuracyText(score.accuracy()) + ".";
    if (score.right < score.drills) {
        const std::string amount = creditsText(score.averageGivenUp()).toStdString();
        // An average that rounds to "0" in the coach's precision is written as less than 0.1
        // instead of zero.
        const bool isTiny = amount == "0";
        text += " Wrong answers gave up " + (isTiny ? std::string("less than 0.1") : amount)
            + (amount == "1" ? " credit" : " credits") + " on average.";
    }
    return text;
}

} // namespace practice
