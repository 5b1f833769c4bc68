// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool writeOutputFile(const QString& path, const QByteArray& bytes, QString* error)
{
    // The result of mkpath is not checked; a folder that could not be made shows up as the open
    // failing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Truncate keeps a shorter file from leaving the old file's tail behind, and a short write
    // counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes) != bytes.size()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    file.close();
    // The owner may read and write; the group and others may only read.
    const auto everyoneReads = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!file.setPermissions(everyoneReads)) {
        *error = QStringLiteral("cannot set the permissions of %1").arg(path);
        return false;
    }
    return true;
}
