// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/statistics_entry.h"

#include "platform/background_pool.h"
#include "statistics/statistics_window.h"
#include "stats/exact_expectations.h"

#include <QAction>
#include <QFutureWatcher>
#include <QWidget>


StatisticsEntry::StatisticsEntry(QWidget& table, RecordFeed feed)
    : QObject(&table)
    , table(table)
    , feed(std::move(feed))
    , openAction(new QAction(tr("Statistics\u2026"), &table))
{
    openAction->setObjectName(QStringLiteral("openStatistics"));
    // Ctrl+T: no access key of the table uses it, and the sound list lets it through.
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    openAction->setShortcutContext(Qt::WindowShortcut);
    openAction->setShortcutVisibleInContextMenu(true);
    connect(openAction, &QAction::triggered, this, &StatisticsEntry::open);
    table.addAction(openAction);
}

StatisticsEntry::~StatisticsEntry() = default;

StatisticsWindow* StatisticsEntry::window() const
{
    return statisticsWindow;
}

void StatisticsEntry::open()
{
    if (!statisticsWindow) {
        statisticsWindow = new StatisticsWindow(&table);
        connect(statisticsWindow, &StatisticsWindow::houseEdgesWanted, this, &StatisticsEntry::workOutHouseEdges);
        readRecord();
        startExactOdds();
    }
    statisticsWindow->showBesideTable();
}

void StatisticsEntry::reload()
{
    if (statisticsWindow)
        readRecord();
}

void StatisticsEntry::readRecord()
{
    statisticsWindow->setRecord(feed.recordPath ? feed.recordPath() : QString(),
                                feed.firstIdOfThisRun ? feed.firstIdOfThisRun() : 1);
}

void StatisticsEntry::addRow(const RecordRow& row)
{
    if (statisticsWindow)
        statisticsWindow->addRow(row);
}

void StatisticsEntry::startExactOdds()
{
    // About a second of counting, on one core so that the table keeps the other.
    auto* watcher = new QFutureWatcher<ExactExpectations>(this);
    connect(watcher, &QFutureWatcher<ExactExpectations>::finished, this, [this, watcher] {
        if (statisticsWindow)
            statisticsWindow->setExactExpectations(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(runInBackground([] { return computeExactExpectations(RuleSet{}, 1); }));
}

void StatisticsEntry::workOutHouseEdges(const std::vector<RuleSet>& rules)
{
    // Milliseconds from the counts of every hand class, but never on the UI thread.
    auto* watcher = new QFutureWatcher<RuleEdges>(this);
    connect(watcher, &QFutureWatcher<RuleEdges>::finished, this, [this, watcher] {
        if (statisticsWindow)
            statisticsWindow->addHouseEdges(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(runInBackground([rules] { return computeHouseEdges(rules); }));
}
