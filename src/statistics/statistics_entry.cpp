// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/statistics_entry.h"

#include "statistics/statistics_window.h"
#include "stats/exact_expectations.h"

#include <QAction>
#include <QFutureWatcher>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

StatisticsEntry::StatisticsEntry(QWidget& table, RecordFeed feed)
    : QObject(&table)
    , table(table)
    , feed(std::move(feed))
    , openAction(new QAction(QStringLiteral("Statistics\u2026"), &table))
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
        std::vector<RecordRow> rows = feed.rows ? feed.rows() : std::vector<RecordRow>{};
        const std::int64_t firstId = feed.firstIdOfThisRun ? feed.firstIdOfThisRun() : 0;
        const auto runStart = std::find_if(rows.begin(), rows.end(),
                                           [firstId](const RecordRow& row) { return row.id >= firstId; });
        const auto runStartIndex = static_cast<std::size_t>(runStart - rows.begin());
        statisticsWindow->setRows(std::move(rows), runStartIndex);
        startExactOdds();
    }
    statisticsWindow->showBesideTable();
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
    watcher->setFuture(QtConcurrent::run([] { return computeExactExpectations(1); }));
}
