// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/statistics_window.h"

#include "statistics/balance_chart.h"
#include "statistics/card_delegate.h"
#include "statistics/fair_deal_view.h"
#include "statistics/figures_view.h"
#include "statistics/history_model.h"
#include "record/record_csv.h"
#include "stats/balance_series.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSaveFile>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

StatisticsWindow::StatisticsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(QStringLiteral("Statistics"));
    setAccessibleName(QStringLiteral("Statistics"));
    // Opening it must leave the keyboard with the table; a click moves it here.
    setAttribute(Qt::WA_ShowWithoutActivating);
    buildControls();
    showView(View::ThisRun);
}

StatisticsWindow::~StatisticsWindow()
{
    // The history reads the rows in place, and the rows go before the child widgets do.
    delete historyTable;
    delete sortedHistory;
    delete history;
}

void StatisticsWindow::buildControls()
{
    thisRunButton = new QRadioButton(QStringLiteral("&This run"), this);
    thisRunButton->setObjectName(QStringLiteral("thisRun"));
    allTimeButton = new QRadioButton(QStringLiteral("A&ll time"), this);
    allTimeButton->setObjectName(QStringLiteral("allTime"));
    auto* viewGroup = new QButtonGroup(this);
    viewGroup->addButton(thisRunButton);
    viewGroup->addButton(allTimeButton);
    thisRunButton->setChecked(true);
    connect(thisRunButton, &QRadioButton::toggled, this, [this](bool isOn) {
        showView(isOn ? View::ThisRun : View::AllTime);
    });

    figures = new FiguresView(this);
    chart = new BalanceChart(this);
    fairDeal = new FairDealView(this);

    history = new HistoryModel(rows, this);
    sortedHistory = new QSortFilterProxyModel(this);
    sortedHistory->setSourceModel(history);
    sortedHistory->setSortRole(HistoryModel::sortRole);
    historyTable = new QTableView(this);
    historyTable->setObjectName(QStringLiteral("history"));
    historyTable->setAccessibleName(QStringLiteral("Hand history"));
    historyTable->setModel(sortedHistory);
    historyTable->setItemDelegate(new CardDelegate(historyTable));
    historyTable->setSortingEnabled(true);
    historyTable->sortByColumn(HistoryModel::Number, Qt::DescendingOrder); // newest first
    historyTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    historyTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    historyTable->setTabKeyNavigation(false);
    historyTable->verticalHeader()->hide();
    // Fixed row heights and columns sized when the view changes: a long record scrolls
    // and grows without measuring every row.
    historyTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    historyTable->verticalHeader()->setDefaultSectionSize(historyTable->fontMetrics().height() + 6);
    historyTable->horizontalHeader()->setStretchLastSection(true);
    connect(history, &HistoryModel::rowsInserted, this, [this] {
        if (history->rowCount() == 1)
            historyTable->resizeColumnsToContents();
    });
    exportButton = new QPushButton(QStringLiteral("&Export to CSV\u2026"), this);
    exportButton->setObjectName(QStringLiteral("exportCsv"));
    connect(exportButton, &QPushButton::clicked, this, &StatisticsWindow::onExportClicked);
    auto* historyPage = new QWidget(this);
    auto* historyLayout = new QVBoxLayout(historyPage);
    historyLayout->addWidget(historyTable, 1);
    historyLayout->addWidget(exportButton, 0, Qt::AlignLeft);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("pages"));
    tabs->addTab(figures, QStringLiteral("&Figures"));
    tabs->addTab(chart, QStringLiteral("&Balance chart"));
    tabs->addTab(fairDeal, QStringLiteral("Fair &deal"));
    tabs->addTab(historyPage, QStringLiteral("&History"));

    auto* closeButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(closeButtons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* viewRow = new QHBoxLayout;
    viewRow->addWidget(thisRunButton);
    viewRow->addWidget(allTimeButton);
    viewRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(viewRow);
    layout->addWidget(tabs, 1);
    layout->addWidget(closeButtons);
    resize(660, 560); // beside the 600-pixel table on a 1280-pixel screen
}

void StatisticsWindow::setRows(std::vector<RecordRow> newRows, std::size_t newRunStart)
{
    rows = std::move(newRows);
    // Room for a long session, so that a new hand seldom moves every row.
    rows.reserve(rows.size() + 10'000);
    runStart = std::min(newRunStart, rows.size());
    const std::span<const RecordRow> all(rows);
    allTimeStatistics = computeStatistics(all);
    runStatistics = computeStatistics(all.subspan(runStart));
    showView(shownView);
}

void StatisticsWindow::setExactExpectations(const ExactExpectations& exact)
{
    expectations = exact;
    refreshFigures();
}

const HandStatistics& StatisticsWindow::statistics(View which) const
{
    return which == View::ThisRun ? runStatistics : allTimeStatistics;
}

std::size_t StatisticsWindow::firstShownRow() const
{
    return shownView == View::ThisRun ? runStart : 0;
}

void StatisticsWindow::showView(View which)
{
    shownView = which;
    (which == View::ThisRun ? thisRunButton : allTimeButton)->setChecked(true);
    history->showFrom(firstShownRow());
    historyTable->resizeColumnsToContents();
    chart->setSeries(balanceSeries(std::span<const RecordRow>(rows).subspan(firstShownRow())));
    refreshFigures();
}

void StatisticsWindow::refreshFigures()
{
    const HandStatistics& shown = statistics(shownView);
    figures->showFigures(shown, expectations ? std::optional(expectations->houseEdges) : std::nullopt);
    fairDeal->showCounts(shown, expectations ? std::optional(expectations->categoryProbabilities) : std::nullopt);
}

void StatisticsWindow::addRow(const RecordRow& row)
{
    rows.push_back(row);
    ::addRow(runStatistics, row);
    ::addRow(allTimeStatistics, row);
    chart->addRow(row);
    history->rowAppended();
    refreshFigures();
}

void StatisticsWindow::showBesideTable()
{
    if (!isPlaced)
        placeBesideTable();
    if (isMinimized())
        showNormal();
    show();
    raise();
}

// The first time, to the right of the table where the screen has room, so that the table
// stays in sight; afterwards wherever the player moved it.
void StatisticsWindow::placeBesideTable()
{
    isPlaced = true;
    QWidget* table = parentWidget() ? parentWidget()->window() : nullptr;
    if (!table || !table->screen())
        return;
    const QRect screen = table->screen()->availableGeometry();
    const QRect tableFrame = table->frameGeometry();
    const QSize size = frameGeometry().size();
    const int x = std::max(screen.left(), std::min(tableFrame.right() + 8, screen.right() - size.width()));
    const int y = std::max(screen.top(), std::min(tableFrame.top(), screen.bottom() - size.height()));
    move(x, y);
}

bool StatisticsWindow::exportHistory(const QString& path, QString* error)
{
    std::string text = recordCsvHeader();
    for (const RecordRow& row : history->shownHands())
        text += recordCsvLine(row);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0
        || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void StatisticsWindow::onExportClicked()
{
    const QString suggested = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + (shownView == View::ThisRun ? QStringLiteral("/hands-this-run.csv") : QStringLiteral("/hands.csv"));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export the hand history"), suggested,
                                                      QStringLiteral("CSV files (*.csv)"), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    QString error;
    if (!exportHistory(path, &error))
        QMessageBox::warning(this, QStringLiteral("Export the hand history"),
                             QStringLiteral("The history could not be written to %1: %2").arg(path, error));
}
