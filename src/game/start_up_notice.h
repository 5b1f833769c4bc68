// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class UnusableStoredValue;

// What the player reads when start-up could not use a stored value and gave the table 1000
// credits and stakes of 0: which value, in which file, what the table starts with, and the
// stored balance that the table did not take (when it was readable). CR LF line breaks.
QString unusableValueMessage(const QString& location, const UnusableStoredValue& value,
                             std::optional<std::int32_t> storedBalance);
