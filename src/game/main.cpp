// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"
#include "platform/ini_settings_store.h"
#include "sound/create_sound_manager.h"
#include "sound/sound_manager.h"
#include "statistics/statistics_entry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.trivela.ThreeCardPoker"));
    IniSettingsStore settings;
    MainWindow table(settings, [&settings] { return createSoundManager(settings); });
    // "Statistics…" (Ctrl+T) in the felt's right-click menu.
    StatisticsEntry statistics(table, RecordFeed{});
    table.show();
    return app.exec();
}
