// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// What the player typed as a new balance in the Reset Balance dialog.
//
// A number is plain decimal text, the same in every locale: optional blanks, an optional
// sign, digits with an optional decimal point (at least one digit), an optional exponent
// ("e" or "E", optional sign, digits), optional blanks. Nothing else counts: no grouping
// separators, no comma decimals, no hex, no "inf" or "nan".
// It is rounded to a whole number with halves going to the even neighbour, and the
// rounded value decides: below zero is refused, beyond 32 bits (either side) falls back.
enum class BalanceEntryVerdict {
    NotANumber, // "Um... try entering a number!"
    Negative,   // "Think positive!"
    Accepted,
    TooLarge,   // the new balance becomes fallbackResetBalance
};

inline constexpr std::int32_t fallbackResetBalance = 10000;

struct BalanceEntry
{
    BalanceEntryVerdict verdict = BalanceEntryVerdict::NotANumber;
    std::int32_t balance = 0; // the new balance when Accepted or TooLarge
};

BalanceEntry parseBalanceEntry(std::string_view text);
