// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/card_text.h"
#include "eval/classify.h"
#include "play/rule_set_text.h"
#include "record/record_csv.h"
#include "record/record_sql.h"
#include "record/record_text.h"
#include "odds/session_band.h"
#include "statistics/balance_chart.h"
#include "stats/best_play_band.h"
#include "statistics/fair_deal_view.h"
#include "statistics/figures_view.h"
#include "statistics/history_model.h"
#include "statistics/statistics_window.h"
#include "statistics/text_format.h"
#include "stats/hand_outcome.h"
#include "support/modal.h"
#include "support/record_file.h"
#include "support/record_script.h"

#include <QAccessible>
#include <QColor>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QProgressBar>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cmath>
#include <map>
#include <span>

Q_DECLARE_METATYPE(RuleSet)

namespace {
// Two runs: three hands and a reset in the first, two hands in the second (this run).
std::vector<RecordRow> twoRuns()
{
    RecordScript script(1000);
    script.startUp(1000)
        .play(10, 5, "5s 6h 7d", "9s 9h 2c")   // +60
        .fold(10, 0, "2s 5h 9d", "Ac Kd 3s")   // -10
        .play(10, 10, "Qs 9h 4d", "Ah 7c 2d")  // -30
        .reset(500)
        .cashOut()
        .startUp(500)
        .play(5, 5, "Js Jh 4c", "9c 9d Ks")    // +15
        .play(5, 0, "Kh 8d 3c", "Ks 8h 3d");   // -10, a complete tie
    return script.rows;
}
std::string cardsOf(const HandSlots& cards)
{
    return shortCardText(cards[0]) + " " + shortCardText(cards[1]) + " " + shortCardText(cards[2]);
}

bool areApart(const HandSlots& a, const HandSlots& b)
{
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            if (a[i] == b[j])
                return false;
    return true;
}

// Played hands for every pair of the dealt categories, the player's and the dealer's: a few
// spread over each category, and for a category against itself a complete tie where there is
// one; then a few folds. Settled by the table's own rules.
// Every pair of categories three times, ties included, and three folds, under the rules and
// with the Ante given.
std::vector<RecordRow> everyShowdown(const RuleSet& rules = {}, int ante = 5)
{
    const Deck& deck = standardDeck();
    std::map<HandCategory, std::vector<HandSlots>> byCategory;
    for (const HandSlots& hand : allThreeCardHands())
        byCategory[evaluateHand(deck, hand)].push_back(hand);
    RecordScript script(100000);
    script.startUp(100000).under(rules);
    for (const auto& [playerCategory, players] : byCategory) {
        for (const auto& [dealerCategory, dealers] : byCategory) {
            for (std::size_t sample = 0; sample < 3; ++sample) {
                const HandSlots& player = players[sample * players.size() / 3];
                const auto apart = std::find_if(dealers.begin() + std::ptrdiff_t(sample * dealers.size() / 3), dealers.end(),
                                                [&](const HandSlots& dealer) { return areApart(player, dealer); });
                if (apart != dealers.end())
                    script.play(ante, 5, cardsOf(player), cardsOf(*apart));
            }
            if (playerCategory != dealerCategory)
                continue;
            for (const HandSlots& player : {players.front(), players.back()}) {
                const auto tie = std::find_if(dealers.begin(), dealers.end(), [&](const HandSlots& dealer) {
                    return areApart(player, dealer) && !playerBeatsDealer(deck, player, playerCategory, dealer, dealerCategory)
                        && !playerBeatsDealer(deck, dealer, dealerCategory, player, playerCategory);
                });
                if (tie != dealers.end())
                    script.play(ante * 2, 0, cardsOf(player), cardsOf(*tie));
            }
        }
    }
    script.fold(ante, 5, "As Ah Ad", "2s 3h 5d").fold(ante, 0, "2s 3h 5d", "As Ah Ad").fold(100, 100, "Qs 6h 4d", "Js 6d 4c");
    return script.rows;
}

// `count` hands played at these stakes, each dealt apart from the last, walking the deck's
// hands from `first`.
void playHands(RecordScript& script, int count, int ante, int pairPlus, std::size_t first = 0)
{
    static const std::vector<HandSlots> hands = allThreeCardHands();
    std::size_t at = first;
    for (int dealt = 0; dealt < count; ++dealt) {
        const HandSlots& player = hands[at % hands.size()];
        std::size_t other = at + 7919;
        while (!areApart(player, hands[other % hands.size()]))
            ++other;
        script.play(ante, pairPlus, cardsOf(player), cardsOf(hands[other % hands.size()]));
        at += 4243;
    }
}

constexpr std::size_t runStart = 6;
constexpr std::int64_t runFirstId = 7; // the second start-up's id in a new file

ExactExpectations someExpectations()
{
    ExactExpectations exact;
    exact.houseEdges = {{RuleSet{}, {0.051734, 0.072760}}};
    exact.categoryProbabilities = {48 / 22100.0, 52 / 22100.0, 720 / 22100.0, 1096 / 22100.0,
                                   3744 / 22100.0, 16440 / 22100.0};
    return exact;
}

// The window reading a real record file, once it has read it.
struct Window
{
    explicit Window(const std::vector<RecordRow>& rows = twoRuns(), std::int64_t firstId = runFirstId)
    {
        Q_ASSERT(folder.isValid());
        path = writeRecordFile(folder.filePath(QStringLiteral("hand-record.sqlite")), rows);
        Q_ASSERT(!path.isEmpty());
        window.setRecord(path, firstId);
        waitForFigures();
        window.setExactExpectations(someExpectations());
    }
    void waitForFigures()
    {
        QElapsedTimer clock;
        clock.start();
        while (window.isReading() && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (window.isReading())
            qFatal("the record was not read");
    }
    template <typename T>
    T* find(const char* name) const
    {
        auto* found = window.findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    // A row stored in the record as the game stores it, then handed to the window.
    void store(RecordRow row)
    {
        SqliteRecordStore store(path);
        if (!store.open().isEmpty() || !store.append(row).isEmpty())
            qFatal("cannot store a row");
        window.addRow(row);
    }
    QString figure(const char* name) const { return find<FiguresView>("figures")->valueOf(QLatin1String(name)); }
    QTableView* history() const { return find<QTableView>("history"); }
    QString historyCell(int row, int column) const
    {
        return history()->model()->index(row, column).data().toString();
    }

    QTemporaryDir folder;
    QString path;
    StatisticsWindow window;
};
} // namespace

class TestStatisticsWindow : public QObject
{
    Q_OBJECT

private slots:
    void views_data()
    {
        QTest::addColumn<bool>("isAllTime");
        QTest::addColumn<QString>("hands");
        QTest::addColumn<QString>("net");
        QTest::addColumn<int>("historyRows");
        QTest::addColumn<QString>("newestResult");
        QTest::addColumn<std::size_t>("chartPoints");
        QTest::addColumn<QString>("verdict");

        QTest::newRow("this run") << false << "2" << "+5" << 2 << "Complete tie (lost)" << std::size_t{4}
                                  << "Your hands: Too few hands to judge the deal yet: 2 hands of the 20 the check needs.";
        QTest::newRow("all time") << true << "5" << "+25" << 5 << "Complete tie (lost)" << std::size_t{9}
                                  << "Your hands: Too few hands to judge the deal yet: 5 hands of the 20 the check needs.";
    }

