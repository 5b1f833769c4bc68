// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/abandoned_lock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

bool removeAbandonedLock(const QString& lockPath, std::chrono::milliseconds minimumAge)
{
    const QFileInfo lock(lockPath);
    // A missing lock, or one that holds any bytes (a writer's id), is left to Qt.
    if (!lock.exists() || lock.size() != 0)
        return false;
    const qint64 age = lock.lastModified().msecsTo(QDateTime::currentDateTime());
    // Removes only once old enough: with the default 2 s, a lock 1500 ms old stays and false is
    // returned.
    return age >= minimumAge.count() && QFile::remove(lockPath);
}
