// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Launch to the first painted game table. The game is put together as main() puts it
// together (the same Game, its hand record wired to open after the first paint, after the same
// steps before it), from a first run's empty settings (sounds at level 1, so the start-up sound
// plays); --muted stores sound level 0 first.
#include "first_paint_report.h"
#include "launch_clock.h"

#include "app/application_setup.h"
#include "app/game.h"
#include "game/main_window.h"
#include "language/translators.h"
#include "platform/ini_settings_store.h"
#include "platform/one_table.h"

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
        // The steps of main(), in its order.
        setUpApplication();
        OneTable oneTable(IniSettingsStore::filePath(storedKeys::gameApplication));
        if (!oneTable.claim())
            qFatal("another table runs on the throw-away settings");
        IniSettingsStore settings;
        const QString language = languageToSpeak(settings);
        speakLanguage(app, language);
        Game game(settings, language);
        marks.windowBuilt = std::chrono::steady_clock::now();
        FirstPaintReport report(game.table(), marks);
        game.table().show();
        status = app.exec();
    }
    removeThrowAwaySettings();
    return status;
}
