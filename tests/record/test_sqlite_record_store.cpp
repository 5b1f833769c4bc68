// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/sqlite_record_store.h"
#include "record/record_sql.h"
#include "record/sqlite_schema.h"
#include "play/rule_set_text.h"
#include "sample_rows.h"
#include "support/small_disk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <sqlite3.h>

#include <unistd.h>

using recordRows::balanceEvent;

namespace {
// A plain SQLite connection of the test's own, to prepare files and look inside them.
class RawFile
{
public:
    // Every RawFile uses the connection name raw, so tests close one, by ending its block, before
    // opening another.
    explicit RawFile(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
    }
    // Removing the connection on destruction frees the name for the next RawFile. Each query is
    // local to its method, so none is still alive here.
    ~RawFile() { QSqlDatabase::removeDatabase(name); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    bool exec(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(name));
        return query.exec(statement);
    }
    QVariant value(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(name));
        // Gives the first column of the first row, or a null QVariant when the statement fails or
        // returns nothing.
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }
    QStringList rows(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(name));
        QStringList lines;
        // A failure becomes a single line naming the statement, so a comparison against it shows
        // the failing SQL instead of an empty list.
        if (!query.exec(statement))
            return {QStringLiteral("failed: %1").arg(statement)};
        while (query.next()) {
            QStringList fields;
            for (int column = 0; column < query.record().count(); ++column)
                fields << query.value(column).toString();
            lines << fields.join(u',');
        }
        return lines;
    }

private:
    QString name = QStringLiteral("raw");
};

// A hand_record table as a version 1 file holds it: no play or fold values, no rules and no coach
// question columns.
const QString versionOneTable = QStringLiteral(
    "CREATE TABLE hand_record (id INTEGER PRIMARY KEY AUTOINCREMENT, time_ms INTEGER NOT NULL,"
    " event TEXT NOT NULL, balance_before INTEGER NOT NULL, balance_after INTEGER NOT NULL,"
    " ante_bet INTEGER NOT NULL DEFAULT 0, pair_plus_bet INTEGER NOT NULL DEFAULT 0,"
    " play_bet INTEGER NOT NULL DEFAULT 0, player_cards TEXT NOT NULL DEFAULT '',"
    " dealer_cards TEXT NOT NULL DEFAULT '', is_played INTEGER NOT NULL DEFAULT 0,"
    " player_hand TEXT NOT NULL DEFAULT '', dealer_hand TEXT NOT NULL DEFAULT '',"
    " dealer_qualified INTEGER NOT NULL DEFAULT 0, ante_returned INTEGER NOT NULL DEFAULT 0,"
    " play_returned INTEGER NOT NULL DEFAULT 0, pair_plus_returned INTEGER NOT NULL DEFAULT 0,"
    " last_win INTEGER NOT NULL DEFAULT 0)");

// Every row a query gives, a line each, for a comparison that shows what differs.
QString tableText(RawFile& raw, const QString& statement)
{
    return raw.rows(statement).join(u'\n');
}

// The running totals as summing the hand rows gives them, in the order of the totals' key.
QString totalsOfTheRows(RawFile& raw)
{
    // Builds one GROUP BY query from the store's own result, strength and sum expressions. It
    // groups by result, player strength, dealer strength and rules, so it can be compared row for
    // row with hand_totals.
    QStringList sums;
    for (const HandSum& sum : handSums())
        sums << sum.aggregate;
    const QString byKey = QStringLiteral("%1, %2, %3, rules, %4")
                              .arg(handResultSql(), handStrengthSql(QStringLiteral("player_hand")),
                                   handStrengthSql(QStringLiteral("dealer_hand")), sums.join(u','));
    // Only rows with the hand event are summed. Resets, start-ups and unknown events stay out, as
    // they do in the totals.
    return tableText(raw, QStringLiteral("SELECT %1 FROM hand_record WHERE event = 'hand' GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4")
                              .arg(byKey));
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failure inside this helper is recorded, but it returns only from the helper. The calling
    // test keeps running.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QDateTime fixedNow()
{
    // Handed to the store as its clock, so the name of a moved-aside file is known in advance.
    return QDateTime(QDate(2026, 12, 13), QTime(11, 30, 5));
}
} // namespace

