// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/statistics_window.h"

#include "platform/background_pool.h"
#include "platform/window_placement.h"
#include "platform/window_zoom.h"
#include "statistics/balance_chart.h"
#include "statistics/band_verdict_text.h"
#include "statistics/card_delegate.h"
#include "statistics/fair_deal_view.h"
#include "statistics/figures_view.h"
#include "statistics/history_model.h"
#include "statistics/text_format.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace {
// The explanation under the figures, written as rich text; buildFiguresPage uses it twice, as the
// label's text and, with its markup stripped, as the label's accessible name.
QString definitions()
{
    return StatisticsWindow::tr(
    "<b>Won</b>: your hand beat a dealer who qualified. <b>Lost</b>: the dealer qualified and had the "
    "better hand, or the same one (a complete tie). A <b>run</b> counts hands in a row won, or lost; "
    "a fold loses the Ante and counts as lost, and a hand where the dealer did not qualify ends both "
    "runs. Shares of <b>hands dealt</b> count every hand; shares of <b>hands played</b> leave the "
    "folded ones out.");
}

// Makes a radio button owned by `parent` and named `name`; placing it in a layout and grouping it
// are left to the caller.
QRadioButton* radio(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}
} // namespace

// Qt::Window makes it a window of its own while the table stays its parent, so it goes when the
// table does. The controls must all exist before showView, which sets a button and refreshes the
// chart, verdict label and figures.
StatisticsWindow::StatisticsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(tr("Statistics"));
    setAccessibleName(tr("Statistics"));
    // Opening it must leave the keyboard with the table; a click moves it here.
    setAttribute(Qt::WA_ShowWithoutActivating);
    buildControls();
    showView(View::ThisRun);
}

// The worker reads through its own connection and reports through a watcher this window owns, so
// the window waits for it before its members go. Disconnecting first keeps a late result from
// reaching a half-destroyed window. Only the reading can be cancelled (summariseRecord checks each
// row); the verdicts have no cancel, so their sum is waited out.
StatisticsWindow::~StatisticsWindow()
{
    // A reading still running has nobody to tell: let it stop at its next row.
    if (reading) {
        reading->disconnect(this);
        reading->cancel();
        reading->waitForFinished();
    }
    if (judging) {
        judging->disconnect(this);
        judging->waitForFinished();
    }
}

// Sets the figures member; the label is focusable and selectable so that a keyboard user can reach
// and read the definitions.
QWidget* StatisticsWindow::buildFiguresPage()
{
    auto* page = new QWidget(this);
    figures = new FiguresView(page);
    auto* explanation = new QLabel(definitions(), page);
    explanation->setObjectName(QStringLiteral("definitions"));
    explanation->setWordWrap(true);
    explanation->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    explanation->setFocusPolicy(Qt::StrongFocus);
    explanation->setAccessibleName(QTextDocumentFragment::fromHtml(definitions()).toPlainText());
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(figures, 1);
    layout->addWidget(explanation);
    return page;
}

// Sets the chart and verdictLabel members. The net result is shown first, matching the chart's
// series choice to the checked button.
QWidget* StatisticsWindow::buildChartPage()
{
    auto* page = new QWidget(this);
    chart = new BalanceChart(page);
    auto* netButton = radio(tr("&Net result (resets left out)"), "showNetResult", page);
    auto* balanceButton = radio(tr("Balan&ce"), "showBalance", page);
    auto* group = new QButtonGroup(page);
    group->addButton(netButton);
    group->addButton(balanceButton);
    netButton->setChecked(true);
    // Only the net button is connected: the group is exclusive, so checking Balance unchecks Net
    // and this fires with false.
    connect(netButton, &QRadioButton::toggled, this, [this](bool isOn) {
        chart->showSeries(isOn ? BalanceChart::Shown::NetResult : BalanceChart::Shown::Balance);
    });
    auto* choice = new QHBoxLayout;
    choice->addWidget(netButton);
    choice->addWidget(balanceButton);
    choice->addStretch(1);
    // Empty here; refreshVerdict fills it whenever the chart or the house edges change.
    verdictLabel = new QLabel(page);
    verdictLabel->setObjectName(QStringLiteral("bandVerdict"));
    verdictLabel->setWordWrap(true);
    verdictLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    verdictLabel->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(choice);
    layout->addWidget(chart, 1);
    layout->addWidget(verdictLabel);
    return page;
}

