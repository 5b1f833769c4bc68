// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Times the hand record's opening, which the game does after the table's first paint: the
// first open of a new file (loading Qt's SQL driver too), then a reopen of a record of many
// hands (SQLite reads the whole file once to check it) and reading all its rows, as the
// Statistics window does. Usage: tcp-bench-record [rows]; prints one line:
//   first_open_ms=... rows=<n> file_mib=... open_ms=... read_all_ms=...
#include "record/sqlite_record_store.h"
#include "stopwatch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "tcp-bench-record: %s\n", why);
    std::exit(1);
}

// Many hands at once, in one transaction: the game's one-per-hand writes would take minutes.
void fill(const QString& path, int rows)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        if (!db.open() || !db.transaction())
            fail("cannot fill the record");
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO hand_record (time_ms, event, balance_before, balance_after, ante_bet,"
            " pair_plus_bet, play_bet, player_cards, dealer_cards, is_played, player_hand,"
            " dealer_hand, dealer_qualified, ante_returned, play_returned, last_win)"
            " VALUES (?, 'hand', ?, ?, 10, 5, 10, '12h 6s 4c', '11d 9c 2h', 1, 'Queen High',"
            " 'Jack High', 0, 20, 10, 30)"));
        for (int row = 0; row < rows; ++row) {
            insert.bindValue(0, 1'797'000'000'000LL + row);
            insert.bindValue(1, 1000 + 5 * row);
            insert.bindValue(2, 1005 + 5 * row);
            if (!insert.exec())
                fail("cannot fill the record");
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}
} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 200000;
    QTemporaryDir folder;
    if (!folder.isValid() || rows < 1)
        fail("usage: tcp-bench-record [rows], rows 1 or more");
    const QString path = folder.filePath(QStringLiteral("hand-record.sqlite"));

    double firstOpen = 0;
    {
        SqliteRecordStore store(path);
        firstOpen = millisecondsOf([&store] {
            if (!store.open().isEmpty())
                fail("cannot open a new record");
        });
    }
    fill(path, rows);
    SqliteRecordStore store(path);
    const double open = millisecondsOf([&store] {
        if (!store.open().isEmpty())
            fail("cannot reopen the record");
    });
    std::size_t count = 0;
    const double readAll = millisecondsOf([&store, &count] { count = store.readAll().size(); });
    if (count != std::size_t(rows))
        fail("the record did not read back whole");
    std::printf("first_open_ms=%.3f rows=%d file_mib=%.1f open_ms=%.3f read_all_ms=%.3f\n", firstOpen,
                rows, double(QFileInfo(path).size()) / 1048576.0, open, readAll);
    return 0;
}