    void views()
    {
        QFETCH(bool, isAllTime);
        Window w;
        w.find<QRadioButton>(isAllTime ? "allTime" : "thisRun")->click();
        QCOMPARE(w.window.view(), isAllTime ? StatisticsWindow::View::AllTime : StatisticsWindow::View::ThisRun);
        QTEST(w.figure("Hands dealt"), "hands");
        QTEST(w.figure("Net result"), "net");
        QTEST(w.history()->model()->rowCount(), "historyRows");
        QTEST(w.historyCell(0, HistoryModel::Result), "newestResult");
        QTEST(w.find<BalanceChart>("balanceChart")->series().size(), "chartPoints");
        QTEST(w.find<FairDealView>("fairDeal")->playerVerdict(), "verdict");
        QCOMPARE(w.figure("Ante and Play expected, best play"), "-5.1734%");
        QCOMPARE(w.figure("Pair Plus expected"), "-7.2760%");
    }

    void expectationsWaitForTheOdds()
    {
        QTemporaryDir folder;
        StatisticsWindow window;
        window.setRecord(writeRecordFile(folder.filePath(QStringLiteral("record.sqlite")), twoRuns()), runFirstId);
        QTRY_VERIFY(!window.isReading());
        auto* figures = window.findChild<FiguresView*>(QStringLiteral("figures"));
        QCOMPARE(figures->valueOf(QStringLiteral("Pair Plus expected")), "working out\u2026");
        QCOMPARE(figures->valueOf(QStringLiteral("Return per hand")), "+2.50");
        window.setExactExpectations(someExpectations());
        QCOMPARE(figures->valueOf(QStringLiteral("Pair Plus expected")), "-7.2760%");
    }

    // A new row shows at once in both views: figures, the top of the history, the chart.
    void liveUpdate()
    {
        Window w;
        RecordScript more(505);
        more.play(10, 0, "Ah Ad As", "Qh 6c 2s"); // +60 with the bonus
        w.store(more.rows.front());
        QCOMPARE(w.figure("Hands dealt"), "3");
        QCOMPARE(w.figure("Biggest gain in one hand"), "+60");
        QCOMPARE(w.history()->model()->rowCount(), 3);
        QCOMPARE(w.historyCell(0, HistoryModel::Number), "10");
        QCOMPARE(w.historyCell(0, HistoryModel::PlayerHand), "Three of a Kind");
        QCOMPARE(w.find<BalanceChart>("balanceChart")->series().back().balance, 65); // the net result

        w.window.showView(StatisticsWindow::View::AllTime);
        QCOMPARE(w.figure("Hands dealt"), "6");
        QCOMPARE(w.historyCell(0, HistoryModel::Number), "10");
        w.store(RecordScript(565).fold(5, 5, "2s 4d 7c", "Jh 9c 8s").rows.front());
        QCOMPARE(w.figure("Hands dealt"), "7");
        QCOMPARE(w.historyCell(0, HistoryModel::Decision), "Fold");
        QCOMPARE(w.window.statistics(StatisticsWindow::View::ThisRun).handsDealt, std::int64_t{4});

        // A hand the coach valued: folding where Play was better is marked with its cost.
        RecordRow mistaken = RecordScript(555).fold(5, 0, "Qh 6s 4d", "Jh 9c 8s").rows.front();
        mistaken.playValue = -4.6;
        mistaken.foldValue = -5.0;
        w.store(mistaken);
        QCOMPARE(w.historyCell(0, HistoryModel::Decision), "Fold (cost 0.4)");
        QCOMPARE(w.history()->model()->index(0, HistoryModel::Decision).data(Qt::ForegroundRole).value<QColor>(),
                 QColor(176, 0, 0));
        QCOMPARE(w.figure("Decisions that matched the best play"), "0 (0.0% of decisions valued)");
        QCOMPARE(w.figure("Credits given up by the other decisions, in all"), "0.4");
        QCOMPARE(w.figure("Credits given up per other decision, on average"), "0.40");

        // Values that one decimal shows alike: the cost gets a second decimal, not "0.0".
        RecordRow close = RecordScript(554).fold(5, 0, "Qh 6s 4d", "Jh 9c 8s").rows.front();
        close.playValue = -4.96;
        close.foldValue = -5.0;
        w.store(close);
        QCOMPARE(w.historyCell(0, HistoryModel::Decision), "Fold (cost 0.04)");
        // Even values: no mistake, and nothing marked.
        RecordRow even = RecordScript(553).fold(5, 0, "Qh 6s 4d", "Jh 9c 8s").rows.front();
        even.playValue = -5.0;
        even.foldValue = -5.0;
        w.store(even);
        QCOMPARE(w.historyCell(0, HistoryModel::Decision), "Fold");
        QVERIFY(!w.history()->model()->index(0, HistoryModel::Decision).data(Qt::ForegroundRole).isValid());
    }

