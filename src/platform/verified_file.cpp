// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/verified_file.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

bool replaceFileVerified(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, a short write shows in write's own return rather than only at commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        // Drops the temporary file, so commit never renames a partial one over the original.
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    QFile stored(path);
    // Compares the whole content read back, not just its size.
    return stored.open(QIODevice::ReadOnly) && stored.readAll() == bytes;
}
