// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/stored_values.h"

// The text is trimmed and read in base 10; toInt leaves isNumber false for empty text, other
// characters, or a number that overflows 32 bits, and that becomes StoredValueError.
std::int32_t storedInt32(const QString& text)
{
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber, 10);
    if (!isNumber)
        throw StoredValueError("not a 32-bit whole number: " + text.toStdString());
    return value;
}

std::int16_t storedInt16(const QString& text)
{
    bool isNumber = false;
    const short value = text.trimmed().toShort(&isNumber, 10);
    if (!isNumber)
        throw StoredValueError("not a 16-bit whole number: " + text.toStdString());
    return value;
}

std::int32_t startingBalance(const QString& storedBalance)
{
    const std::int32_t credits = storedInt32(storedBalance);
    // A stored 0 becomes 100; any other value, negative ones included, is kept: "-5" gives -5.
    return credits == 0 ? 100 : credits;
}