    // Clicking a header sorts by what the column means: amounts as numbers, hands by strength.
    void sortByColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");

        QTest::newRow("net") << int(HistoryModel::Net) << QStringList{"-30", "-10", "-10", "+15", "+60"};
        QTest::newRow("your hand") << int(HistoryModel::PlayerHand)
                                   << QStringList{"Nine High", "Queen High", "King High", "Pair", "Straight"};
        QTest::newRow("your cards") << int(HistoryModel::PlayerCards)
                                    << QStringList{"Nine High", "Queen High", "King High", "Pair", "Straight"};
        QTest::newRow("hand number, its id in the record")
            << int(HistoryModel::Number) << QStringList{"2", "3", "4", "8", "9"};
    }

    void sortByColumn()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        Window w;
        w.window.showView(StatisticsWindow::View::AllTime);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.find<QTabWidget>("pages")->setCurrentIndex(3);
        QHeaderView* header = w.history()->horizontalHeader();
        const int shownColumn = column == HistoryModel::PlayerCards ? HistoryModel::PlayerHand : column;
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // A click on another column sorts it ascending first; on the sorted one it turns.
            do {
                const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5);
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
            } while (header->sortIndicatorSection() != column || header->sortIndicatorOrder() != order);
            QStringList shown;
            for (int row = 0; row < w.history()->model()->rowCount(); ++row)
                shown << w.historyCell(row, shownColumn);
            QStringList expected = ascending;
            if (order == Qt::DescendingOrder)
                std::reverse(expected.begin(), expected.end());
            QCOMPARE(shown, expected);
        }
    }

    void cardsShowSuitsAndSpeakTheirNames()
    {
        Window w;
        const QModelIndex cards = w.history()->model()->index(1, HistoryModel::PlayerCards); // the pair of Jacks
        QCOMPARE(cards.data().toString(), "J\u2660 J\u2665 4\u2663");
        QCOMPARE(cards.data(Qt::AccessibleTextRole).toString(), "Jack of spades, Jack of hearts, Four of clubs");
        QCOMPARE(cards.data(HistoryModel::cardsRole).toList().size(), 3);
    }

    // The Export button asks where, starting in the documents folder, writes the hands of
    // the view shown, oldest first, in the record's CSV form, numbered as the window numbers
    // them, then says where the file went.
    void exportThroughTheFileDialog()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const QString path = home.filePath(QStringLiteral("hands.csv"));
        Window w;
        w.window.show();
        w.find<QTabWidget>("pages")->setCurrentIndex(3);
        QString folderShown;
        bool opened = false;
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            folderShown = dialog->directory().absolutePath();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        }, &opened);
        QSignalSpy finished(&w.window, &StatisticsWindow::exportFinished);
        w.find<QPushButton>("exportCsv")->click();
        qputenv("HOME", oldHome);
        QVERIFY(opened);
        // No documents folder here: the home folder, never the program's own.
        QCOMPARE(folderShown, QDir(home.path()).absolutePath());
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toString(), QString());
        QCOMPARE(finished[0][1].toLongLong(), qint64{2});
        auto* box = w.window.findChild<QMessageBox*>(QStringLiteral("exportDone"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("2 hands were written to\n%1").arg(QDir::toNativeSeparators(path)));
        box->accept();

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 4); // the header, two hands, and the empty text after the last line end
        QVERIFY(lines[0].startsWith(QStringLiteral("id,time_utc,event,balance_before,balance_after,")));
        // The pair of Jacks with 5 on the Ante and 5 on Pair Plus: +15, its id 8 as in the window.
        QCOMPARE(lines[1], QStringLiteral("8,2026-12-11T14:41:45.000Z,hand,500,515,5,5,5,11s 11h 4c,9c 9d 13s,1,"
                                          "Pair,Pair,1,10,10,10,30,,,ties=lose bonus=beating fold=lost ante=5-4-1 "
                                          "pairplus=40-30-6-3-1 miniroyal=0,"));
        QCOMPARE(lines[2].section(QLatin1Char(','), 0, 2), QStringLiteral("9,2026-12-11T14:42:00.000Z,hand"));
        QCOMPARE(lines[3], QString());
    }

    // The export's lines are written by SQL for speed: they must be tcp-history's lines,
    // quotes, milliseconds and the coach's values included.
    void exportWritesTheRecordsOwnLines()
    {
        std::vector<RecordRow> rows = twoRuns();
        rows[1].playerHand = "Straight, \"odd\"";
        rows[1].timeMs = 1'797'000'000'999;
        rows[2].playValue = 1.0 / 3.0;
        rows[2].foldValue = -10.0;
        Window w(rows);
        w.window.showView(StatisticsWindow::View::AllTime);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("all.csv"));
        QSignalSpy finished(&w.window, &StatisticsWindow::exportFinished);
        w.window.exportHistory(path);
        QTRY_COMPARE(finished.size(), 1);
        w.window.findChild<QMessageBox*>(QStringLiteral("exportDone"))->accept();
        std::string expected = recordCsvHeader();
        for (const RecordRow& row : rows)
            if (row.event == RecordEvent::Hand)
                expected += recordCsvLine(row);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), QString::fromStdString(expected));
    }

    void exportToAnUnwritablePlaceSaysWhy()
    {
        Window w;
        QSignalSpy finished(&w.window, &StatisticsWindow::exportFinished);
        w.window.exportHistory(QStringLiteral("/proc/no-such-folder/hands.csv"));
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(!finished[0][0].toString().isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("/proc/no-such-folder/hands.csv")));
        auto* box = w.window.findChild<QMessageBox*>(QStringLiteral("exportDone"));
        QVERIFY(box && box->text().contains(QStringLiteral("could not be written")));
        box->accept();
    }

    // The window shows at once with a busy sign, and fills in when the worker is done.
    void theWindowShowsAtOnceAndFillsIn()
    {
        QTemporaryDir folder;
        StatisticsWindow window;
        window.setRecord(writeRecordFile(folder.filePath(QStringLiteral("record.sqlite")), twoRuns()), runFirstId);
        window.show();
        QVERIFY(window.isReading());
        QVERIFY(window.findChild<QProgressBar*>(QStringLiteral("busySign"))->isVisibleTo(&window));
        QTRY_VERIFY(!window.isReading());
        QVERIFY(!window.findChild<QProgressBar*>(QStringLiteral("busySign"))->isVisibleTo(&window));
        QCOMPARE(window.statistics(StatisticsWindow::View::AllTime).handsDealt, std::int64_t{5});
    }

    // Totals of fractions group their thousands as the counts do.
    void amountsGroupTheirThousands_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("small") << 0.44 << 1 << "0.4";
        QTest::newRow("three digits") << 999.94 << 1 << "999.9";
        QTest::newRow("rounded up into thousands") << 999.96 << 1 << "1,000.0";
        QTest::newRow("a million") << 862535.94 << 1 << "862,535.9";
        QTest::newRow("negative") << -1234567.5 << 2 << "-1,234,567.50";
        QTest::newRow("negative, three digits") << -123.0 << 0 << "-123";
    }
    void amountsGroupTheirThousands()
    {
        QFETCH(double, amount);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(amountText(amount, decimals), text);
    }

    // The figures the window gets from SQL are the figures worked out row by row.
    void figuresFromTheFileAreThoseOfTheRows()
    {
        std::vector<RecordRow> rows = twoRuns();
        rows[2].playValue = -4.6; // the fold, where Play was better
        rows[2].foldValue = -10.0;
        rows[1].playValue = 3.5;
        rows[1].foldValue = -10.0;
        // The coach asked before three decisions: one kept, two changed (one of them this run).
        rows[2].coachQuestion = DecisionWarning::Kept;
        rows[1].coachQuestion = DecisionWarning::Changed;
        rows[7].coachQuestion = DecisionWarning::Changed;
        Window w(rows);
        for (StatisticsWindow::View view : {StatisticsWindow::View::AllTime, StatisticsWindow::View::ThisRun}) {
            const std::size_t first = view == StatisticsWindow::View::ThisRun ? runStart : 0;
            const HandStatistics expected = computeStatistics(std::span<const RecordRow>(rows).subspan(first));
            const HandStatistics& shown = w.window.statistics(view);
            QCOMPARE((QList<qint64>{shown.handsDealt, shown.played, shown.folded, shown.won, shown.lost,
                                    shown.dealerDidNotQualify, shown.completeTies, shown.net, shown.anteAndPlayNet,
                                    shown.pairPlusNet, shown.anteStaked, shown.playStaked, shown.pairPlusStaked,
                                    shown.pairPlusHands, shown.longestWinningRun, shown.longestLosingRun,
                                    shown.currentWinningRun, shown.currentLosingRun, shown.decisionsValued,
                                    shown.decisionsBest, shown.coachQuestions, shown.coachQuestionsHeeded}),
                     (QList<qint64>{expected.handsDealt, expected.played, expected.folded, expected.won, expected.lost,
                                    expected.dealerDidNotQualify, expected.completeTies, expected.net,
                                    expected.anteAndPlayNet, expected.pairPlusNet, expected.anteStaked,
                                    expected.playStaked, expected.pairPlusStaked, expected.pairPlusHands,
                                    expected.longestWinningRun, expected.longestLosingRun,
                                    expected.currentWinningRun, expected.currentLosingRun,
                                    expected.decisionsValued, expected.decisionsBest, expected.coachQuestions,
                                    expected.coachQuestionsHeeded}));
            QCOMPARE(shown.biggestWin, expected.biggestWin);
            QCOMPARE(shown.creditsGivenUp, expected.creditsGivenUp);
            QCOMPARE(shown.playerCategories, expected.playerCategories);
            QCOMPARE(shown.dealerCategories, expected.dealerCategories);
        }
    }

    // Rows the game never wrote (an editor's, or a tool's) are left out of every figure and of
    // the history, and the window says how many; running totals edited away from the hands
    // give way to the hands, and the window says so.
    void rowsTheGameNeverWroteAreLeftOut_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("said");
        const QString hand = QStringLiteral(
            "INSERT INTO hand_record (time_ms, event, balance_before, balance_after, ante_bet, pair_plus_bet,"
            " play_bet, player_cards, dealer_cards, is_played, player_hand, dealer_hand, dealer_qualified,"
            " ante_returned, play_returned, pair_plus_returned, last_win) VALUES (1, 'hand', 500, %1)");
        QTest::newRow("cards that are no cards, the same card thrice, stakes below 0")
            << QStringList{hand.arg(QStringLiteral("490, 5, 0, 5, 'ZZ ZZ ZZ', '2c 3d 5h', 1, 'Pair', 'Queen High', 1, 10, 10, 0, 20")),
                           hand.arg(QStringLiteral("490, 5, 0, 5, '12h 12h 12h', '2c 3d 5h', 1, 'Three of a Kind', 'Five High', 0, 10, 5, 0, 15")),
                           hand.arg(QStringLiteral("1500, -500, 0, -500, '12h 6s 4d', '2c 3d 5h', 1, 'Queen High', 'Five High', 0, 0, 0, 0, 0"))}
            << QStringLiteral("3 rows of the record cannot be read and are left out.");
        QTest::newRow("running totals that disagree with the hands")
            << QStringList{QStringLiteral("UPDATE hand_totals SET net = net + 1000, hands = hands + 7")}
            << QStringLiteral("The record's running totals do not match its hands: the figures are worked out from the hands.");
    }

    void rowsTheGameNeverWroteAreLeftOut()
    {
        QFETCH(QStringList, edits);
        const std::vector<RecordRow> rows = twoRuns();
        QTemporaryDir folder;
        const QString path = writeRecordFile(folder.filePath(QStringLiteral("hand-record.sqlite")), rows);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("editor"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            for (const QString& edit : edits)
                QVERIFY2(query.exec(edit), qPrintable(query.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("editor"));

        StatisticsWindow window;
        window.setRecord(path, runFirstId);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isReading(), 20000);
        for (StatisticsWindow::View view : {StatisticsWindow::View::AllTime, StatisticsWindow::View::ThisRun}) {
            const std::size_t first = view == StatisticsWindow::View::ThisRun ? runStart : 0;
            const HandStatistics expected = computeStatistics(std::span<const RecordRow>(rows).subspan(first));
            const HandStatistics& shown = window.statistics(view);
            QCOMPARE((QList<qint64>{shown.handsDealt, shown.won, shown.lost, shown.completeTies, shown.net,
                                    shown.anteStaked, shown.longestLosingRun}),
                     (QList<qint64>{expected.handsDealt, expected.won, expected.lost, expected.completeTies,
                                    expected.net, expected.anteStaked, expected.longestLosingRun}));
            QCOMPARE(shown.biggestWin, expected.biggestWin);
            QCOMPARE(shown.playerCategories, expected.playerCategories);
        }
        QTEST(window.findChild<QLabel*>(QStringLiteral("recordStatus"))->text(), "said");
        auto* history = window.findChild<QTableView*>(QStringLiteral("history"))->model();
        while (history->canFetchMore({}))
            history->fetchMore({});
        QCOMPARE(history->rowCount(), 2); // this run's hands of the game, none other
    }

    void theRecordsResultIsTheOutcomeOfTheCards_data()
    {
        QTest::addColumn<RuleSet>("rules");
        QTest::addColumn<int>("ante");
        RuleSet bonusAlwaysTiesLose;
        bonusAlwaysTiesLose.anteBonusPaid = AnteBonusRule::WheneverPlayed;
        RuleSet tiesPushNoBonus;
        tiesPushNoBonus.ties = TieRule::Push;
        tiesPushNoBonus.anteBonus = {0, 0, 0};
        for (const int ante : {5, 0}) {
            QTest::addRow("this table, Ante %d", ante) << RuleSet{} << ante;
            QTest::addRow("casino, Ante %d", ante) << namedRules(NamedRules::Casino) << ante;
            QTest::addRow("bonus whenever played, ties lose, Ante %d", ante) << bonusAlwaysTiesLose << ante;
            QTest::addRow("ties push, no bonus, Ante %d", ante) << tiesPushNoBonus << ante;
        }
    }
    // The record's SQL reads how a hand ended from its stored amounts, or from its cards where
    // an Ante of 0 leaves every amount 0; the figures of a row work it out from the cards. The
    // two agree over every pair of categories, ties included, under every kind of rules.
    void theRecordsResultIsTheOutcomeOfTheCards()
    {
        QFETCH(RuleSet, rules);
        QFETCH(int, ante);
        std::vector<RecordRow> rows = everyShowdown(rules, ante);
        QTemporaryDir folder;
        const QString path = writeRecordFile(folder.filePath(QStringLiteral("hand-record.sqlite")), rows);
        QVERIFY(!path.isEmpty());
        std::map<HandOutcome, int> outcomes;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("results"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("SELECT id, %1 FROM hand_record WHERE %2 ORDER BY id")
                                   .arg(handResultSql(), isHandSql())));
            for (const RecordRow& row : rows) {
                if (row.event != RecordEvent::Hand)
                    continue;
                QVERIFY(query.next());
                QCOMPARE(query.value(0).toLongLong(), row.id);
                const HandOutcome outcome = handOutcome(row);
                ++outcomes[outcome];
                const int expected = outcome == HandOutcome::Folded ? 0
                    : outcome == HandOutcome::DealerDidNotQualify   ? 2
                    : outcome == HandOutcome::Won                   ? 3
                                                                    : 1;
                QVERIFY2(query.value(1).toInt() == expected,
                         qPrintable(QStringLiteral("%1 against %2").arg(QString::fromStdString(cardsText(row.playerCards)),
                                                                      QString::fromStdString(cardsText(row.dealerCards)))));
            }
            QVERIFY(!query.next());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("results"));
        for (const HandOutcome outcome : {HandOutcome::Folded, HandOutcome::Won, HandOutcome::Lost,
                                          HandOutcome::DealerDidNotQualify, HandOutcome::CompleteTie})
            QVERIFY(outcomes[outcome] > 0);
    }

    // Hands dealt under several sets of rules: each view counts the stakes of each set, from
    // the running totals (all time) or the rows (this run) as the figures of the rows give
    // them; the window asks once for the edges it lacks, measures each hand against its own
    // rules and says that the hands were dealt under more than one set. A hand whose rules
    // are none the game writes is left out like any row the game never wrote.
    void eachHandIsMeasuredAgainstItsOwnRules()
    {
        const RuleSet casino = namedRules(NamedRules::Casino);
        RuleSet custom = casino;
        custom.pairPlus = {40, 30, 6, 4, 1};
        RecordScript script(1000);
        script.startUp(1000)
            .play(10, 5, "5s 6h 7d", "9s 9h 2c")
            .under(casino)
            .play(20, 0, "Qs 9h 4d", "Ah 7c 2d")
            .cashOut()
            .startUp(1000)
            .fold(10, 10, "Js Jh 4c", "9c 9d Ks")
            .under(custom)
            .play(5, 5, "Kh 8d 3c", "Ks 8h 3d");
        const std::vector<RecordRow> rows = script.rows;
        QTemporaryDir folder;
        const QString path = writeRecordFile(folder.filePath(QStringLiteral("hand-record.sqlite")), rows);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("editor"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("INSERT INTO hand_record (time_ms, event, balance_before, balance_after,"
                                              " ante_bet, player_cards, dealer_cards, player_hand, dealer_hand, rules)"
                                              " VALUES (1, 'hand', 1000, 995, 5, '2s 5h 9d', '1c 13d 3s', 'Nine High',"
                                              " 'Ace High', 'ties=maybe')")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("editor"));

        StatisticsWindow window;
        QSignalSpy asked(&window, &StatisticsWindow::houseEdgesWanted);
        // This table's edges come with the fair deal's odds; the others are asked for, once.
        window.setExactExpectations(someExpectations());
        window.setRecord(path, 6);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isReading(), 20000);
        const auto stakesText = [](const HandStatistics& s) {
            QStringList text;
            for (const StakesUnderRules& stakes : s.stakesByRules)
                text << QStringLiteral("%1: %2 hands, %3 Ante, %4 Pair Plus")
                            .arg(QString::fromStdString(ruleSetText(stakes.rules)))
                            .arg(stakes.hands).arg(stakes.anteStaked).arg(stakes.pairPlusStaked);
            text.sort();
            return text;
        };
        QCOMPARE(stakesText(window.statistics(StatisticsWindow::View::AllTime)), stakesText(computeStatistics(rows)));
        QCOMPARE(stakesText(window.statistics(StatisticsWindow::View::ThisRun)),
                 stakesText(computeStatistics(std::span<const RecordRow>(rows).subspan(5))));
        QCOMPARE(window.statistics(StatisticsWindow::View::AllTime).stakesByRules.size(), std::size_t{3});

        QCOMPARE(asked.size(), 1);
        std::vector<RuleSet> wanted = asked.front().front().value<std::vector<RuleSet>>();
        QCOMPARE(wanted.size(), std::size_t{2});
        auto* figures = window.findChild<FiguresView*>(QStringLiteral("figures"));
        window.showView(StatisticsWindow::View::AllTime);
        QCOMPARE(figures->valueOf(QStringLiteral("Pair Plus expected")), "working out\u2026");
        window.addHouseEdges({{casino, {0.03373, 0.0728}}, {custom, {0.03373, 0.0232}}});
        QCOMPARE(figures->valueOf(QStringLiteral("Rules of these hands")),
                 "3 sets of rules: each hand is measured against the exact odds of its own");
        // Ante 10 at this table, 20 and 10 under the casino's, 5 under the custom ones.
        QCOMPARE(figures->valueOf(QStringLiteral("Ante and Play expected, best play")),
                 exactPercentText(-(0.051734 * 10 + 0.03373 * 30 + 0.03373 * 5) / 45));
        QCOMPARE(figures->valueOf(QStringLiteral("Expected per hand for these stakes, best play")),
                 creditsPerHandText(-(0.051734 * 10 + 0.03373 * 30 + 0.03373 * 5 + 0.07276 * 5 + 0.0728 * 10 + 0.0232 * 5) / 4));
        window.showView(StatisticsWindow::View::ThisRun);
        QCOMPARE(figures->valueOf(QStringLiteral("Rules of these hands")),
                 "2 sets of rules: each hand is measured against the exact odds of its own");
        QCOMPARE(asked.size(), 1);

        // One set other than this table's is named; this table's alone needs no saying.
        Window casinoOnly(RecordScript(100).startUp(100).under(casino).play(5, 0, "Qs 9h 4d", "Ah 7c 2d").rows, 1);
        QCOMPARE(casinoOnly.figure("Rules of these hands"), "Casino rules");
        Window thisTable;
        QCOMPARE(thisTable.figure("Rules of these hands"), QString());
    }

    // Rules of the casino's kind, with a pay of 1000 to 1: a Pair Plus return too large for a
    // 16-bit amount is read whole, not taken for a row the game never wrote, and a pushed tie
    // ends the runs as it does in the figures of the rows, and is named as pushed.
    void aBigPayAndAPushedTieAreReadAsWritten()
    {
        RuleSet generous = namedRules(NamedRules::Casino);
        generous.pairPlus = {1000, 30, 6, 4, 1};
        const std::vector<RecordRow> rows = RecordScript(1000)
                                                .startUp(1000)
                                                .under(generous)
                                                .fold(5, 0, "2s 4d 7c", "Qh 9c 8s")
                                                .play(5, 0, "Kh 8d 3c", "Ks 8h 3d")
                                                .fold(5, 0, "2s 4d 7c", "Qh 9c 8s")
                                                .play(5, 40, "9h 10h Jh", "2c 5d 8s")
                                                .rows;
        QVERIFY(rows.back().pairPlusReturned > 32767);
        Window w(rows, 1);
        const HandStatistics expected = computeStatistics(rows);
        const HandStatistics& shown = w.window.statistics(StatisticsWindow::View::AllTime);
        QCOMPARE((QList<qint64>{shown.handsDealt, shown.won, shown.lost, shown.completeTies, shown.net,
                                shown.longestLosingRun, shown.longestWinningRun, shown.currentWinningRun}),
                 (QList<qint64>{expected.handsDealt, expected.won, expected.lost, expected.completeTies,
                                expected.net, expected.longestLosingRun, expected.longestWinningRun,
                                expected.currentWinningRun}));
        QCOMPARE(shown.longestLosingRun, std::int64_t{1});
        QCOMPARE(shown.biggestWin, expected.biggestWin);
        QCOMPARE(w.find<QLabel>("recordStatus")->text(), QString());
        QVERIFY(w.figure("Complete ties (pushed)").startsWith(QLatin1Char('1')));
        QCOMPARE(w.figure("Complete ties (lost)"), QString());
    }

    // With no hands there is no axis from 100 to 100, only words.
    void noHandsYet()
    {
        RecordScript script(100);
        script.startUp(100);
        Window w(script.rows, 1);
        auto* chart = w.find<BalanceChart>("balanceChart");
        QCOMPARE(chart->accessibleDescription(), "No hands yet.");
        chart->resize(400, 300);
        QImage picture(chart->size(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        chart->render(&picture);
        // Only text in the middle: no grid line or axis label across the top quarter.
        const int y = picture.height() / 4;
        const QColor background = picture.pixelColor(picture.width() / 2, y);
        for (int x = 10; x < picture.width() - 10; x += 3)
            QCOMPARE(picture.pixelColor(x, y), background);
    }

    // One reset to 10,000 must not flatten every hand: the net result comes first and leaves
    // resets out; the balance is one click away.
    void theNetResultLeavesResetsOut()
    {
        Window w;
        w.window.showView(StatisticsWindow::View::AllTime);
        auto* chart = w.find<BalanceChart>("balanceChart");
        QCOMPARE(chart->shown(), BalanceChart::Shown::NetResult);
        QCOMPARE(chart->series().back().balance, std::int64_t{25});
        w.find<QRadioButton>("showBalance")->click();
        QCOMPARE(chart->series().back().balance, std::int64_t{505});
    }

    // The fair-deal table fills its width: no grey strip after its last column.
    void theFairDealTableFillsItsWidth()
    {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.find<QTabWidget>("pages")->setCurrentIndex(2);
        auto* table = w.find<QTreeWidget>("categoryCounts");
        QTRY_COMPARE(table->header()->length(), table->viewport()->width());
    }

    // Every control a keyboard can reach has a name a screen reader can say, and every page
    // has one.
    void namedForScreenReaders()
    {
        Window w;
        w.window.show();
        auto* pages = w.find<QTabWidget>("pages");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QVERIFY(!pages->tabText(page).isEmpty());
            for (QWidget* widget : w.window.findChildren<QWidget*>()) {
                if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus
                    || !widget->isEnabled() || widget->focusProxy())
                    continue;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(accessible);
                QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                         qPrintable(QStringLiteral("%1 (%2) on page %3 has no name")
                                        .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()))
                                        .arg(page)));
            }
        }
        const QString description = w.find<BalanceChart>("balanceChart")->accessibleDescription();
        QVERIFY2(description.startsWith(
                     "Net result, resets left out, from 0 to +5 over 2 hands; lowest 0, highest 15; 0 resets. "
                     "With the best play at the same stakes the expected net result is "),
                 qPrintable(description));
        QVERIFY2(description.contains("; one standard deviation either side runs from "), qPrintable(description));
        QCOMPARE(w.find<QLabel>("bandVerdict")->accessibleName(), w.window.verdict());
    }

    // Beside the net result, the band the best play gives over the same hands at their own
    // stakes and rules; under it, where the result stands, worked out from the same parts.
    void theBandAndWhereTheResultStands()
    {
        const RuleSet casino = namedRules(NamedRules::Casino);
        RecordScript script(5000);
        script.startUp(5000);
        playHands(script, 25, 10, 5);
        script.under(casino);
        playHands(script, 20, 5, 0, 99);
        Window w(script.rows, 1);
        auto* chart = w.find<BalanceChart>("balanceChart");
        const odds::HandReturn& withPairPlus = BestPlayReturns::shared().of({RuleSet{}, {10, 5}});
        const odds::HandReturn& anteOnly = BestPlayReturns::shared().of({casino, {5, 0}});
        const BandPoint end = chart->bandPoints().back();
        QCOMPARE(end.hands, std::int64_t{45});
        QVERIFY(std::abs(end.mean - (25 * withPairPlus.mean() + 20 * anteOnly.mean())) < 1e-9);
        QVERIFY(std::abs(end.variance - (25 * withPairPlus.variance() + 20 * anteOnly.variance())) < 1e-6);
        QCOMPARE(chart->bandPoints().size(), std::size_t{46}); // from 0 hands on

        const std::int64_t result = chart->series().back().balance;
        QCOMPARE(result, w.window.statistics(StatisticsWindow::View::ThisRun).net);
        const std::vector<odds::SessionPart> parts{{withPairPlus, 25}, {anteOnly, 20}};
        const odds::ResultStanding standing = odds::standingOf(parts, result);
        const double above = standing.above + standing.equal / 2;
        const QString verdict = w.window.verdict();
        QVERIFY2(verdict.startsWith(QStringLiteral("Your result, %1 over 45 hands, is %2 than about %3% of sessions")
                                        .arg(creditsText(result), above >= 0.5 ? "lower" : "higher")
                                        .arg(std::lround(100 * (above >= 0.5 ? above : 1 - above)))),
                 qPrintable(verdict));
        QVERIFY2(verdict.contains("Worked out exactly"), qPrintable(verdict));

        // The balance has no band: resets would leave it nowhere to stand.
        w.find<QRadioButton>("showBalance")->click();
        QVERIFY(!chart->accessibleDescription().contains("best play"));

        // A row the table adds moves the band and, a moment later, the sentence.
        QSignalSpy judged(&w.window, &StatisticsWindow::verdictReady);
        const BandPoint before = chart->bandPoints().back();
        w.store(RecordScript(6000).under(casino).play(10, 5, "As Ks Qs", "2h 7d 9c").rows.front());
        const odds::HandReturn& casinoWithPairPlus = BestPlayReturns::shared().of({casino, {10, 5}});
        QCOMPARE(chart->bandPoints().back().hands, std::int64_t{46});
        QVERIFY(std::abs(chart->bandPoints().back().mean - before.mean - casinoWithPairPlus.mean()) < 1e-9);
        QTRY_VERIFY(!judged.isEmpty() && !w.window.isJudging());
        QVERIFY2(w.window.verdict().contains("over 46 hands"), qPrintable(w.window.verdict()));
    }

    // Few hands are too few to judge; decisions that gave up credits are told apart from the cards.
    void theSentenceTellsDecisionsFromCards()
    {
        Window few;
        QVERIFY2(few.window.verdict().contains("too few hands to judge by"), qPrintable(few.window.verdict()));

        RecordScript script(5000);
        script.startUp(5000);
        playHands(script, 40, 10, 0);
        for (std::size_t row = 1; row < script.rows.size(); row += 4) {
            script.rows[row].playValue = -14.0; // the coach's values: Play gave up 4 on each
            script.rows[row].foldValue = -10.0;
        }
        Window w(script.rows, 1);
        const QString verdict = w.window.verdict();
        QVERIFY2(verdict.contains("your decisions gave up about 40 on average and the cards did the rest"),
                 qPrintable(verdict));
    }

    // The access keys switch views and pages; Tab reaches the figures, the chart, the
    // history and the Export button.
    void keyboardReachesEverything()
    {
        Window w;
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        auto* pages = w.find<QTabWidget>("pages");

        // An access key presses its button as a short animated click.
        QTest::keyClick(&w.window, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(w.window.view(), StatisticsWindow::View::AllTime);
        QTest::keyClick(&w.window, Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(w.window.view(), StatisticsWindow::View::ThisRun);

        const QList<QPair<Qt::Key, const char*>> pageKeys{
            {Qt::Key_B, "balanceChart"}, {Qt::Key_D, "fairDeal"}, {Qt::Key_H, "history"}, {Qt::Key_F, "figures"}};
        for (const auto& [key, reached] : pageKeys) {
            QTest::keyClick(&w.window, key, Qt::AltModifier);
            QVERIFY(pages->currentWidget()->isAncestorOf(w.window.findChild<QWidget*>(QLatin1String(reached)))
                    || pages->currentWidget()->objectName() == QLatin1String(reached));
        }

        pages->setCurrentIndex(3);
        QStringList reached;
        w.find<QRadioButton>("thisRun")->setFocus();
        for (int press = 0; press < 8; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QVERIFY2(reached.contains(QStringLiteral("history")), qPrintable(reached.join(QLatin1Char(' '))));
        QVERIFY2(reached.contains(QStringLiteral("exportCsv")), qPrintable(reached.join(QLatin1Char(' '))));

        QTest::keyClick(&w.window, Qt::Key_Escape);
        QVERIFY(!w.window.isVisible());
    }
};

QTEST_MAIN(TestStatisticsWindow)
#include "test_statistics_window.moc"
