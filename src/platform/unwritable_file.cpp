// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/unwritable_file.h"

#include "platform/disk_space.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

QString whyUnwritable(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return QCoreApplication::translate("UnwritableFile", "a folder of the same name is in its place");
    const QFileInfo folder(file.path());
    if (folder.exists() && !folder.isDir())
        return QCoreApplication::translate("UnwritableFile", "%1 is a file, not a folder")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.exists()) {
        return QCoreApplication::translate("UnwritableFile", "its folder %1 cannot be made")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    // The store writes a temporary file beside the real one and renames it: try the same.
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    probe.cancelWriting();
    if (isDiskFull(folder.absoluteFilePath()))
        return QCoreApplication::translate("UnwritableFile", "the disk is full");
    return QCoreApplication::translate("UnwritableFile", "the disk did not take the file (it may be full)");
}
