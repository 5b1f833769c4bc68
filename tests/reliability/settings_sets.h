// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/settings_store.h"

#include <QString>
#include <QStringList>

// The game's values as the settings writer stores them, key by key in this order, the two
// known sets in turn. A set differs from the other in every value and in its lengths, so a
// torn or mixed-up file cannot pass for either.
namespace writtenSets {
inline const QStringList keys = {storedKeys::balance, storedKeys::soundLevel,
                                 storedKeys::startupCounter, storedKeys::quittingCounter};
inline const QStringList first = {QStringLiteral("100"), QStringLiteral("1"),
                                  QStringLiteral("7"), QStringLiteral("12")};
inline const QStringList second = {QStringLiteral("-150"), QStringLiteral("5"),
                                   QStringLiteral("35"), QStringLiteral("3")};
// What the reader prints for a key the file does not hold.
inline const QString absent = QStringLiteral("(absent)");

// The set a writer that finds `values` in the file writes first: the one its first key
// already holds, so that a set left half-written by a killed writer is finished first.
inline const QStringList& setToFinish(const QStringList& values)
{
    return values.value(0) == second[0] ? second : first;
}

// The values in the file after a writer that found `start` has made `writes` writes.
inline QStringList afterWrites(const QStringList& start, long writes)
{
    QStringList values = start;
    const QStringList& firstSet = setToFinish(start);
    const QStringList& otherSet = &firstSet == &first ? second : first;
    for (long write = 0; write < writes; ++write) {
        const auto key = static_cast<qsizetype>(write % keys.size());
        values[key] = (write / keys.size()) % 2 == 0 ? firstSet[key] : otherSet[key];
    }
    return values;
}
} // namespace writtenSets
