// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/sqlite_record_store.h"
#include "sample_rows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <unistd.h>

using recordRows::balanceEvent;

namespace {
// A plain SQLite connection of the test's own, to prepare files and look inside them.
class RawFile
{
public:
    explicit RawFile(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
    }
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
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }

private:
    QString name = QStringLiteral("raw");
};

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

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QDateTime fixedNow()
{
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
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        path = folder->filePath(QStringLiteral("data/hand-record.sqlite"));
    }

    void rowsComeBackAsTheyWentIn()
    {
        RecordRow played = recordRows::playedHand(100, 5, 5, 20, 10, 0);
        played.dealerQualified = true;
        played.playValue = -4.125;
        played.foldValue = -10.0;
        RecordRow folded = recordRows::foldedHand(105, 100, 100);
        folded.playerCards = recordRows::cards("As Ks Qs");
        folded.playerHand = "Straight Flush";
        std::vector<RecordRow> rows = {balanceEvent(RecordEvent::StartUp, 100, 100), played, folded,
                                       balanceEvent(RecordEvent::Reset, -95, 2147483647),
                                       balanceEvent(RecordEvent::CashOut, -2147483647 - 1, -2147483647 - 1),
                                       balanceEvent(RecordEvent::StartUpFallback, 1000, 1000)};
        {
            SqliteRecordStore store(path);
            QCOMPARE(store.open(), QString());
            QCOMPARE(store.nextId(), std::int64_t{1});
            for (RecordRow& row : rows) {
                QCOMPARE(store.append(row), QString());
                QVERIFY(row.id > 0);
            }
            QCOMPARE(store.nextId(), rows.back().id + 1);
        }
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
        QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), SqliteRecordStore::schemaVersion);
    }

    void olderFilesAreUpgradedKeepingTheirRows_data()
    {
        QTest::addColumn<QStringList>("preparation");
        QTest::addColumn<int>("rowsKept");
        QTest::newRow("empty file") << QStringList{} << 0;
        QTest::newRow("version 0 holding another table")
            << QStringList{QStringLiteral("CREATE TABLE notes (text TEXT)"),
                           QStringLiteral("INSERT INTO notes VALUES ('mine')")}
            << 0;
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
            QVERIFY(!rows[1].playValue.has_value());
        }
        RecordRow row = balanceEvent(RecordEvent::StartUp, 100, 100);
        row.playValue = 2.0;
        QCOMPARE(store.append(row), QString());
        QCOMPARE(store.readAll().back().playValue, std::optional<double>(2.0));
        RawFile raw(path);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), SqliteRecordStore::schemaVersion);
        if (preparation.size() == 2)
            QCOMPARE(raw.value(QStringLiteral("SELECT text FROM notes")).toString(), QStringLiteral("mine"));
    }

    void aFileFromANewerGameIsLeftAlone()
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            RawFile raw(path);
            QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = 99")));
        }
        SqliteRecordStore store(path);
        QVERIFY(store.open().contains(QStringLiteral("newer version")));
        // The table whose record is off keeps no lock: the next one is told the same.
        SqliteRecordStore next(path);
        QVERIFY(next.open().contains(QStringLiteral("newer version")));
        RawFile raw(path);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), 99);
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
            writeFile(path, QByteArray("these are my notes, not a database\n").repeated(200));
        } else {
            fillRecord(3000);
            QByteArray bytes = contents(path);
            QVERIFY(bytes.size() > 20 * 4096);
            // Scribble over pages in the middle of the table's tree.
            bytes.replace(8 * 4096, 4 * 4096, QByteArray(4 * 4096, '\x5a'));
            writeFile(path, bytes);
        }
        const QByteArray damaged = contents(path);

        SqliteRecordStore store(path, false, fixedNow);
        QCOMPARE(store.open(), QString());
        const QString aside = QFileInfo(path).path() + QStringLiteral("/hand-record.damaged-2026-12-13-113005.sqlite");
        QCOMPARE(store.movedAsideTo(), aside);
        QCOMPARE(contents(aside), damaged);
        QVERIFY(store.readAll().empty());
        RecordRow row = balanceEvent(RecordEvent::StartUp, 100, 100);
        QCOMPARE(store.append(row), QString());
        QCOMPARE(store.readAll().size(), std::size_t(1));
    }

    void aSecondTableIsKeptOutUntilTheFirstCloses()
    {
        auto first = std::make_unique<SqliteRecordStore>(path);
        QCOMPARE(first->open(), QString());
        RecordRow row = balanceEvent(RecordEvent::StartUp, 100, 100);
        QCOMPARE(first->append(row), QString());

        SqliteRecordStore second(path);
        QVERIFY(second.open().contains(QStringLiteral("another Three Card Poker table")));
        // A reader needs no lock: tcp-history works beside a running table.
        SqliteRecordStore reader(path, true);
        QCOMPARE(reader.open(), QString());
        QCOMPARE(reader.readAll().size(), std::size_t(1));

        first.reset();
        SqliteRecordStore third(path);
        QCOMPARE(third.open(), QString());
        QCOMPARE(third.readAll().size(), std::size_t(1));
    }

    void aFolderThatCannotBeMadeGivesAReason()
    {
        const QString inTheWay = folder->filePath(QStringLiteral("data"));
        writeFile(inTheWay, "a file where the data folder belongs");
        SqliteRecordStore store(path);
        QCOMPARE(store.open(), QStringLiteral("its folder cannot be created"));
        QCOMPARE(contents(inTheWay), QByteArray("a file where the data folder belongs"));
    }

    void aFolderThatCannotBeWrittenGivesAReason()
    {
        if (geteuid() == 0)
            QSKIP("file permissions do not stop the superuser");
        const QString locked = folder->filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        SqliteRecordStore store(locked + QStringLiteral("/hand-record.sqlite"));
        QCOMPARE(store.open(), QStringLiteral("its folder cannot be written"));
        SqliteRecordStore deeper(locked + QStringLiteral("/more/hand-record.sqlite"));
        QCOMPARE(deeper.open(), QStringLiteral("its folder cannot be created"));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void aReadOnlyFileGivesSQLitesReason()
    {
        if (geteuid() == 0)
            QSKIP("file permissions do not stop the superuser");
        fillRecord(1);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        SqliteRecordStore store(path);
        const QString reason = store.open();
        QVERIFY2(reason.contains(QStringLiteral("readonly")), qPrintable(reason));
    }

private:
    void fillRecord(int rows)
    {
        SqliteRecordStore store(path);
        QCOMPARE(store.open(), QString());
        for (int i = 0; i < rows; ++i) {
            RecordRow row = recordRows::playedHand(100, 5, 5, 20, 10, 0);
            QCOMPARE(store.append(row), QString());
        }
    }

    std::unique_ptr<QTemporaryDir> folder;
    QString path;
};

QTEST_GUILESS_MAIN(TestSqliteRecordStore)
#include "test_sqlite_record_store.moc"