// Builds the pages through buildFiguresPage and buildChartPage, which set figures, chart and
// verdictLabel, so those exist once this returns.
void StatisticsWindow::buildControls()
{
    thisRunButton = radio(tr("&This run"), "thisRun", this);
    allTimeButton = radio(tr("A&ll time"), "allTime", this);
    auto* viewGroup = new QButtonGroup(this);
    viewGroup->addButton(thisRunButton);
    viewGroup->addButton(allTimeButton);
    thisRunButton->setChecked(true);
    // As with the chart, one handler serves both buttons: checking All time unchecks This run,
    // which fires with false.
    connect(thisRunButton, &QRadioButton::toggled, this, [this](bool isOn) {
        showView(isOn ? View::ThisRun : View::AllTime);
    });
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("recordStatus"));
    busySign = new QProgressBar(this);
    busySign->setObjectName(QStringLiteral("busySign"));
    busySign->setAccessibleName(tr("Reading the record"));
    // A range of 0 to 0 makes the bar move without a value, since the reading reports no progress.
    busySign->setRange(0, 0); // a busy sign, not a measure
    busySign->setMaximumWidth(120);
    busySign->setTextVisible(false);
    busySign->hide();

    fairDeal = new FairDealView(this);
    history = new HistoryModel(this);
    historyTable = new QTableView(this);
    historyTable->setObjectName(QStringLiteral("history"));
    historyTable->setAccessibleName(tr("Hand history"));
    historyTable->setModel(history);
    historyTable->setItemDelegate(new CardDelegate(historyTable));
    historyTable->setSortingEnabled(true);
    historyTable->sortByColumn(HistoryModel::Number, Qt::DescendingOrder); // newest first
    historyTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    historyTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    historyTable->setTabKeyNavigation(false);
    historyTable->verticalHeader()->hide();
    // Fixed row heights and columns sized from the first page: a long record scrolls and
    // grows without measuring every row.
    historyTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    historyTable->verticalHeader()->setDefaultSectionSize(historyTable->fontMetrics().height() + 6);
    historyTable->horizontalHeader()->setStretchLastSection(true);
    // Resizing to contents measures only 50 rows, so a long history does not make it slow.
    historyTable->horizontalHeader()->setResizeContentsPrecision(50);
    // Every column at least as wide as its title, before any hand comes (a title in another
    // language may be longer than the default width).
    for (int column = 0; column < history->columnCount(); ++column)
        historyTable->setColumnWidth(column, std::max(historyTable->columnWidth(column),
                                                      historyTable->horizontalHeader()->sectionSizeHint(column)));
    // Sized to the first page the model fetches into an empty table.
    connect(history, &HistoryModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        // True only when the insert filled an empty model: rows 0 to 99 into an empty table leave
        // 100 rows and resize; a later 100 to 199 does not, so columns stop jumping as rows are
        // fetched.
        if (first == 0 && history->rowCount() == last + 1)
            historyTable->resizeColumnsToContents();
    });
    exportButton = new QPushButton(tr("&Export to CSV\u2026"), this);
    exportButton->setObjectName(QStringLiteral("exportCsv"));
    connect(exportButton, &QPushButton::clicked, this, &StatisticsWindow::onExportClicked);
    auto* historyPage = new QWidget(this);
    auto* historyLayout = new QVBoxLayout(historyPage);
    historyLayout->addWidget(historyTable, 1);
    historyLayout->addWidget(exportButton, 0, Qt::AlignLeft);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("pages"));
    tabs->addTab(buildFiguresPage(), tr("&Figures"));
    tabs->addTab(buildChartPage(), tr("&Balance chart"));
    tabs->addTab(fairDeal, tr("Fair &deal"));
    tabs->addTab(historyPage, tr("&History"));

    auto* closeButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(closeButtons, &QDialogButtonBox::rejected, this, &QWidget::close);
    // The window is a plain widget, not a dialog, so Escape closes it only through this shortcut.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* viewRow = new QHBoxLayout;
    viewRow->addWidget(thisRunButton);
    viewRow->addWidget(allTimeButton);
    viewRow->addStretch(1);
    viewRow->addWidget(statusLabel);
    viewRow->addWidget(busySign);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(viewRow);
    layout->addWidget(tabs, 1);
    layout->addWidget(closeButtons);
    // Beside the 600-pixel table on a 1280-pixel screen, at the table's zoom.
    resize(windowScale().size({660, 560}));
}

