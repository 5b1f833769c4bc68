// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString gameDataFolder(const QString& name)
{
    const QString candidates[] = {
        QDir::current().filePath(name),
        QDir(QCoreApplication::applicationDirPath()).filePath(name),
        QDir(QStringLiteral(TCP_INSTALLED_DATA_DIR)).filePath(name),
    };
    for (const QString& folder : candidates) {
        if (QFileInfo(folder).isDir())
            return folder + QLatin1Char('/');
    }
    return name + QLatin1Char('/');
}
