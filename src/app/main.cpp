// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "app/application_setup.h"
#include "app/game.h"
#include "game/main_window.h"
#include "language/translators.h"
#include "platform/ini_settings_store.h"
#include "platform/one_table.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    // A second game on the same balance brings this table to the front and ends: two tables
    // would each store their own balance, and the later Cash Out would erase the other's.
    OneTable oneTable(IniSettingsStore::filePath(storedKeys::gameApplication));
    if (!oneTable.claim()) {
        qInfo("A Three Card Poker table is already open on this balance: it has been brought to the front.");
        return 0;
    }
    IniSettingsStore settings;
    // The system's language, or the one chosen under [Language]; English installs nothing.
    const QString language = languageToSpeak(settings);
    speakLanguage(app, language);
    Game game(settings, language);
    MainWindow& table = game.table();
    QObject::connect(&oneTable, &OneTable::anotherStarted, &table, [&table] {
        table.setWindowState(table.windowState() & ~Qt::WindowMinimized);
        table.show();
        table.raise();
        table.activateWindow();
    });
    table.show();
    return app.exec();
}
