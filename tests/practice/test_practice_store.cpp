// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/decision_values.h"
#include "practice/practice_store.h"
#include "record/sqlite_record_store.h"
#include "support/card_notation.h"
#include "support/record_script.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A hand the way the table records it, with the coach's values of Play and Fold.
RecordRow valuedHand(const odds::DecisionTable& table, RecordScript& script, int ante, int pairPlus,
                     const std::string& cards, bool isPlayed)
{
    script.hand(ante, pairPlus, cards, "Jc Td 8s", isPlayed);
    RecordRow row = script.rows.back();
    const odds::DecisionValues values = table.values(notation::hand(cards), {ante, pairPlus});
    row.playValue = values.play();
    row.foldValue = values.fold();
    return row;
}

double costOf(const odds::DecisionTable& table, int ante, int pairPlus, const std::string& cards, bool isPlayed)
{
    return table.values(notation::hand(cards), {ante, pairPlus}).cost(isPlayed);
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
        QCOMPARE(SqliteRecordStore::schemaVersion, 4);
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
