// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Stores hands in a hand record as a table does, until it is killed: record_writer <file>.
// Continues the balance of the rows already there with a start-up row, then stores hands
// one transaction each, and prints the id of each row once its transaction has committed.
#include "record/sqlite_record_store.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

namespace {
RecordRow nextHand(std::int32_t balance, std::int64_t count)
{
    RecordRow row;
    row.timeMs = QDateTime::currentMSecsSinceEpoch();
    row.event = RecordEvent::Hand;
    row.balanceBefore = balance;
    row.anteBet = static_cast<std::int16_t>(5 + 5 * (count % 20));
    row.pairPlusBet = 5;
    row.isPlayed = count % 3 != 0;
    row.playBet = row.isPlayed ? row.anteBet : std::int16_t{0};
    row.playerCards = {static_cast<DeckPosition>(count % 52), static_cast<DeckPosition>((count + 1) % 52),
                       static_cast<DeckPosition>((count + 2) % 52)};
    row.dealerCards = {static_cast<DeckPosition>((count + 3) % 52), static_cast<DeckPosition>((count + 4) % 52),
                       static_cast<DeckPosition>((count + 5) % 52)};
    row.playerHand = "Straight Flush";
    row.dealerHand = "Queen High";
    row.dealerQualified = true;
    if (row.isPlayed && count % 2 == 0) {
        row.anteReturned = static_cast<std::int16_t>(2 * row.anteBet);
        row.playReturned = static_cast<std::int16_t>(2 * row.anteBet);
    }
    row.lastWin = static_cast<std::int16_t>(row.anteReturned + row.playReturned);
    row.balanceAfter = balance - row.anteBet - row.pairPlusBet - row.playBet + row.lastWin;
    return row;
}

bool store(SqliteRecordStore& record, RecordRow& row)
{
    if (!record.append(row).isEmpty())
        return false;
    std::printf("%lld\n", static_cast<long long>(row.id));
    std::fflush(stdout);
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    SqliteRecordStore record(QString::fromLocal8Bit(argv[1]));
    if (const QString reason = record.open(); !reason.isEmpty()) {
        std::fprintf(stderr, "record_writer: %s\n", qPrintable(reason));
        return 1;
    }
    const std::vector<RecordRow> rows = record.readAll();
    std::int32_t balance = rows.empty() ? 1000 : rows.back().balanceAfter;
    RecordRow startUp;
    startUp.timeMs = QDateTime::currentMSecsSinceEpoch();
    startUp.event = RecordEvent::StartUp;
    startUp.balanceBefore = balance;
    startUp.balanceAfter = balance;
    if (!store(record, startUp))
        return 1;
    for (std::int64_t count = 0;; ++count) {
        RecordRow hand = nextHand(balance, count);
        if (!store(record, hand))
            return 1;
        balance = hand.balanceAfter;
    }
}
