// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

// A stored value that start-up cannot use.
class StoredValueError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A stored value that start-up cannot use, named by its key, with the text that was stored.
class UnusableStoredValue : public StoredValueError
{
public:
    UnusableStoredValue(const QString& key, const QString& text)
        : StoredValueError("unusable stored " + key.toStdString() + ": " + text.toStdString()),
          key(key), text(text)
    {
    }
    QString key;
    QString text;
};

// Stored numbers are plain decimal text with an optional sign; surrounding blanks are
// allowed. Empty text, other characters, or a number outside the type's range throw
// StoredValueError.
std::int32_t storedInt32(const QString& text);
std::int16_t storedInt16(const QString& text);

// The balance a run starts with: the stored one, or 100 for a stored 0 (a first run too).
std::int32_t startingBalance(const QString& storedBalance);
