// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString gameDataFolder(const QString& name)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        QDir::current().filePath(name),
        programFolder.filePath(name),
        // Installed: <prefix>/bin/trivela-3cp reads <prefix>/share/trivela-3cp, whatever the prefix.
        programFolder.filePath(QStringLiteral("../share/trivela-3cp/") + name),
        QDir(QStringLiteral(TCP_INSTALLED_DATA_DIR)).filePath(name),
    };
    for (const QString& folder : candidates) {
        if (QFileInfo(folder).isDir())
            return folder + QLatin1Char('/');
    }
    return name + QLatin1Char('/');
}