// Starts a fresh read of the record at `path`. An old reading and judging are disconnected so
// their results, which belong to the old snapshot, never land; deleteLater rather than waiting
// keeps the UI thread free, and the cancelled reader stops at its next row. The summary and queued
// rows are cleared, so views show empty figures until the first result. An empty path means no
// record: the window says so and starts nothing.
void StatisticsWindow::setRecord(const QString& path, std::int64_t firstId)
{
    if (reading) {
        reading->disconnect(this);
        reading->cancel();
        reading->deleteLater();
        reading = nullptr;
    }
    if (judging) {
        judging->disconnect(this);
        judging->deleteLater(); // its verdicts are of the rows read before
        judging = nullptr;
    }
    isJudgingStale = false;
    recordPath = path;
    firstIdOfThisRun = firstId;
    summary = {};
    rowsWhileReading.clear();
    history->showRecord(path, shownView == View::ThisRun ? firstId : 1);
    if (path.isEmpty()) {
        statusLabel->setText(tr("The hand record is not open."));
        busySign->hide();
        showView(shownView);
        return;
    }
    statusLabel->setText(tr("Reading the record\u2026"));
    busySign->show();
    reading = new QFutureWatcher<RecordSummary>(this);
    connect(reading, &QFutureWatcher<RecordSummary>::resultReadyAt, this,
            [this, watcher = reading](int index) { takeSummary(watcher->resultAt(index)); });
    reading->setFuture(runInBackground(&summariseRecord, path, firstId));
    showView(shownView);
}

// Each result replaces the whole summary. The last one (complete, or a failure) ends the busy
// state and replays the rows queued by addRow while the worker read its snapshot.
void StatisticsWindow::takeSummary(const RecordSummary& result)
{
    summary = result;
    if (!summary.failure.isEmpty() || summary.isComplete) {
        busySign->hide();
        statusLabel->setText(!summary.failure.isEmpty()
                ? tr("The record could not be read: %1").arg(summary.failure)
                : summary.unreadableRows > 0
                ? tr("%n rows of the record cannot be read and are left out.", nullptr, pluralCount(summary.unreadableRows))
                : summary.totalsDisagree
                ? tr("The record's running totals do not match its hands: the figures are worked out "
                     "from the hands.")
                : QString());
        // Set even after a failure, so that addRow applies new rows from here on instead of
        // queueing them for a result that will never come.
        summary.isComplete = true;
        // Rows stored since the snapshot, in order, on top of it.
        std::vector<RecordRow> later;
        later.swap(rowsWhileReading);
        for (const RecordRow& row : later)
            if (row.id > summary.lastId)
                applyRow(row);
        // The worker's verdicts cover only its snapshot, so rows added on top need new ones.
        if (!later.empty())
            judgeLater();
    }
    refreshChart();
    refreshFigures();
    emit figuresReady();
}

// The category probabilities come with the house edges of the default rules, which are merged like
// any later edges.
void StatisticsWindow::setExactExpectations(const ExactExpectations& exact)
{
    dealProbabilities = exact.categoryProbabilities;
    addHouseEdges(exact.houseEdges);
}

// An edge already known for a set of rules is kept and a second one dropped. Both the expected
// return and the verdict text depend on these, so both are refreshed.
void StatisticsWindow::addHouseEdges(const RuleEdges& edges)
{
    for (const auto& [rules, edge] : edges)
        if (!edgesOf(houseEdges, rules))
            houseEdges.emplace_back(rules, edge);
    refreshFigures();
    refreshVerdict();
}

StretchSummary& StatisticsWindow::stretch(View which)
{
    return which == View::ThisRun ? summary.thisRun : summary.allTime;
}

const HandStatistics& StatisticsWindow::statistics(View which) const
{
    return which == View::ThisRun ? summary.thisRun.statistics : summary.allTime.statistics;
}

// shownView is set before the button is checked, so the toggled call that checking can fire
// re-enters with no change and does not reload the history twice.
void StatisticsWindow::showView(View which)
{
    const bool isChanged = which != shownView;
    shownView = which;
    (which == View::ThisRun ? thisRunButton : allTimeButton)->setChecked(true);
    if (isChanged)
        history->showRecord(recordPath, which == View::ThisRun ? firstIdOfThisRun : 1);
    refreshChart();
    refreshFigures();
}

void StatisticsWindow::refreshChart()
{
    const StretchSummary& shown = stretch(shownView);
    chart->setSeries(shown.netSeries, shown.balanceSeries);
    chart->setBand(shown.band.points());
    refreshVerdict();
}

// No record gives no text; a record whose verdict is not yet worked out gives a waiting line. The
// fairness remark is added only when the probabilities are known and the player's counts hold
// enough hands; otherwise looksFair stays empty.
void StatisticsWindow::refreshVerdict()
{
    const StretchSummary& shown = stretch(shownView);
    QString text;
    if (recordPath.isEmpty()) {
        text = QString();
    } else if (!shown.verdict) {
        text = tr("Working out where the result stands\u2026");
    } else {
        std::optional<bool> looksFair;
        if (dealProbabilities) {
            const FairDealCheck player = checkFairDeal(shown.statistics.playerCategories, *dealProbabilities);
            const FairDealCheck dealer = checkFairDeal(shown.statistics.dealerCategories, *dealProbabilities);
            if (player.hasEnoughHands())
                looksFair = player.looksFair() && dealer.looksFair();
        }
        text = bandVerdictText(*shown.verdict, looksFair);
    }
    verdictLabel->setText(text);
    verdictLabel->setAccessibleName(text);
}

