// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "practice/drills.h"

#include <QString>

namespace practice {

// "Drills: 5. Right: 4. Accuracy: 80%. Wrong answers gave up 0.3 credits on average."; the
// last sentence only once an answer was wrong. Amounts in the coach's precision.
QString scoreText(const Score& score);

// "80%": a whole percentage, rounded.
QString accuracyText(double accuracy);

} // namespace practice
