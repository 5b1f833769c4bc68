// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "app/game.h"

#include "app/after_first_paint.h"
#include "app/table_record.h"
#include "coach/coach.h"
#include "game/main_window.h"
#include "game/table_news.h"
#include "help/help_entry.h"
#include "platform/settings_store.h"
#include "practice/practice_entry.h"
#include "record/hand_record.h"
#include "record/record_location.h"
#include "rules/rules_entry.h"
#include "session/session_watch.h"
#include "sound/create_sound_manager.h"
#include "sound/sound_manager.h"
#include "statistics/statistics_entry.h"

Game::Game(SettingsStore& settings, const QString& language)
    : tableWindow(std::make_unique<MainWindow>(settings, [&settings, held = heldSounds] {
        auto sounds = createSoundManager(settings);
        sounds->holdSounds();
        *held = sounds.get();
        return sounds;
    }))
{
    MainWindow& table = *tableWindow;
    // The start-up sound plays once the table is on the screen: loading the sound server's
    // library and its codecs beside the table's first paint slowed the paint and added their
    // memory to the start's. A table started minimized plays it when it is first painted.
    afterFirstPaint(table, table, [held = heldSounds] { // the table owns the sound manager
        if (*held)
            (*held)->releaseSounds();
    });
    // Every hand is kept; the record opens after the table's first paint.
    record = recordTheTable(table);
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
    HandRecord& kept = *record;
    statistics = std::make_unique<StatisticsEntry>(
        table, RecordFeed{[&kept] { return kept.isOn() ? kept.location() : QString(); },
                          [&kept] { return kept.firstIdOfThisRun(); }});
    QObject::connect(&kept, &HandRecord::rowAdded, statistics.get(), &StatisticsEntry::addRow);
    QObject::connect(&kept, &HandRecord::opened, statistics.get(), &StatisticsEntry::reload);
    // "Practice…" (Ctrl+P): drills beside the table, kept in the record's own practice table.
    auto* practice = new PracticeEntry(table, {handRecordFilePath(), {}, {}, {}, table.chosenRules()}); // a child of the table
    // Practice opened while the record was still being checked or upgraded keeps its session
    // once the record is ready.
    QObject::connect(&kept, &HandRecord::opened, practice, &PracticeEntry::recordOpened);
    QObject::connect(&table.news(), &TableNews::rulesChosen, practice, &PracticeEntry::setRules);
    // "Help" (F1, from every window of the game): the handbook in the game's language.
    new HelpEntry(table, language, // a child of the table
                  {{QStringLiteral("settingsFile"), settings.location(storedKeys::gameApplication)},
                   {QStringLiteral("recordFile"), handRecordFilePath()}});
}

Game::~Game() = default;