QString StatisticsWindow::verdict() const
{
    return verdictLabel->text();
}

// Runs one judging at a time. A request while one runs only marks it stale; the finished handler
// then starts another from the newest figures, so a burst of rows costs at most one extra sum.
void StatisticsWindow::judgeLater()
{
    if (judging) {
        isJudgingStale = true;
        return;
    }
    isJudgingStale = false;
    // What the sum needs, copied: the hands by their terms and the band's end, not its points.
    struct Inputs
    {
        std::vector<odds::SessionPart> parts;
        BandPoint end;
        std::int64_t result = 0;
        std::int64_t decisionsValued = 0;
        double decisionCost = 0.0;
    };
    // The inputs are copied by value into the worker, because the UI thread keeps changing the
    // summary while the sum runs.
    const auto inputsOf = [](const StretchSummary& kept) {
        return Inputs{kept.band.parts(), kept.band.last(), kept.netSeries.empty() ? 0 : kept.netSeries.back().balance,
                      kept.statistics.decisionsValued, kept.statistics.creditsGivenUp};
    };
    const auto judge = [](const Inputs& in) {
        return sessionVerdict(in.parts, in.end, in.result, in.decisionsValued, in.decisionCost);
    };
    judging = new QFutureWatcher<BothVerdicts>(this);
    connect(judging, &QFutureWatcher<BothVerdicts>::finished, this, [this] {
        const BothVerdicts verdicts = judging->result();
        judging->deleteLater();
        judging = nullptr;
        summary.thisRun.verdict = verdicts.thisRun;
        summary.allTime.verdict = verdicts.allTime;
        // Stale verdicts are stored but not shown: the label keeps its text until the rerun
        // reports.
        if (isJudgingStale) {
            judgeLater();
            return;
        }
        refreshVerdict();
        emit verdictReady();
    });
    judging->setFuture(runInBackground([judge, thisRun = inputsOf(summary.thisRun),
                                        allTime = inputsOf(summary.allTime)] {
        return BothVerdicts{judge(thisRun), judge(allTime)};
    }));
}

// Asks for house edges of each set of rules seen in either view and neither known nor already
// asked about; edgesAsked keeps a set from being asked again while its answer is on its way.
void StatisticsWindow::refreshFigures()
{
    // Each hand is measured against the rules it was dealt under; the edges of rules not met
    // before are asked for (the views' sets of rules are all among all time's).
    std::vector<RuleSet> wanted;
    for (const View which : {View::AllTime, View::ThisRun})
        for (const StakesUnderRules& stakes : statistics(which).stakesByRules)
            if (!edgesOf(houseEdges, stakes.rules)
                && std::find(edgesAsked.begin(), edgesAsked.end(), stakes.rules) == edgesAsked.end()) {
                edgesAsked.push_back(stakes.rules);
                wanted.push_back(stakes.rules);
            }
    if (!wanted.empty())
        emit houseEdgesWanted(wanted);
    const HandStatistics& shown = statistics(shownView);
    // The expected return needs the exact probabilities and stays empty until they arrive; the
    // last argument is true only once the runs and charts are in, or when there is no record.
    figures->showFigures(shown, dealProbabilities ? expectedReturn(shown, houseEdges) : std::nullopt,
                         summary.isComplete || recordPath.isEmpty());
    fairDeal->showCounts(shown, dealProbabilities);
}

// Ignored without a record. While a read runs, rows are queued for takeSummary; afterwards a row
// at or below lastId is already counted and only refreshes.
void StatisticsWindow::addRow(const RecordRow& row)
{
    if (recordPath.isEmpty())
        return;
    if (!summary.isComplete) {
        rowsWhileReading.push_back(row);
        return;
    }
    if (row.id > summary.lastId)
        applyRow(row);
    refreshFigures();
    // Every row asks for new verdicts; judgeLater's stale flag folds a quick series of rows into
    // few sums.
    judgeLater();
}

// The new row goes to both stretches, as rows the table adds are newer than this run's first id.
// The chart's own copy of the shown series gets the row too, while the band is replaced from the
// shown stretch; lastId moves so that the same row is not applied twice.
void StatisticsWindow::applyRow(const RecordRow& row)
{
    for (View which : {View::ThisRun, View::AllTime}) {
        StretchSummary& kept = stretch(which);
        ::addRow(kept.statistics, row);
        addChartRow(kept, row);
    }
    // The chart thins its copy of the shown series the same way.
    chart->addRow(row);
    chart->setBand(stretch(shownView).band.points());
    summary.lastId = row.id;
    history->rowAppended(row);
}

void StatisticsWindow::showBesideTable()
{
    ::showBesideTable(*this, isPlaced);
}
