// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "app/application_setup.h"

#include <QGuiApplication>
#include <QPixmapCache>

void setUpApplication()
{
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.trivela.ThreeCardPoker"));
    QPixmapCache::setCacheLimit(pictureCacheKiB);
}
