// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStorageInfo>
#include <QString>

// Whether the disk that holds folder is full for the game's files: a file of a few bytes
// fails for want of room long before the disk reads 0 bytes free. Header-only, so that
// every layer that writes a file can tell its player "the disk is full".
inline bool isDiskFull(const QString& folder)
{
    constexpr qint64 nearlyFull = 64 * 1024;
    const QStorageInfo disk(folder);
    return disk.isValid() && disk.bytesAvailable() < nearlyFull;
}
