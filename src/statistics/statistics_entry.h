// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QWidget;
class StatisticsWindow;

// Where the Statistics window finds the hand record when it opens; it reads the file itself,
// off the UI thread, and later rows arrive through StatisticsEntry::addRow.
struct RecordFeed
{
    std::function<QString()> recordPath;            // the record file; empty while it is off
    std::function<std::int64_t()> firstIdOfThisRun; // this run's rows have this id or more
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
    // The record has opened (or reopened): an open window reads it again.
    void reload();

private:
    void startExactOdds();
    void workOutHouseEdges(const std::vector<RuleSet>& rules);
    void readRecord();

    QWidget& table;
    RecordFeed feed;
    QAction* openAction;
    QPointer<StatisticsWindow> statisticsWindow;
};
