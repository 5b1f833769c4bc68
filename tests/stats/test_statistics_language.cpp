// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "fit/spoken_language.h"
#include "statistics/fair_deal_view.h"
#include "statistics/figures_view.h"
#include "statistics/history_model.h"
#include "statistics/statistics_window.h"
#include "stats/exact_expectations.h"
#include "support/record_file.h"
#include "support/record_script.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {
// Three hands from a balance of 1000, the first a Straight.
std::vector<RecordRow> threeHands()
{
    // The script starts from a balance of 1000, so the first hand's +60 leaves the 1060 that both
    // languages show below.
    RecordScript script(1000);
    script.startUp(1000)
        .play(10, 5, "5s 6h 7d", "9s 9h 2c")  // +60
        .fold(10, 0, "2s 5h 9d", "Ac Kd 3s")  // -10
        .play(10, 10, "Qs 9h 4d", "Ah 7c 2d"); // -30
    return script.rows;
}

ExactExpectations expectations()
{
    ExactExpectations exact;
    // The default rules' first edge, 0.051734, is the figure shown negated as -5.1734% in English
    // and -5,1734 % in German.
    exact.houseEdges = {{RuleSet{}, {0.051734, 0.072760}}};
    // The six counts add up to 22100, the number of three-card hands, so the probabilities sum to
    // 1; their order matches the category rows checked below, Straight Flush down to High Card.
    exact.categoryProbabilities = {48 / 22100.0, 52 / 22100.0, 720 / 22100.0, 1096 / 22100.0,
                                   3744 / 22100.0, 16440 / 22100.0};
    return exact;
}

// What the window shows of the record: the oldest hand's line of the history, the fair-deal
// table's categories, two figures and the tabs.
struct Shown
{
    QString hand, decision, balance, result;
    QStringList categories;
    QString handsDealt, anteExpected, verdict;
    QStringList tabs;
};

// Each call builds a fresh window, so its texts take the language in effect while it is built and
// filled; the two label arguments must be in that same language, since figures are looked up by
// their shown label.
Shown showRecord(const QString& path, const QString& handsDealt, const QString& anteExpected)
{
    StatisticsWindow window;
    window.setRecord(path, 1);
    QElapsedTimer clock;
    clock.start();
    // Polls the event loop in 20 ms slices for up to 20 seconds while the record is read.
    while (window.isReading() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The odds are given only after the reading, as the table's worker would hand them over, so
    // the Ante figure shows a percentage.
    window.setExactExpectations(expectations());
    QAbstractItemModel* history = window.findChild<QTableView*>(QStringLiteral("history"))->model();
    // The history lists the newest hand first, so with three hands the oldest, the Straight, is
    // row 2.
    const int oldest = history->rowCount() - 1;
    const auto cell = [&](int column) { return history->index(oldest, column).data().toString(); };
    // The five empty members are filled from the category table, the figures, the fair-deal view
    // and the tabs below.
    Shown shown{cell(HistoryModel::PlayerHand), cell(HistoryModel::Decision), cell(HistoryModel::Balance),
                cell(HistoryModel::Result), {}, {}, {}, {}, {}};
    auto* counts = window.findChild<QTreeWidget*>(QStringLiteral("categoryCounts"));
    for (int row = 0; row < counts->topLevelItemCount(); ++row)
        shown.categories << counts->topLevelItem(row)->text(0);
    auto* figures = window.findChild<FiguresView*>(QStringLiteral("figures"));
    shown.handsDealt = figures->valueOf(handsDealt);
    shown.anteExpected = figures->valueOf(anteExpected);
    shown.verdict = window.findChild<FairDealView*>(QStringLiteral("fairDeal"))->playerVerdict();
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pages"));
    for (int page = 0; page < pages->count(); ++page)
        shown.tabs << pages->tabText(page);
    return shown;
}

QString storedPlayerHand(const QString& path)
{
    QString name;
    {
        // A separately named connection, so it does not share the default connection the window
        // may use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        if (db.open()) {
            // The lowest id is the first hand written, the Straight, which the German window shows
            // as Straße.
            QSqlQuery query(QStringLiteral("SELECT player_hand FROM hand_record WHERE event = 'hand' ORDER BY id LIMIT 1"),
                            db);
            if (query.next())
                name = query.value(0).toString();
        }
    }
    // Runs after the inner block so the database handle is already gone, as Qt requires before a
    // connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return name;
}
} // namespace

