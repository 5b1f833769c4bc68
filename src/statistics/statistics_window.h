// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"
#include "statistics/record_reader.h"
#include "stats/exact_expectations.h"
#include "stats/hand_statistics.h"

#include <QFutureWatcher>
#include <QWidget>

#include <optional>
#include <vector>

class BalanceChart;
class FairDealView;
class FiguresView;
class HistoryModel;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

// The Statistics window: the record of this run or of all time as figures, a chart of the
// net result or the balance, a fair-deal check and the hand history. It reads the record
// file itself, off the UI thread: it shows at once, with a busy sign, and fills in when the
// figures are ready; the history is fetched a page at a time. It opens beside the table
// without taking the keyboard from it.
class StatisticsWindow : public QWidget
{
    Q_OBJECT

public:
    enum class View { ThisRun, AllTime };

    explicit StatisticsWindow(QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // The record file, and the first id of this run; an empty path is a record that is off.
    void setRecord(const QString& path, std::int64_t firstIdOfThisRun);
    // The fair deal's probabilities and the house edges they came with.
    void setExactExpectations(const ExactExpectations& expectations);
    // The house edges of more sets of rules (see houseEdgesWanted).
    void addHouseEdges(const RuleEdges& edges);
    // The sentence under the chart: where the shown stretch's result stands against the band.
    QString verdict() const;
    // True while a row added since the last verdict waits for a new one.
    bool isJudging() const { return judging != nullptr; }

    View view() const { return shownView; }
    void showView(View view);
    const HandStatistics& statistics(View view) const;
    // True from setRecord until the figures, runs and charts are all in.
    bool isReading() const { return !summary.isComplete && !recordPath.isEmpty(); }

    // Writes the hands of the view shown to a CSV file on a worker, with a progress bar and
    // Cancel, then says where the file went; exportFinished follows.
    void exportHistory(const QString& path);
    // The folder the export's file dialog opens in: the documents folder, or home without one.
    static QString exportFolder();

public slots:
    // A row just written to the record: it belongs to this run.
    void addRow(const RecordRow& row);
    // Show the window, or bring it to the front, leaving the keyboard where it is.
    void showBesideTable();

signals:
    void figuresReady();
    // Hands shown were dealt under rules whose house edges the window does not have: asked
    // once for each set.
    void houseEdgesWanted(const std::vector<RuleSet>& rules);
    // The sentence under the chart has been worked out again.
    void verdictReady();
    void exportFinished(const QString& failure, qint64 hands, bool isCancelled);

private slots:
    void onExportClicked();

private:
    void buildControls();
    QWidget* buildChartPage();
    QWidget* buildFiguresPage();
    void takeSummary(const RecordSummary& result);
    void applyRow(const RecordRow& row);
    void refreshFigures();
    void refreshChart();
    void refreshVerdict();
    void judgeLater();
    StretchSummary& stretch(View which);

    QString recordPath;
    std::int64_t firstIdOfThisRun = 1;
    RecordSummary summary;
    std::vector<RecordRow> rowsWhileReading; // stored after the summary's snapshot
    View shownView = View::ThisRun;
    std::optional<CategoryProbabilities> dealProbabilities;
    RuleEdges houseEdges;
    std::vector<RuleSet> edgesAsked;
    struct BothVerdicts
    {
        SessionVerdict thisRun;
        SessionVerdict allTime;
    };
    QFutureWatcher<BothVerdicts>* judging = nullptr;
    bool isJudgingStale = false; // rows came while the last verdict was worked out
    bool isPlaced = false;
    QFutureWatcher<RecordSummary>* reading = nullptr;

    QRadioButton* thisRunButton = nullptr;
    QRadioButton* allTimeButton = nullptr;
    QLabel* statusLabel = nullptr;
    QProgressBar* busySign = nullptr;
    QTabWidget* tabs = nullptr;
    FiguresView* figures = nullptr;
    BalanceChart* chart = nullptr;
    QLabel* verdictLabel = nullptr;
    FairDealView* fairDeal = nullptr;
    HistoryModel* history = nullptr;
    QTableView* historyTable = nullptr;
    QPushButton* exportButton = nullptr;
};
