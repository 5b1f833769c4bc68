// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "fit/fit_game.h"

#include "coach/coach.h"
#include "fit/window_walk.h"
#include "help/help_entry.h"
#include "practice/practice_entry.h"
#include "rules/rules_entry.h"
#include "session/session_watch.h"
#include "statistics/statistics_entry.h"
#include "support/record_file.h"
#include "support/record_script.h"

#include <QAction>
#include <QMenu>

namespace {

// The table's buttons that open a dialog of their own.
constexpr const char* dialogButtons[] = {"cmdAbout", "cmdReset"};

// A few hands of a record, for the windows that read it.
std::vector<RecordRow> someHands()
{
    RecordScript script(1000);
    script.startUp(1000)
        .play(10, 5, "5s 6h 7d", "9s 9h 2c")
        .fold(10, 0, "2s 5h 9d", "Ac Kd 3s")
        .play(100, 100, "Qs Qh Qd", "Ah 7c 2d")
        .play(10, 10, "Qs 9h 4d", "Ah 7c 2d");
    return script.rows;
}

} // namespace

// The record file is written and `prepare` runs before the table opens, so the table and every
// feature built below start from those stored values and that record; `recordPath` stays empty
// when there is no record.
FitGame::FitGame(const QString& language, bool hasRecord, const std::function<void(MemorySettingsStore&)>& prepare)
{
    if (hasRecord)
        recordPath = writeRecordFile(folder.filePath(QStringLiteral("hand-record.sqlite")), someHands());
    if (prepare)
        prepare(table.store);
    // Each feature below gets this window as its first argument and hooks into it, so the table
    // must be open before any of them is built.
    MainWindow& shown = table.openFast();
    coach = new Coach(shown, shown.news(), table.store);
    // The window asks the coach about the player's decisions only once the coach exists to answer.
    shown.checkDecisionsWith(coach->decisionCheck());
    new RulesEntry(shown, table.store);
    // The session's clock reads `sessionClockMs` through `this`, so a test moves time by setting
    // that field; the deleted copy operations keep the captured `this` pointing at the live
    // object.
    session = new SessionWatch(shown, shown.news(), table.store, {[this] { return sessionClockMs; }});
    shown.checkHandsWith(session->handCheck());
    // The feed reads `recordPath` each time it is asked, so it sees the path written above or an
    // empty one, and its second part always answers 1.
    statistics = std::make_unique<StatisticsEntry>(
        shown, RecordFeed{[this] { return recordPath; }, [] { return std::int64_t{1}; }});
    // Practice starts from the rules the table has chosen, with an empty text and empty values for
    // the rest.
    new PracticeEntry(shown, {QString(), {}, {}, {}, shown.chosenRules()});
    // Help is given fixed paths for its two files, so what it shows does not depend on the machine
    // the test runs on.
    new HelpEntry(shown, language,
                  {{QStringLiteral("settingsFile"), QStringLiteral("/home/player/.config/Trivela/Three Card Poker.ini")},
                   {QStringLiteral("recordFile"), QStringLiteral("/home/player/.local/share/Trivela/hand-record.sqlite")}});
}

// Defaulted here rather than in the header, where `StatisticsEntry` is only declared, because the
// `unique_ptr` member needs the complete type to be destroyed.
FitGame::~FitGame() = default;

void checkEveryWindow(WindowWalk& walk, FitGame& game)
{
    MainWindow& table = game.window();
    // A local menu holds the table's actions and stands in for the felt's menu, which is opened at
    // a fixed point of the window.
    QMenu menu;
    menu.addActions(table.actions());
    walk.checkOpened(table, [&] { menu.popup(table.mapToGlobal(QPoint(300, 300))); }, QStringLiteral("menu"));
    // Closed after its check, so the walks that follow start with no menu open.
    menu.close();
    for (QAction* action : table.actions()) {
        // Only actions whose object name begins with "open" are triggered; any other action is
        // left untouched.
        if (action->objectName().startsWith(QLatin1String("open")))
            walk.checkOpened(table, [action] { action->trigger(); }, action->objectName());
    }
    for (const char* name : dialogButtons) {
        // These buttons belong to the table, so they are fetched from `game.table` by object name
        // rather than through the window.
        QPushButton* button = game.table.button(name);
        walk.checkOpened(table, [button] { button->click(); }, QLatin1String(name));
    }
}