// The Statistics window in German: the record's English hand names shown in German, amounts
// grouped the German way, the record itself untouched; and in English afterwards every text
// as it always was.
class TestStatisticsLanguage : public QObject
{
    Q_OBJECT

private slots:
    void germanWordsOverTheSameRecord()
    {
        QTemporaryDir folder;
        const QString path = writeRecordFile(folder.filePath(QStringLiteral("hand-record.sqlite")), threeHands());
        QVERIFY(!path.isEmpty());
        {
            // The block bounds the German language's lifetime; the English half below relies on it
            // having ended.
            const SpokenLanguage german(QStringLiteral("de"));
            const Shown shown = showRecord(path, QStringLiteral("Ausgeteilte H\u00e4nde"),
                                           QStringLiteral("Ante und Play erwartet, bestes Spiel"));
            QCOMPARE(shown.hand, QStringLiteral("Stra\u00dfe"));
            QCOMPARE(shown.decision, QStringLiteral("Spielen"));
            // German groups thousands with a dot: 1000 + 60 shows as 1.060.
            QCOMPARE(shown.balance, QStringLiteral("1.060"));
            QCOMPARE(shown.result, QStringLiteral("Gewonnen"));
            // Straight Flush and Flush keep their English names in German; only four of the six
            // change.
            QCOMPARE(shown.categories, (QStringList{QStringLiteral("Straight Flush"), QStringLiteral("Drilling"),
                                                    QStringLiteral("Stra\u00dfe"), QStringLiteral("Flush"),
                                                    QStringLiteral("Paar"), QStringLiteral("H\u00f6chste Karte")}));
            QCOMPARE(shown.handsDealt, QStringLiteral("3"));
            // German puts a comma before the decimals and a non-breaking space before the percent
            // sign.
            QCOMPARE(shown.anteExpected, QStringLiteral("-5,1734\u00a0%"));
            // The fair-deal check needs 20 hands; the record holds 3.
            QCOMPARE(shown.verdict, QStringLiteral("Ihre H\u00e4nde: Noch zu wenige H\u00e4nde, um das Geben zu "
                                                   "beurteilen: 3 H\u00e4nde von den 20, die die Pr\u00fcfung braucht."));
            QCOMPARE(shown.tabs, (QStringList{QStringLiteral("&Kennzahlen"), QStringLiteral("&Guthabenkurve"),
                                              QStringLiteral("&Fairness"), QStringLiteral("&Verlauf")}));
        }
        // The record keeps the name the table wrote.
        QCOMPARE(storedPlayerHand(path), QStringLiteral("Straight"));

        // Read after German is gone, over the same unchanged file, so any German text left here
        // would show in these checks.
        const Shown english = showRecord(path, QStringLiteral("Hands dealt"), QStringLiteral("Ante and Play expected, best play"));
        QCOMPARE(english.hand, QStringLiteral("Straight"));
        QCOMPARE(english.decision, QStringLiteral("Play"));
        // English groups with a comma: the same 1060 as above.
        QCOMPARE(english.balance, QStringLiteral("1,060"));
        QCOMPARE(english.result, QStringLiteral("Won"));
        QCOMPARE(english.categories, (QStringList{QStringLiteral("Straight Flush"), QStringLiteral("Three of a Kind"),
                                                  QStringLiteral("Straight"), QStringLiteral("Flush"),
                                                  QStringLiteral("Pair"), QStringLiteral("High Card")}));
        QCOMPARE(english.anteExpected, QStringLiteral("-5.1734%"));
        QCOMPARE(english.verdict, QStringLiteral("Your hands: Too few hands to judge the deal yet: 3 hands of the 20 "
                                                 "the check needs."));
        QCOMPARE(english.tabs, (QStringList{QStringLiteral("&Figures"), QStringLiteral("&Balance chart"),
                                            QStringLiteral("Fair &deal"), QStringLiteral("&History")}));
    }
};

QTEST_MAIN(TestStatisticsLanguage)
#include "test_statistics_language.moc"
