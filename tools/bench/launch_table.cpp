// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Launch to the first painted game table. The table is built exactly as the game's main()
// builds it (its hand record wired, to open after the first paint), from a first run's empty
// settings (sounds at level 1, so the start-up sound plays); --muted stores sound level 0 first.
#include "first_paint_report.h"
#include "launch_clock.h"

#include "app/table_record.h"
#include "game/main_window.h"
#include "platform/ini_settings_store.h"
#include "record/hand_record.h"
#include "sound/create_sound_manager.h"
#include "sound/sound_manager.h"

#include <QApplication>

#include <cstring>

namespace {
bool isMuted(int argc, char* argv[])
{
    return argc > 1 && std::strcmp(argv[1], "--muted") == 0;
}
} // namespace

int main(int argc, char* argv[])
{
    LaunchMarks marks;
    marks.launched = launchTime(argv, [argc, argv] {
        // A level that cannot be stored only leaves the timed start-up with its sound.
        if (isMuted(argc, argv))
            (void)IniSettingsStore().write(storedKeys::gameApplication, storedKeys::gameSection,
                                           storedKeys::soundLevel, QStringLiteral("0"));
    });
    marks.mainEntered = std::chrono::steady_clock::now();
    int status = 0;
    {
        QApplication app(argc, argv);
        marks.appMade = std::chrono::steady_clock::now();
        IniSettingsStore settings;
        MainWindow table(settings, [&settings] { return createSoundManager(settings); });
        // As main() does: the record is wired now and opens only after the first paint.
        const std::unique_ptr<HandRecord> record = recordTheTable(table);
        marks.windowBuilt = std::chrono::steady_clock::now();
        FirstPaintReport report(table, marks);
        table.show();
        status = app.exec();
    }
    removeThrowAwaySettings();
    return status;
}