// The record's SQLite file itself: what goes in comes out, old files are upgraded, damaged
// ones moved aside, and a file in use or out of reach gives a reason instead of a crash.
class TestSqliteRecordStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets a new empty folder. The old one is deleted when its unique_ptr is
        // replaced.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        // The data folder does not exist yet, so every open here must create it first.
        path = folder->filePath(QStringLiteral("data/hand-record.sqlite"));
    }

    void rowsComeBackAsTheyWentIn()
    {
        // Between them, the rows fill every field: a qualifying dealer, both decision values, both
        // coach answers, and a balance at each end of the 32-bit range.
        RecordRow played = recordRows::playedHand(100, 5, 5, 20, 10, 0);
        played.dealerQualified = true;
        played.playValue = -4.125;
        played.foldValue = -10.0;
        played.coachQuestion = DecisionWarning::Kept;
        RecordRow folded = recordRows::foldedHand(105, 100, 100);
        folded.playerCards = recordRows::cards("As Ks Qs");
        folded.playerHand = "Straight Flush";
        folded.coachQuestion = DecisionWarning::Changed;
        std::vector<RecordRow> rows = {balanceEvent(RecordEvent::StartUp, 100, 100), played, folded,
                                       balanceEvent(RecordEvent::Reset, -95, 2147483647),
                                       balanceEvent(RecordEvent::CashOut, -2147483647 - 1, -2147483647 - 1),
                                       balanceEvent(RecordEvent::StartUpFallback, 1000, 1000)};
        {
            SqliteRecordStore store(path);
            QCOMPARE(store.open(), QString());
            // An empty record hands out id 1 first.
            QCOMPARE(store.nextId(), std::int64_t{1});
            for (RecordRow& row : rows) {
                QCOMPARE(store.append(row), QString());
                // append writes the stored id back into the row, which lets the comparison after
                // reopening include ids.
                QVERIFY(row.id > 0);
            }
            // After the appends, the next id is one past the last id stored.
            QCOMPARE(store.nextId(), rows.back().id + 1);
        }
        // The first store was destroyed at the end of its block, so this reads from a new
        // connection rather than from a cache.
        SqliteRecordStore reopened(path);
        QCOMPARE(reopened.open(), QString());
        const std::vector<RecordRow> stored = reopened.readAll();
        QCOMPARE(stored.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(recordRows::differences(stored[i], rows[i]), QString());
    }

    void theFileIsInWalModeAtTheCurrentVersion()
    {
        SqliteRecordStore store(path);
        QCOMPARE(store.open(), QString());
        RawFile raw(path);
        // The journal mode is read through a separate connection, which shows it is stored in the
        // file and not just set on the store's own connection.
        QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), SqliteRecordStore::schemaVersion);
    }

    void olderFilesAreUpgradedKeepingTheirRows_data()
    {
        QTest::addColumn<QStringList>("preparation");
        QTest::addColumn<int>("rowsKept");
        // A zero-byte file, which SQLite opens as an empty database at version 0.
        QTest::newRow("empty file") << QStringList{} << 0;
        // A version 0 file may hold tables of its own. The check at the end confirms the notes row
        // is still there after the upgrade.
        QTest::newRow("version 0 holding another table")
            << QStringList{QStringLiteral("CREATE TABLE notes (text TEXT)"),
                           QStringLiteral("INSERT INTO notes VALUES ('mine')")}
            << 0;
        // Card 1s is the ace, so the old row should read back as As 2s 3s.
        QTest::newRow("version 1 with hands")
            << QStringList{versionOneTable,
                           QStringLiteral("INSERT INTO hand_record (time_ms, event, balance_before,"
                                          " balance_after) VALUES (5, 'start-up', 100, 100)"),
                           QStringLiteral("INSERT INTO hand_record (time_ms, event, balance_before,"
                                          " balance_after, ante_bet, pair_plus_bet, player_cards,"
                                          " dealer_cards, player_hand, dealer_hand) VALUES (6,"
                                          " 'hand', 100, 90, 5, 5, '1s 2s 3s', '4h 5h 6h',"
                                          " 'Straight Flush', 'Straight Flush')"),
                           QStringLiteral("PRAGMA user_version = 1")}
            << 2;
    }
    void olderFilesAreUpgradedKeepingTheirRows()
    {
        QFETCH(QStringList, preparation);
        QFETCH(int, rowsKept);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // An empty file is written first, so the raw connection opens an existing file rather than
        // creating one.
        writeFile(path, {});
        {
            RawFile raw(path);
            for (const QString& statement : preparation)
                QVERIFY2(raw.exec(statement), qPrintable(statement));
        }
        SqliteRecordStore store(path);
        QCOMPARE(store.open(), QString());
        std::vector<RecordRow> rows = store.readAll();
        QCOMPARE(int(rows.size()), rowsKept);
        if (rowsKept == 2) {
            QCOMPARE(rows[1].playerCards, recordRows::cards("As 2s 3s"));
            QCOMPARE(rows[1].balanceAfter, 90);
            // Rows from before the decision values existed read back with no play value.
            QVERIFY(!rows[1].playValue.has_value());
        }
        RecordRow row = balanceEvent(RecordEvent::StartUp, 100, 100);
        row.playValue = 2.0;
        QCOMPARE(store.append(row), QString());
        // The new column accepts a value once the upgrade is done.
        QCOMPARE(store.readAll().back().playValue, std::optional<double>(2.0));
        RawFile raw(path);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), SqliteRecordStore::schemaVersion);
        // Only the version 0 row has exactly two preparation statements.
        if (preparation.size() == 2)
            QCOMPARE(raw.value(QStringLiteral("SELECT text FROM notes")).toString(), QStringLiteral("mine"));
    }

    // Byte for byte: not even the journal mode changes.
    // The running totals hold what summing the rows gives, whether the rows were there before
    // the upgrade that made the totals or came after it, one by one; rows that are not hands
    // and hands of names the game never writes are kept apart as the figures keep them.
    void theRunningTotalsAreThoseOfTheRows()
    {
        // Each batch has four hand rows (won, lost, a pair against a non-qualifying dealer, and a
        // fold) plus a reset that the totals must leave out.
        const auto someHands = [](SqliteRecordStore& store, double playValue) {
            std::vector<RecordRow> rows{recordRows::playedHand(100, 10, 5, 20, 20, 0), // won
                                        recordRows::playedHand(100, 10, 0, 0, 0, 0),   // lost
                                        recordRows::playedHand(100, 5, 5, 10, 5, 30),  // did not qualify, a pair
                                        recordRows::foldedHand(100, 10, 5),
                                        balanceEvent(RecordEvent::Reset, 100, 500)};
            rows[0].playValue = playValue;
            rows[0].foldValue = -10.0;
            rows[3].playValue = playValue;
            rows[3].foldValue = -15.0;
            rows[2].dealerHand = "Ten High";
            rows[2].playerHand = "Pair";
            for (RecordRow& row : rows)
                QCOMPARE(store.append(row), QString());
        };
        {
            SqliteRecordStore store(path);
            QCOMPARE(store.open(), QString());
            // Two batches with different play values put rows of unlike values into the same
            // groups.
            someHands(store, 4.0);
            someHands(store, -20.0);
        }
        {
            // The same file as the game before the totals wrote it.
            RawFile raw(path);
            // These statements take the file back to version 3: no totals or their trigger, no
            // rules or coach columns. Then rows the game never writes are added.
            QVERIFY(raw.exec(QStringLiteral("DROP TRIGGER hand_totals_add_hand")));
            QVERIFY(raw.exec(QStringLiteral("DROP TABLE hand_totals")));
            QVERIFY(raw.exec(QStringLiteral("DROP INDEX hand_record_by_coach_question")));
            QVERIFY(raw.exec(QStringLiteral("ALTER TABLE hand_record DROP COLUMN coach_question")));
            QVERIFY(raw.exec(QStringLiteral("ALTER TABLE hand_record DROP COLUMN rules")));
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO hand_record (time_ms, event, balance_before, balance_after,"
                                            " player_hand) VALUES (7, 'hand', 100, 90, 'Royal Flush')")));
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO hand_record (time_ms, event, balance_before, balance_after,"
                                            " last_win) VALUES (8, 'jackpot', 90, 990, 900)")));
            // Setting the version to 3 makes the next open run every later step again over these
            // rows.
            QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = 3")));
        }
        {
            SqliteRecordStore store(path);
            QCOMPARE(store.open(), QString());
            // This third batch goes in after the upgrade, so it reaches the totals through the
            // trigger rather than through the rebuild.
            someHands(store, 1.0);
        }

        RawFile raw(path);
        // 13 = three batches of four hand rows, plus the raw Royal Flush hand. The jackpot row and
        // the resets are not counted.
        QCOMPARE(raw.value(QStringLiteral("SELECT SUM(hands) FROM hand_totals")).toInt(), 13);
        // The pair hand staked 5 + 5 + 5 and got 10 + 5 + 30 back, a net of 30, which is more than
        // any other hand here.
        QCOMPARE(raw.value(QStringLiteral("SELECT MAX(biggest_net) FROM hand_totals")).toInt(), 30);
        // Queen High and Pair account for the twelve batch hands, so the single hand at player
        // strength 0 is the raw Royal Flush row.
        QCOMPARE(raw.value(QStringLiteral("SELECT SUM(hands) FROM hand_totals WHERE player_strength = 0")).toInt(), 1);
        QStringList sums;
        for (const HandSum& sum : handSums())
            sums << sum.aggregate;
        // Every group and every sum in the totals table must match a fresh sum over the rows.
        QCOMPARE(tableText(raw, QStringLiteral("SELECT * FROM hand_totals ORDER BY 1, 2, 3, 4")), totalsOfTheRows(raw));
    }

    // The step that keeps the rules of every hand: the rows of a file written before it keep
    // every column as they were and read as hands dealt at this table's rules; a played hand
    // with an Ante of 0 that beat a qualifying dealer now counts as won, and the running
    // totals are made anew from the rows, whatever the file held.
    void theRulesStepKeepsEveryRowAndMakesTheTotalsAnew()
    {
        // Stakes 0 Ante and 5 Pair Plus with no returns, so after the 5 Pair Plus it ends at 95.
        RecordRow wonWithoutAnte = recordRows::playedHand(100, 0, 5, 0, 0, 0);
        wonWithoutAnte.dealerCards = recordRows::cards("Qd 5c 2h"); // Queen-Six beats Queen-Five
        wonWithoutAnte.dealerHand = "Queen High";
        wonWithoutAnte.dealerQualified = true;
        wonWithoutAnte.playValue = 0.5;
        wonWithoutAnte.foldValue = -5.0;
        std::vector<RecordRow> rows{balanceEvent(RecordEvent::StartUp, 100, 100), wonWithoutAnte,
                                          recordRows::playedHand(95, 10, 5, 20, 20, 0), recordRows::foldedHand(125, 5, 0)};
        const QString oldColumns = QStringLiteral(
            "id, time_ms, event, balance_before, balance_after, ante_bet, pair_plus_bet, play_bet, player_cards,"
            " dealer_cards, is_played, player_hand, dealer_hand, dealer_qualified, ante_returned, play_returned,"
            " pair_plus_returned, last_win, play_value, fold_value");
        // Every value with its SQLite type, so that a change of type shows too.
        QStringList typed;
        // Each old column is read as type:quoted-value, so a value that keeps its text but changes
        // its SQLite type still shows as a difference.
        for (const QString& column : oldColumns.split(QStringLiteral(", ")))
            typed << QStringLiteral("typeof(%1) || ':' || quote(%1)").arg(column);
        const QString everyOldValue = QStringLiteral("SELECT %1 FROM hand_record ORDER BY id").arg(typed.join(u','));
        QStringList before;
        {
            SqliteRecordStore store(path);
            QCOMPARE(store.open(), QString());
            for (RecordRow& row : rows)
                QCOMPARE(store.append(row), QString());
        }
        {
            // The file as the game before this step left it: no rules, and totals that counted
            // the hand without an Ante as lost (here, totals of another shape altogether).
            RawFile raw(path);
            // This is version 4 with a totals table of another shape, a trigger that adds to it,
            // and a results index over is_played. The upgrade must replace all three.
            for (const char* statement : {"DROP TRIGGER hand_totals_add_hand", "DROP TABLE hand_totals",
                                          "DROP INDEX IF EXISTS hand_record_by_result",
                                          "DROP INDEX hand_record_by_coach_question",
                                          "ALTER TABLE hand_record DROP COLUMN coach_question",
                                          "ALTER TABLE hand_record DROP COLUMN rules",
                                          "CREATE TABLE hand_totals (result INTEGER, hands INTEGER)",
                                          "INSERT INTO hand_totals VALUES (1, 99)",
                                          "CREATE TRIGGER hand_totals_add_hand AFTER INSERT ON hand_record"
                                          " BEGIN UPDATE hand_totals SET hands = hands + 1; END",
                                          "CREATE INDEX hand_record_by_result ON hand_record (is_played)",
                                          "PRAGMA user_version = 4"})
                QVERIFY2(raw.exec(QLatin1String(statement)), statement);
            // The snapshot is taken after the downgrade and before the store opens the file, so it
            // is exactly what the upgrade starts from.
            before = raw.rows(everyOldValue);
        }
        SqliteRecordStore store(path);
        QCOMPARE(store.open(), QString());
        const std::vector<RecordRow> read = store.readAll();
        QCOMPARE(read.size(), rows.size());
        for (const RecordRow& row : read)
            QCOMPARE(row.rules, RuleSet{});
        RawFile raw(path);
        // Every pre-existing column keeps its value and type through the upgrade.
        QCOMPARE(raw.rows(everyOldValue), before);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), SqliteRecordStore::schemaVersion);
        // The rebuilt totals hold exactly one hand with result 3. The stray (1, 99) row of the old
        // table is gone.
        QCOMPARE(raw.value(QStringLiteral("SELECT SUM(hands) FROM hand_totals WHERE result = 3")).toInt(), 1);
        QCOMPARE(tableText(raw, QStringLiteral("SELECT * FROM hand_totals ORDER BY 1, 2, 3, 4")), totalsOfTheRows(raw));
        // The index of the results is the one over the new expression.
        QVERIFY(raw.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'hand_record_by_result'"))
                    .toString().contains(QStringLiteral("ante_bet > 0")));

        // Hands dealt under other rules after the step are totalled apart.
        RecordRow casinoHand = recordRows::playedHand(120, 5, 0, 10, 10, 0);
        // A hand under the Casino rules gets its own group, keyed by its rules text.
        casinoHand.rules = namedRules(NamedRules::Casino);
        QCOMPARE(store.append(casinoHand), QString());
        QCOMPARE(store.readAll().back().rules, casinoHand.rules);
        // The rules column of the totals holds the same text as ruleSetText gives for those rules.
        QCOMPARE(raw.value(QStringLiteral("SELECT SUM(hands) FROM hand_totals WHERE rules = '%1'")
                               .arg(QString::fromStdString(ruleSetText(casinoHand.rules)))).toInt(), 1);
        QCOMPARE(tableText(raw, QStringLiteral("SELECT * FROM hand_totals ORDER BY 1, 2, 3, 4")), totalsOfTheRows(raw));
    }

    // The step that keeps the coach's questions: every row of a file written before it keeps
    // every value and reads as asked nothing; the hands asked about after it come back as they
    // went in, found by their own index.
    void theCoachQuestionStepKeepsEveryRow()
    {
        std::vector<RecordRow> rows{balanceEvent(RecordEvent::StartUp, 100, 100),
                                    recordRows::playedHand(100, 10, 5, 20, 20, 0), recordRows::foldedHand(125, 5, 0)};
        // Rules and decision values are set, so the later columns are also checked to survive the
        // coach step.
        rows[1].rules = namedRules(NamedRules::Casino);
        rows[1].playValue = 3.5;
        rows[1].foldValue = -15.0;
        // Every column except coach_question, so the snapshot is the same before and after the
        // column is added again.
        const QString everyOldValue = QStringLiteral(
            "SELECT quote(id), quote(time_ms), quote(event), quote(balance_before), quote(balance_after),"
            " quote(ante_bet), quote(pair_plus_bet), quote(play_bet), quote(player_cards), quote(dealer_cards),"
            " quote(is_played), quote(player_hand), quote(dealer_hand), quote(dealer_qualified),"
            " quote(ante_returned), quote(play_returned), quote(pair_plus_returned), quote(last_win),"
            " quote(play_value), quote(fold_value), quote(rules) FROM hand_record ORDER BY id");
        QStringList before;
        {
            SqliteRecordStore store(path);
            QCOMPARE(store.open(), QString());
            for (RecordRow& row : rows)
                QCOMPARE(store.append(row), QString());
        }
        {
            RawFile raw(path);
            // Version 5 differs from the current file only by the coach question column and its
            // index.
            for (const char* statement : {"DROP INDEX hand_record_by_coach_question",
                                          "ALTER TABLE hand_record DROP COLUMN coach_question", "PRAGMA user_version = 5"})
                QVERIFY2(raw.exec(QLatin1String(statement)), statement);
            before = raw.rows(everyOldValue);
        }
        SqliteRecordStore store(path);
        QCOMPARE(store.open(), QString());
        const std::vector<RecordRow> read = store.readAll();
        QCOMPARE(read.size(), rows.size());
        // The old rows were built with the default coach question, so they match only if the
        // upgraded file reads them as asked nothing.
        for (std::size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(recordRows::differences(read[i], rows[i]), QString());
        RecordRow heeded = recordRows::foldedHand(120, 10, 0);
        heeded.coachQuestion = DecisionWarning::Changed;
        QCOMPARE(store.append(heeded), QString());
        QCOMPARE(store.readAll().back().coachQuestion, DecisionWarning::Changed);

        RawFile raw(path);
        // The snapshot covers only the old rows. The appended row lies past them and is not part
        // of the comparison.
        QCOMPARE(raw.rows(everyOldValue).mid(0, before.size()), before);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), SqliteRecordStore::schemaVersion);
        // The three old rows hold empty text for the coach question, while the heeded row does
        // not.
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM hand_record WHERE coach_question = ''")).toInt(), 3);
        // The query plan names the index, so the asked-about hands are found through it and not by
        // scanning the table.
        QVERIFY(raw.rows(QStringLiteral("EXPLAIN QUERY PLAN SELECT COUNT(*) FROM hand_record WHERE %1").arg(isCoachAskedSql()))
                    .join(u'\n').contains(QStringLiteral("hand_record_by_coach_question")));
    }

    void aFileFromANewerGameIsLeftAlone()
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            RawFile raw(path);
            QVERIFY(raw.exec(versionOneTable));
            // Version 99 is above any version this store knows.
            QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = 99")));
        }
        const QByteArray before = contents(path);
        SqliteRecordStore store(path);
        QVERIFY(store.open().contains(QStringLiteral("newer version")));
        // The table whose record is off keeps no lock: the next one is told the same.
        SqliteRecordStore next(path);
        // A second open is refused the same way, which shows the first left nothing that would
        // make it report something else.
        QVERIFY(next.open().contains(QStringLiteral("newer version")));
        // The bytes are unchanged and no -wal file appears, so the refused open did not switch the
        // file to WAL or write anything to it.
        QCOMPARE(contents(path), before);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
    }

    // SQLite gives the -shm file the permissions of the record: a run that found the record
    // read-only left a read-only one. Once the record can be written, it records again.
    void aReadOnlyFileLeftBesideAWritableRecordIsMended()
    {
        // A one-row record is made first, then an empty read-only -shm is put beside it.
        fillRecord(1);
        const QString shm = path + QStringLiteral("-shm");
        writeFile(shm, {});
        QVERIFY(QFile::setPermissions(shm, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        SqliteRecordStore store(path);
        QCOMPARE(store.open(), QString());
        RecordRow row = balanceEvent(RecordEvent::CashOut, 100, 100);
        QCOMPARE(store.append(row), QString());
        // The -shm file is either gone or writable again. Either way, the append above went
        // through.
        QVERIFY(!QFileInfo::exists(shm) || (QFile::permissions(shm) & QFile::WriteOwner));
        // One filled row plus the cash out.
        QCOMPARE(store.readAll().size(), std::size_t(2));
    }

    // A row the game never writes is named, not counted as a hand.
    void aRowThatCannotBeReadIsNamed_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown event") << "event" << "bonus round" << "event \"bonus round\"";
        QTest::newRow("cards that are not cards") << "player_cards" << "12h 6s" << "cards \"12h 6s\"";
        QTest::newRow("a coach question the game never writes") << "coach_question" << "ignored"
                                                                << "coach question \"ignored\"";
    }
    void aRowThatCannotBeReadIsNamed()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        // Three rows are written. Then row 2 alone gets a value the game never writes.
        fillRecord(3);
        {
            RawFile raw(path);
            QSqlQuery query(QSqlDatabase::database(QStringLiteral("raw")));
            // The column name is placed in the statement text because columns cannot be bound. The
            // value is bound as a parameter.
            QVERIFY(query.prepare(QStringLiteral("UPDATE hand_record SET %1 = ? WHERE id = 2").arg(column)));
            query.addBindValue(value);
            QVERIFY(query.exec());
        }
        // The second argument opens the store as a reader, as tcp-history uses it.
        SqliteRecordStore reader(path, true);
        QCOMPARE(reader.open(), QString());
        QString failure;
        const std::vector<RecordRow> rows = reader.readAll(&failure);
        // The failure must name both the row's id and the offending value.
        QVERIFY2(failure.contains(QStringLiteral("id 2")) && failure.contains(reason), qPrintable(failure));
        // readAll returns only the row read before id 2.
        QCOMPARE(rows.size(), std::size_t(1));
    }

    // A read that fails partway says so, instead of handing back a short record.
    void aReadThatFailsPartwaySaysWhy()
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        fillRecord(1);
        {
            // Far more pages than SQLite keeps in its cache, so that reading them goes to the disk.
            RawFile raw(path);
            // 120000 rows, each padded with an 80-digit hand name, so the file grows to many
            // thousands of pages.
            QVERIFY(raw.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120000)"
                " INSERT INTO hand_record (time_ms, event, balance_before, balance_after, player_hand)"
                " SELECT i, 'cash out', 100, 100, printf('%080d', i) FROM n")));
        }
        SqliteRecordStore reader(path, true);
        QCOMPARE(reader.open(), QString());
        QByteArray bytes = contents(path);
        // The size check assumes 4096-byte pages and makes sure the damaged range below lies well
        // inside the file.
        QVERIFY2(bytes.size() > 2000 * 4096, qPrintable(QString::number(bytes.size())));
        // The first pages of the table, read at the open's check and long since out of the cache.
        bytes.replace(8 * 4096, 64 * 4096, QByteArray(64 * 4096, '\x5a'));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(bytes.constData() + 8 * 4096, 64 * 4096), qint64(64 * 4096));
        }
        QString failure;
        const std::vector<RecordRow> rows = reader.readAll(&failure);
        QVERIFY2(!failure.isEmpty(), qPrintable(QStringLiteral("%1 rows and no word").arg(rows.size())));
        // The read stopped short of all 120001 rows, but it still reported why.
        QVERIFY(rows.size() < 120001);
    }

    // A commit that fails (a reader holds the file) is rolled back: the upgrade can be tried
    // again at once on the same connection, and succeeds once the reader has gone.
    void aFailedUpgradeIsRolledBack()
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            RawFile raw(path);
            QVERIFY(raw.exec(versionOneTable));
            QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = 1")));
        }
        // Two plain connections: one to hold a read open, and one to run the upgrade.
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        reader.setDatabaseName(path);
        QVERIFY(reader.open());
        QSqlDatabase upgrader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("upgrader"));
        upgrader.setDatabaseName(path);
        // A busy timeout of 0 makes the blocked commit fail at once instead of waiting on the
        // reader.
        upgrader.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(upgrader.open());
        {
            QSqlQuery holding(reader);
            QVERIFY(reader.transaction());
            // The read is left open inside a transaction, so the file stays in use while the
            // upgrade tries to commit.
            QVERIFY(holding.exec(QStringLiteral("SELECT COUNT(*) FROM hand_record")) && holding.next());
            QVERIFY(!upgradeHandRecordSchema(upgrader, SqliteRecordStore::schemaVersion).isEmpty());
            // Finishing the query and committing release the reader's hold on the file.
            holding.finish();
            QVERIFY(reader.commit());
        }
        // A second attempt on the same connection must start afresh. It could not if the failed
        // attempt had left its transaction open.
        QCOMPARE(upgradeHandRecordSchema(upgrader, SqliteRecordStore::schemaVersion), QString());
        QSqlQuery version(upgrader);
        QVERIFY(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
        QCOMPARE(version.value(0).toInt(), SqliteRecordStore::schemaVersion);
        // The query is finished and both handles are dropped first, because removeDatabase expects
        // no live QSqlDatabase copies of the connection.
        version.finish();
        reader.close();
        upgrader.close();
        reader = upgrader = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
        QSqlDatabase::removeDatabase(QStringLiteral("upgrader"));
    }

    void aDamagedFileIsMovedAsideAndANewOneStarted_data()
    {
        QTest::addColumn<bool>("isGarbage");
        QTest::newRow("not a database at all") << true;
        QTest::newRow("a record with a damaged page") << false;
    }
    void aDamagedFileIsMovedAsideAndANewOneStarted()
    {
        QFETCH(bool, isGarbage);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (isGarbage) {
            // About seven kilobytes of text with no SQLite header, so the file is not a database
            // from its first byte.
            writeFile(path, QByteArray("these are my notes, not a database\n").repeated(200));
        } else {
            // 3000 rows spread the table over many pages, more than the 20 checked next.
            fillRecord(3000);
            QByteArray bytes = contents(path);
            QVERIFY(bytes.size() > 20 * 4096);
            // Scribble over pages in the middle of the table's tree.
            bytes.replace(8 * 4096, 4 * 4096, QByteArray(4 * 4096, '\x5a'));
            writeFile(path, bytes);
        }
        const QByteArray damaged = contents(path);

        // The false argument opens the store as a writer. fixedNow sets the time used in the
        // moved-aside name.
        SqliteRecordStore store(path, false, fixedNow);
        QCOMPARE(store.open(), QString());
        // The damaged file is renamed within its own folder, with the open's time in the new name.
        const QString aside = QFileInfo(path).path() + QStringLiteral("/hand-record.damaged-2026-12-13-113005.sqlite");
        QCOMPARE(store.movedAsideTo(), aside);
        // The moved file keeps every byte of the damaged one.
        QCOMPARE(contents(aside), damaged);
        // The new record starts empty and takes rows at once.
        QVERIFY(store.readAll().empty());
        RecordRow row = balanceEvent(RecordEvent::StartUp, 100, 100);
        QCOMPARE(store.append(row), QString());
        QCOMPARE(store.readAll().size(), std::size_t(1));
    }

    void aSecondTableIsKeptOutUntilTheFirstCloses()
    {
        // A unique_ptr lets the first store be closed partway through the test.
        auto first = std::make_unique<SqliteRecordStore>(path);
        QCOMPARE(first->open(), QString());
        RecordRow row = balanceEvent(RecordEvent::StartUp, 100, 100);
        QCOMPARE(first->append(row), QString());

        SqliteRecordStore second(path);
        // While a writer holds the file, a second writer is refused with a reason that names the
        // other table.
        QVERIFY(second.open().contains(QStringLiteral("another Three Card Poker table")));
        // A reader needs no lock: tcp-history works beside a running table.
        SqliteRecordStore reader(path, true);
        QCOMPARE(reader.open(), QString());
        QCOMPARE(reader.readAll().size(), std::size_t(1));

        // Destroying the first store releases its hold, so the third writer opens and sees the
        // first store's row.
        first.reset();
        SqliteRecordStore third(path);
        QCOMPARE(third.open(), QString());
        QCOMPARE(third.readAll().size(), std::size_t(1));
    }

    void aFolderThatCannotBeMadeGivesAReason()
    {
        // A plain file named data sits where the store would make its folder.
        const QString inTheWay = folder->filePath(QStringLiteral("data"));
        writeFile(inTheWay, "a file where the data folder belongs");
        SqliteRecordStore store(path);
        QCOMPARE(store.open(), QStringLiteral("its folder cannot be created"));
        // The refusal leaves the file that is in the way unchanged.
        QCOMPARE(contents(inTheWay), QByteArray("a file where the data folder belongs"));
    }

    void aFolderThatCannotBeWrittenGivesAReason()
    {
        // The superuser ignores permission bits, so this case cannot be set up as root.
        if (geteuid() == 0)
            QSKIP("file permissions do not stop the superuser");
        const QString locked = folder->filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        // Read and search but no write, so the folder can be entered but no file can be made in
        // it.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        SqliteRecordStore store(locked + QStringLiteral("/hand-record.sqlite"));
        QCOMPARE(store.open(), QStringLiteral("its folder cannot be written"));
        // A missing subfolder of the locked folder cannot be created, which gives the other
        // reason.
        SqliteRecordStore deeper(locked + QStringLiteral("/more/hand-record.sqlite"));
        QCOMPARE(deeper.open(), QStringLiteral("its folder cannot be created"));
        // Write permission is given back so the temporary folder can be deleted.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A full disk is called a full disk, and the record starts once there is room.
    void aFullDiskGivesItsReason()
    {
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP("no small file system can be mounted here (not root)");
        const QString onDisk = disk.filePath(QStringLiteral("hand-record.sqlite"));
        // No space is left before the open, so even the first write of a new record fails.
        QVERIFY(disk.fillLeaving(0));
        {
            SqliteRecordStore store(onDisk);
            QCOMPARE(store.open(), QStringLiteral("the disk is full"));
        }
        // Once the space is freed, a new store at the same path opens, with nothing kept from the
        // failed attempt.
        disk.clear();
        SqliteRecordStore store(onDisk);
        QCOMPARE(store.open(), QString());
    }

    void aReadOnlyFileGivesAReasonAndRecordsOnceFixed()
    {
        if (geteuid() == 0)
            QSKIP("file permissions do not stop the superuser");
        fillRecord(1);
        // The owner may read but not write, so the open must refuse the file.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        SqliteRecordStore store(path);
        const QString reason = store.open();
        QVERIFY2(reason.contains(QStringLiteral("read-only")), qPrintable(reason));
        // Refused before SQLite opened it: no read-only -shm is left to keep the record off
        // once the player makes it writable again.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-shm")));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        SqliteRecordStore fixed(path);
        QCOMPARE(fixed.open(), QString());
        RecordRow row = balanceEvent(RecordEvent::CashOut, 100, 100);
        QCOMPARE(fixed.append(row), QString());
    }

    // A long session keeps the table's memory flat: what SQLite holds stops growing after the
    // first hands, however many follow.
    void aLongSessionKeepsSqliteMemoryFlat()
    {
        SqliteRecordStore store(path);
        QCOMPARE(store.open(), QString());
        // Appends the given number of hands, then returns sqlite3_memory_used, the bytes SQLite
        // currently holds across the whole process.
        const auto memoryAfter = [&store](int hands) {
            for (int i = 0; i < hands; ++i) {
                // The before balance cycles through 50 values, so the rows are not all identical.
                RecordRow row = recordRows::playedHand(100 + i % 50, 5, 5, 20, 10, 0);
                // QCOMPARE cannot be used in a lambda that returns a value, because its failure
                // path returns nothing. A failed append therefore aborts the run.
                if (const QString reason = store.append(row); !reason.isEmpty())
                    qFatal("%s", qPrintable(reason));
            }
            return sqlite3_memory_used();
        };
        // The first 100 hands let caches and prepared statements settle. Only the growth over the
        // 3000 hands after them is measured.
        const sqlite3_int64 early = memoryAfter(100);
        const sqlite3_int64 late = memoryAfter(3000);
        qInfo("SQLite holds %lld bytes after 100 hands, %lld after 3,100", early, late);
        // 3000 more hands may add less than 32 KiB, far less than keeping anything per row would
        // take.
        QVERIFY2(late - early < 32 * 1024, qPrintable(QString::number(late - early)));
    }

private:
    // Uses its own store, which is closed when the helper returns, so the test can reopen or edit
    // the file directly afterwards.
    void fillRecord(int rows)
    {
        SqliteRecordStore store(path);
        QCOMPARE(store.open(), QString());
        for (int i = 0; i < rows; ++i) {
            RecordRow row = recordRows::playedHand(100, 5, 5, 20, 10, 0);
            QCOMPARE(store.append(row), QString());
        }
    }

    // Held through a pointer so init can replace it with a new folder before each test.
    std::unique_ptr<QTemporaryDir> folder;
    QString path;
};

QTEST_GUILESS_MAIN(TestSqliteRecordStore)
#include "test_sqlite_record_store.moc"
