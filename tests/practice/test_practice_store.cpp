// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/decision_values.h"
#include "practice/practice_store.h"
#include "record/record_sql.h"
#include "record/sqlite_record_store.h"
#include "statistics/record_reader.h"
#include "stats/decision_cost.h"
#include "support/card_notation.h"
#include "support/record_script.h"


#include <QFuture>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

namespace {
// A hand the way the table records it, with the coach's values of Play and Fold.
RecordRow valuedHand(const odds::DecisionTable& table, RecordScript& script, int ante, int pairPlus,
                     const std::string& cards, bool isPlayed)
{
    script.hand(ante, pairPlus, cards, "Jc Td 8s", isPlayed);
    RecordRow row = script.rows.back();
    const odds::DecisionValues values = table.values(RuleSet{}, notation::hand(cards), {ante, pairPlus});
    row.playValue = values.play();
    row.foldValue = values.fold();
    return row;
}

double costOf(const odds::DecisionTable& table, int ante, int pairPlus, const std::string& cards, bool isPlayed)
{
    return table.values(RuleSet{}, notation::hand(cards), {ante, pairPlus}).cost(isPlayed);
}

// Runs statements on the file through a connection of the test's own.
bool runOn(const QString& path, const QStringList& statements)
{
    bool isDone = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        isDone = db.open();
        QSqlQuery query(db);
        for (const QString& statement : statements)
            isDone = isDone && query.exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return isDone;
}

// Values as the record keeps them around an even hand, a hair apart (1e-12, 1e-9 and a bit
// over), exactly equal, and far apart; every pair of them, played and folded, and hands
// without values. The record's ids follow the order of the rows.
std::vector<RecordRow> nearEvenHands()
{
    const double even = -1.0 - 1.0 / 3.0; // a fraction that doubles do not hold exactly
    const std::vector<std::optional<double>> values = {
        even, even + 1e-12, even - 1e-12, even + 1e-9, even - 1e-9, even + 3e-9, even - 3e-9,
        -5.0, 0.25, std::nullopt};
    RecordScript script(1000);
    script.startUp(1000);
    for (const std::optional<double>& play : values) {
        for (const std::optional<double>& fold : values) {
            for (const bool isPlayed : {true, false}) {
                script.hand(10, 5, "Qh 6s 4d", "Jc Td 8s", isPlayed);
                script.rows.back().playValue = play;
                script.rows.back().foldValue = fold;
            }
        }
    }
    script.reset(500).cashOut();
    return script.rows;
}

// Writes rows to a new record file; an empty answer when every row went in.
QString writeRecord(const QString& path, std::vector<RecordRow>& rows)
{
    SqliteRecordStore record(path);
    QString failure = record.open();
    for (RecordRow& row : rows)
        failure += failure.isEmpty() ? record.append(row) : QString();
    return failure;
}

const QString versionTwoTable = QStringLiteral(
    "CREATE TABLE hand_record (id INTEGER PRIMARY KEY AUTOINCREMENT, time_ms INTEGER NOT NULL,"
    " event TEXT NOT NULL, balance_before INTEGER NOT NULL, balance_after INTEGER NOT NULL,"
    " ante_bet INTEGER NOT NULL DEFAULT 0, pair_plus_bet INTEGER NOT NULL DEFAULT 0,"
    " play_bet INTEGER NOT NULL DEFAULT 0, player_cards TEXT NOT NULL DEFAULT '',"
    " dealer_cards TEXT NOT NULL DEFAULT '', is_played INTEGER NOT NULL DEFAULT 0,"
    " player_hand TEXT NOT NULL DEFAULT '', dealer_hand TEXT NOT NULL DEFAULT '',"
    " dealer_qualified INTEGER NOT NULL DEFAULT 0, ante_returned INTEGER NOT NULL DEFAULT 0,"
    " play_returned INTEGER NOT NULL DEFAULT 0, pair_plus_returned INTEGER NOT NULL DEFAULT 0,"
    " last_win INTEGER NOT NULL DEFAULT 0, play_value REAL, fold_value REAL)");
} // namespace

class TestPracticeStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        path = folder->filePath(QStringLiteral("hand-record.sqlite"));
    }

    // A record with known mistakes among right decisions, even calls, rows without values and
    // other events: exactly the mistakes come back, the costliest first.
    void myMistakesAreTheWrongDecisionsCostliestFirst()
    {
        const Deck& deck = standardDeck();
        const odds::DecisionTable table(deck);
        SqliteRecordStore record(path);
        QCOMPARE(record.open(), QString());
        RecordScript script(1000);
        script.startUp(1000);
        RecordRow startUp = script.rows.back();
        QCOMPARE(record.append(startUp), QString());
        struct Hand
        {
            int ante, pairPlus;
            std::string cards;
            bool isPlayed;
            bool isMistake;
        };
        const std::vector<Hand> hands = {
            {10, 0, "Qh 6s 4d", false, true},   // the weakest hand worth playing, folded
            {10, 0, "Qh 6s 3d", true, true},    // the strongest not worth it, played
            {25, 5, "9s 9h 2d", false, true},   // a pair folded: the costliest
            {10, 0, "Ah Kd 7c", true, false},   // right
            {10, 0, "7h 4d 2c", false, false},  // right
            {0, 5, "7h 4d 2c", false, false},   // Play and Fold alike: folding is as good
            {5, 5, "Kh Qh Jh", true, false},    // right
        };
        std::vector<std::int64_t> mistakeIds;
        for (const Hand& hand : hands) {
            RecordRow row = valuedHand(table, script, hand.ante, hand.pairPlus, hand.cards, hand.isPlayed);
            QCOMPARE(record.append(row), QString());
            if (hand.isMistake)
                mistakeIds.push_back(row.id);
        }
        script.fold(10, 0, "Kh 4s 2d", "Jc Td 8s"); // a mistake, but the coach never valued it
        RecordRow unvalued = script.rows.back();
        QCOMPARE(record.append(unvalued), QString());
        script.cashOut();
        QCOMPARE(record.append(script.rows.back()), QString());

        PracticeStore store(path);
        QCOMPARE(store.open(), QString());
        std::vector<RecordedMistake> mistakes;
        QCOMPARE(store.readMistakes(mistakes, 100), QString());
        QCOMPARE(mistakes.size(), std::size_t{3});
        QCOMPARE(mistakes[0].id, mistakeIds[2]);
        QCOMPARE(mistakes[1].id, mistakeIds[1]);
        QCOMPARE(mistakes[2].id, mistakeIds[0]);
        QCOMPARE(mistakes[0].drill.cards, notation::hand("9s 9h 2d"));
        QCOMPARE(mistakes[0].drill.stakes.ante, 25);
        QCOMPARE(mistakes[0].drill.stakes.pairPlus, 5);
        QVERIFY(!mistakes[0].isPlayed);
        QVERIFY(mistakes[1].isPlayed);
        QCOMPARE(mistakes[0].cost, costOf(table, 25, 5, "9s 9h 2d", false));
        QCOMPARE(mistakes[1].cost, costOf(table, 10, 0, "Qh 6s 3d", true));
        QCOMPARE(mistakes[2].cost, costOf(table, 10, 0, "Qh 6s 4d", false));

        QCOMPARE(store.readMistakes(mistakes, 1), QString());
        QCOMPARE(mistakes.size(), std::size_t{1});
        QCOMPARE(mistakes[0].id, mistakeIds[2]);
    }

    void aRecordWithoutMistakesGivesNone()
    {
        SqliteRecordStore record(path);
        QCOMPARE(record.open(), QString());
        PracticeStore store(path);
        QCOMPARE(store.open(), QString());
        std::vector<RecordedMistake> mistakes{RecordedMistake{}};
        QCOMPARE(store.readMistakes(mistakes, 100), QString());
        QVERIFY(mistakes.empty());
    }

    // Sessions go into their own table; the hands and their chain are not touched.
    void sessionsAreKeptBesideTheHands()
    {
        SqliteRecordStore record(path);
        QCOMPARE(record.open(), QString());
        RecordScript script(1000);
        script.startUp(1000);
        QCOMPARE(record.append(script.rows.back()), QString());
        PracticeStore store(path);
        QCOMPARE(store.open(), QString());
        PracticeSession session;
        session.startedMs = 1000;
        session.endedMs = 2000;
        session.score = {3, 2, 0.4};
        QCOMPARE(store.save(session), QString());
        QVERIFY(session.id > 0);
        session.score = {4, 2, 0.9};
        session.endedMs = 3000;
        QCOMPARE(store.save(session), QString());
        PracticeSession second;
        second.score = {1, 1, 0.0};
        QCOMPARE(store.save(second), QString());

        std::vector<PracticeSession> sessions;
        QCOMPARE(store.readSessions(sessions), QString());
        QCOMPARE(sessions.size(), std::size_t{2});
        QCOMPARE(sessions[0].id, session.id);
        QCOMPARE(sessions[0].startedMs, 1000);
        QCOMPARE(sessions[0].endedMs, 3000);
        QCOMPARE(sessions[0].score.drills, 4);
        QCOMPARE(sessions[0].score.right, 2);
        QCOMPARE(sessions[0].score.givenUp, 0.9);
        QCOMPARE(sessions[1].score.drills, 1);
        QCOMPARE(record.readAll().size(), std::size_t{1});
    }

    // A file of the previous version gets the practice table when the game opens it, its
    // hands kept; until then practice leaves it alone.
    void aVersionTwoRecordIsUpgraded()
    {
        QVERIFY(runOn(path, {versionTwoTable,
                             QStringLiteral("INSERT INTO hand_record (time_ms, event, balance_before, balance_after,"
                                            " ante_bet, player_cards, dealer_cards, is_played, play_value, fold_value)"
                                            " VALUES (6, 'hand', 100, 95, 5, '12h 6s 4d', '2c 3d 5h', 0, -4.8, -5)"),
                             QStringLiteral("PRAGMA user_version = 2")}));
        {
            PracticeStore early(path);
            QVERIFY(early.open().contains(QStringLiteral("schema 2")));
            std::vector<RecordedMistake> mistakes;
            QVERIFY(!early.readMistakes(mistakes, 10).isEmpty());
        }
        SqliteRecordStore record(path);
        QCOMPARE(record.open(), QString());
        QCOMPARE(record.readAll().size(), std::size_t{1});
        PracticeStore store(path);
        QCOMPARE(store.open(), QString());
        std::vector<RecordedMistake> mistakes;
        QCOMPARE(store.readMistakes(mistakes, 10), QString());
        QCOMPARE(mistakes.size(), std::size_t{1});
        QCOMPARE(mistakes[0].drill.cards, notation::hand("Qh 6s 4d"));
        PracticeSession session;
        session.score = {1, 0, 0.2};
        QCOMPARE(store.save(session), QString());
    }

    // A file of schema 2 that already holds a practice table is upgraded all the same, its
    // sessions kept; it is not refused at every start.
    void aVersionTwoRecordWithAPracticeTableIsUpgraded()
    {
        QVERIFY(runOn(path, {versionTwoTable,
                             QStringLiteral("CREATE TABLE practice_session (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                            " started_ms INTEGER NOT NULL, ended_ms INTEGER NOT NULL,"
                                            " drills INTEGER NOT NULL, right_answers INTEGER NOT NULL,"
                                            " credits_given_up REAL NOT NULL)"),
                             QStringLiteral("INSERT INTO practice_session (started_ms, ended_ms, drills,"
                                            " right_answers, credits_given_up) VALUES (1, 2, 5, 4, 0.5)"),
                             QStringLiteral("PRAGMA user_version = 2")}));
        {
            SqliteRecordStore record(path);
            QCOMPARE(record.open(), QString());
        }
        SqliteRecordStore again(path);
        QCOMPARE(again.open(), QString());
        PracticeStore store(path);
        QCOMPARE(store.open(), QString());
        std::vector<PracticeSession> sessions;
        QCOMPARE(store.readSessions(sessions), QString());
        QCOMPARE(sessions.size(), std::size_t{1});
        QCOMPARE(sessions[0].score.right, 4);
    }

    // Sessions the game never wrote (edited rows) are left out of what Practice charts.
    void impossibleSessionsAreLeftOut()
    {
        {
            SqliteRecordStore record(path);
            QCOMPARE(record.open(), QString());
        }
        QVERIFY(runOn(path, {QStringLiteral("INSERT INTO practice_session (started_ms, ended_ms, drills,"
                                            " right_answers, credits_given_up) VALUES"
                                            " (1, 2, 4, 3, 0.5), (3, 4, 4, 9, 0), (5, 6, -2, -3, 0),"
                                            " (7, 8, 3, -1, 0), (9, 10, 0, 0, 0)")}));
        PracticeStore store(path);
        QCOMPARE(store.open(), QString());
        std::vector<PracticeSession> sessions;
        QCOMPARE(store.readSessions(sessions), QString());
        QCOMPARE(sessions.size(), std::size_t{2});
        QCOMPARE(sessions[0].score.right, 3);
        QCOMPARE(sessions[1].score.drills, 0);
    }

    // The record's SQL counts what a decision gave up just as the game does, for every pair of
    // values a hair apart and far apart, and for hands without values.
    void theRecordsCostIsTheGamesCostInEveryCase()
    {
        std::vector<RecordRow> rows = nearEvenHands();
        QCOMPARE(writeRecord(path, rows), QString());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cost"));
        {
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("SELECT id, %1 FROM hand_record ORDER BY id").arg(decisionCostSql())));
            std::size_t compared = 0;
            for (const RecordRow& row : rows) {
                QVERIFY(query.next());
                QCOMPARE(query.value(0).toLongLong(), row.id);
                const std::optional<double> expected = decisionCost(row);
                const QString which = QStringLiteral("row %1: Play %2, Fold %3, %4")
                                          .arg(row.id)
                                          .arg(row.playValue.value_or(NAN), 0, 'g', 17)
                                          .arg(row.foldValue.value_or(NAN), 0, 'g', 17)
                                          .arg(row.isPlayed ? QStringLiteral("played") : QStringLiteral("folded"));
                QVERIFY2(query.value(1).isNull() == !expected, qPrintable(which));
                if (expected) {
                    // Exactly equal: SQLite does the same double arithmetic.
                    QVERIFY2(query.value(1).toDouble() == *expected, qPrintable(which));
                    compared += *expected > 0.0 ? 1 : 0;
                }
            }
            QVERIFY(compared > 0);
            db.close();
        }
        db = {};
        QSqlDatabase::removeDatabase(QStringLiteral("cost"));
    }

    // Practice drills exactly the hands the Statistics window counts as mistakes, on a record
    // whose values are a hair apart, and both say they gave up the same credits.
    void practiceAndStatisticsAgreeOnMistakes()
    {
        std::vector<RecordRow> rows = nearEvenHands();
        QCOMPARE(writeRecord(path, rows), QString());
        std::vector<std::int64_t> expectedIds;
        double expectedGivenUp = 0.0;
        for (const RecordRow& row : rows) {
            if (const std::optional<double> cost = decisionCost(row); cost && *cost > 0.0) {
                expectedIds.push_back(row.id);
                expectedGivenUp += *cost;
            }
        }
        // A hair's difference (1e-12) is a tie, 3e-9 a choice; at 1e-9 itself the rounding of
        // the doubles decides, the same way for both.
        for (const RecordRow& row : rows) {
            if (!row.playValue || !row.foldValue)
                continue;
            const double gap = std::abs(*row.playValue - *row.foldValue);
            const bool isWorse = row.isPlayed ? *row.playValue < *row.foldValue : *row.foldValue < *row.playValue;
            const bool isMistake = std::find(expectedIds.begin(), expectedIds.end(), row.id) != expectedIds.end();
            if (gap < 1e-10)
                QVERIFY(!isMistake);
            else if (gap > 2.5e-9)
                QCOMPARE(isMistake, isWorse);
        }

        PracticeStore store(path);
        QCOMPARE(store.open(), QString());
        std::vector<RecordedMistake> mistakes;
        QCOMPARE(store.readMistakes(mistakes, 10000), QString());
        std::vector<std::int64_t> practiceIds;
        double practiceGivenUp = 0.0;
        for (const RecordedMistake& mistake : mistakes) {
            practiceIds.push_back(mistake.id);
            practiceGivenUp += mistake.cost;
        }
        std::sort(practiceIds.begin(), practiceIds.end());
        QCOMPARE(practiceIds, expectedIds);

        QPromise<RecordSummary> reading;
        reading.start();
        summariseRecord(reading, path, 1);
        reading.finish();
        const RecordSummary summary = reading.future().results().constLast();
        QCOMPARE(summary.failure, QString());
        for (const HandStatistics& figures : {summary.allTime.statistics, summary.thisRun.statistics}) {
            QCOMPARE(figures.decisionsValued - figures.decisionsBest, std::int64_t(expectedIds.size()));
            QVERIFY(std::abs(figures.creditsGivenUp - expectedGivenUp) < 1e-9);
        }
        QVERIFY(std::abs(practiceGivenUp - expectedGivenUp) < 1e-9);
    }

    void noRecordFileIsSaidAndNotMade()
    {
        PracticeStore store(path);
        QCOMPARE(store.open(), QStringLiteral("there is no hand record yet"));
        QVERIFY(!QFile::exists(path));
        PracticeSession session;
        QVERIFY(!store.save(session).isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> folder;
    QString path;
};

QTEST_GUILESS_MAIN(TestPracticeStore)
#include "test_practice_store.moc"
