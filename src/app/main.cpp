// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "app/application_setup.h"
#include "app/table_record.h"
#include "coach/coach.h"
#include "game/main_window.h"
#include "game/table_news.h"
#include "help/help_entry.h"
#include "language/translators.h"
#include "platform/ini_settings_store.h"
#include "platform/one_table.h"
#include "practice/practice_entry.h"
#include "record/hand_record.h"
#include "rules/rules_entry.h"
#include "session/session_watch.h"
#include "record/record_location.h"
#include "sound/create_sound_manager.h"
#include "sound/sound_manager.h"
#include "statistics/statistics_entry.h"

#include <QApplication>

// The game: the table, and beside it the hand record, the coach and the Statistics window.
// None of them can stop a hand; the table knows none of them.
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
    MainWindow table(settings, [&settings] { return createSoundManager(settings); });
    QObject::connect(&oneTable, &OneTable::anotherStarted, &table, [&table] {
        table.setWindowState(table.windowState() & ~Qt::WindowMinimized);
        table.show();
        table.raise();
        table.activateWindow();
    });
    // Every hand is kept; the record opens after the table's first paint.
    const std::unique_ptr<HandRecord> record = recordTheTable(table);
    auto* coach = new Coach(table, table.news(), settings); // a child of the table
    table.checkDecisionsWith(coach->decisionCheck());
    // "Rules…" (Ctrl+R): the stored rules reach the table here, before the first deal.
    new RulesEntry(table, settings); // a child of the table
    // "Session…" (Ctrl+E): this run's figures, the reality check and the loss limit. For a quick
    // try of the reality check, TRIVELA_MINUTE_MS=1000 makes each of its minutes last a second.
    bool isShortMinute = false;
    const qint64 minuteMs = qEnvironmentVariableIntValue("TRIVELA_MINUTE_MS", &isShortMinute);
    auto* session = new SessionWatch(table, table.news(), settings, // a child of the table
                                     {{}, isShortMinute && minuteMs > 0 ? minuteMs : 60'000, [&table] { table.cashOut(); }});
    table.checkHandsWith(session->handCheck());
    // "Statistics…" (Ctrl+T) in the felt's right-click menu, reading the record.
    StatisticsEntry statistics(table, {[&record] { return record->isOn() ? record->location() : QString(); },
                                       [&record] { return record->firstIdOfThisRun(); }});
    QObject::connect(record.get(), &HandRecord::rowAdded, &statistics, &StatisticsEntry::addRow);
    QObject::connect(record.get(), &HandRecord::opened, &statistics, &StatisticsEntry::reload);
    // "Practice…" (Ctrl+P): drills beside the table, kept in the record's own practice table.
    auto* practice = new PracticeEntry(table, {handRecordFilePath(), {}, {}, {}, table.chosenRules()}); // a child of the table
    // Practice opened while the record was still being checked or upgraded keeps its session
    // once the record is ready.
    QObject::connect(record.get(), &HandRecord::opened, practice, &PracticeEntry::recordOpened);
    QObject::connect(&table.news(), &TableNews::rulesChosen, practice, &PracticeEntry::setRules);
    // "Help" (F1, from every window of the game): the handbook in the game's language.
    new HelpEntry(table, language, // a child of the table
                  {{QStringLiteral("settingsFile"), settings.location(storedKeys::gameApplication)},
                   {QStringLiteral("recordFile"), handRecordFilePath()}});
    table.show();
    return app.exec();
}
