// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"
#include "stats/exact_expectations.h"
#include "stats/hand_statistics.h"

#include <QWidget>

#include <optional>
#include <vector>

class BalanceChart;
class FairDealView;
class FiguresView;
class HistoryModel;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

// The Statistics window: the record of this run or of all time as figures, a balance chart,
// a fair-deal check and the hand history. It only shows rows it is given; it opens beside
// the table without taking the keyboard from it.
class StatisticsWindow : public QWidget
{
    Q_OBJECT

public:
    enum class View { ThisRun, AllTime };

    explicit StatisticsWindow(QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // Every row of the record, oldest first; rows[runStart] is the first of this run.
    void setRows(std::vector<RecordRow> rows, std::size_t runStart);
    void setExactExpectations(const ExactExpectations& expectations);

    View view() const { return shownView; }
    void showView(View view);
    const HandStatistics& statistics(View view) const;

    // Write the shown hands to a CSV file in the record's own CSV form; false (and the
    // reason in `error`) if it failed.
    bool exportHistory(const QString& path, QString* error = nullptr);

public slots:
    // A row just written to the record: it belongs to this run.
    void addRow(const RecordRow& row);
    // Show the window, or bring it to the front, leaving the keyboard where it is.
    void showBesideTable();

private slots:
    void onExportClicked();

private:
    void buildControls();
    void refreshFigures();
    std::size_t firstShownRow() const;
    void placeBesideTable();

    std::vector<RecordRow> rows;
    std::size_t runStart = 0;
    View shownView = View::ThisRun;
    HandStatistics runStatistics;
    HandStatistics allTimeStatistics;
    std::optional<ExactExpectations> expectations;
    bool isPlaced = false;

    QRadioButton* thisRunButton = nullptr;
    QRadioButton* allTimeButton = nullptr;
    QTabWidget* tabs = nullptr;
    FiguresView* figures = nullptr;
    BalanceChart* chart = nullptr;
    FairDealView* fairDeal = nullptr;
    HistoryModel* history = nullptr;
    QSortFilterProxyModel* sortedHistory = nullptr;
    QTableView* historyTable = nullptr;
    QPushButton* exportButton = nullptr;
};
