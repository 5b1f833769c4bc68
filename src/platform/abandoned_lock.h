// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <chrono>

// A writer killed between creating its lock file and writing its process id into it leaves
// an empty lock file. Qt cannot tell whose it is and waits until it is 30 s old, so the
// next save would hang for that long. Removes such a file once it is older than
// minimumAge (a live writer fills its lock at once); leaves every other lock to Qt.
// Returns whether a file was removed.
bool removeAbandonedLock(const QString& lockPath,
                         std::chrono::milliseconds minimumAge = std::chrono::seconds(2));
