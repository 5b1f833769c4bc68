// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QWidget;
class StatisticsWindow;

// How the Statistics window reads the hand record when it first opens; later rows arrive
// through StatisticsEntry::addRow.
struct RecordFeed
{
    std::function<std::vector<RecordRow>()> rows;       // every row, oldest first
    std::function<std::int64_t()> firstIdOfThisRun;    // this run's rows have this id or more
};

// The table's "Statistics…" entry (Ctrl+T): it builds the window on first use, fills it from
// the record, works out the exact odds off the UI thread, and afterwards shows or raises it.
class StatisticsEntry : public QObject
{
    Q_OBJECT

public:
    StatisticsEntry(QWidget& table, RecordFeed feed);
    ~StatisticsEntry() override;

    QAction* action() const { return openAction; }
    // None until the entry is first used.
    StatisticsWindow* window() const;

public slots:
    void open();
    void addRow(const RecordRow& row);

private:
    void startExactOdds();

    QWidget& table;
    RecordFeed feed;
    QAction* openAction;
    QPointer<StatisticsWindow> statisticsWindow;
};
