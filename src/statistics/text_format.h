// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "words/amount_text.h"

#include <QString>

#include <cstdint>
#include <optional>

// Numbers as the Statistics window writes them, grouped as the player's language groups them
// (shown here in English).
QString countText(std::int64_t count);             // "1,204"
QString creditsText(std::int64_t credits);         // "+1,250", "-35", "0"
QString creditsPerHandText(double credits);        // "-1.27"
QString amountText(double amount, int decimals);   // "862,535.9": a total of fractions
QString percentText(std::optional<double> share);  // "-5.17%", or an en dash when empty
QString exactPercentText(double share);            // "-5.1734%"
QString shareText(double share, int decimals);     // 0.0022 as "0.2172%" with four decimals: unsigned
QString handsText(std::int64_t hands);             // "1 hand", "1,204 hands"

// A count as tr() takes it to choose a plural form: counts beyond an int choose as the
// largest int does.
int pluralCount(std::int64_t count);
