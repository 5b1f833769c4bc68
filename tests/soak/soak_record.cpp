// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "soak_table.h"

#include "app/table_ledger.h"
#include "app/table_record.h"

#include "record/balance_replay.h"
#include "record/record_text.h"
#include "record/sqlite_record_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Opens the file under its own connection name and returns the first row of SQLite's integrity
// check, which is "ok" for a sound file. If the query fails it returns the driver's error text,
// and if the file does not open it returns the default message.
QString integrityCheck(const QString& path)
{
    QString result = QStringLiteral("the file does not open");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("soak-check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            result = query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next()
                ? query.value(0).toString() : query.lastError().databaseText();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("soak-check"));
    return result;
}

// The rows since the last check, after a stand-in start-up at the balance the checked rows
// left. A reset stays in front of them: a hand after a reset is replayed by its own rule.
std::vector<RecordRow> replayWindow(const std::optional<RecordRow>& lastRow,
                                    const std::vector<RecordRow>& newRows)
{
    std::vector<RecordRow> rows;
    // Take a Hand row that left 950: the window becomes a StartUp at 950, then the new rows. Take
    // a Reset from 20 to 1000: the window becomes a StartUp at 20, then that Reset again, then the
    // new rows. With no earlier row, the new rows replay alone.
    if (lastRow) {
        const bool isReset = lastRow->event == RecordEvent::Reset;
        RecordRow startUp;
        startUp.event = RecordEvent::StartUp;
        startUp.balanceBefore = startUp.balanceAfter = isReset ? lastRow->balanceBefore : lastRow->balanceAfter;
        rows.push_back(startUp);
        if (isReset)
            rows.push_back(*lastRow);
    }
    rows.insert(rows.end(), newRows.begin(), newRows.end());
    return rows;
}
} // namespace

void SoakTable::openRecord()
{
    figures.recordFile = qEnvironmentVariableIsSet("TCP_SOAK_RECORD")
        ? qEnvironmentVariable("TCP_SOAK_RECORD")
        : recordFolder.filePath(QStringLiteral("hand-record.sqlite"));
    // A failure in the record turns into the soak's failure through expect.
    record = std::make_unique<HandRecord>(
        std::make_unique<SqliteRecordStore>(figures.recordFile),
        [this](const QString& message) { expect(false, QStringLiteral("the record failed: ") + message); });
    // Rows the ledger makes from the table's news go into the record. Each stored row is also
    // collected in newRows for the next checkRecord.
    QObject::connect(&keepTheBooks(window->news(), *record), &TableLedger::rowMade, record.get(), &HandRecord::add);
    QObject::connect(record.get(), &HandRecord::rowAdded, record.get(),
                     [this](const RecordRow& row) { newRows.push_back(row); });
    record->open();
    // The file is checked on a worker; the table would deal meanwhile, the soak waits.
    QElapsedTimer waited;
    waited.start();
    // The event loop is pumped in 10 ms slices until the record is on, for at most 30 seconds.
    while (!record->isOn() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    expect(record->isOn(), QStringLiteral("the record did not open"));
}

// Whatever rows came since the last check follow from the rows before them, and the balance
// they replay to is the table's.
void SoakTable::checkRecord(const char* action)
{
    // A new balance set in the dialog must have left a Reset row whose balance is the table's.
    // This is checked before newRows is consumed.
    if (isResetRowDue) {
        isResetRowDue = false;
        expectRecordedReset();
    }
    if (newRows.empty())
        return;
    const BalanceReplay replay = replayBalance(replayWindow(lastRow, newRows));
    expect(replay.fault.empty(), QStringLiteral("after %1: the record does not replay: %2")
                                     .arg(QLatin1String(action), QString::fromStdString(replay.fault)));
    // The balance is compared only when the replay had no fault, since a faulty replay may leave
    // no balances.
    if (replay.fault.empty())
        expect(replay.balances.back() == account.credits,
               QStringLiteral("after %1: the record replays to %2, the table has %3")
                   .arg(QLatin1String(action)).arg(replay.balances.back()).arg(account.credits));
    figures.recordedRows += long(newRows.size());
    // The last checked row becomes the starting point of the next window. newRows is cleared so no
    // row is replayed twice.
    lastRow = newRows.back();
    newRows.clear();
}

void SoakTable::expectRecordedHand(bool isPlayed)
{
    // This must run before checkTable, because checkRecord clears newRows. At that moment the
    // hand's row has to be the last one added.
    const bool isThere = !newRows.empty() && newRows.back().event == RecordEvent::Hand;
    expect(isThere, QStringLiteral("the hand was not recorded"));
    if (!isThere)
        return;
    const RecordRow& row = newRows.back();
    bool areCardsRight = true;
    for (std::size_t i = 0; i < 3; ++i)
        areCardsRight = areCardsRight && row.playerCards[i] == account.playerCards[i]
            && row.dealerCards[i] == account.dealerCards[i];
    expect(areCardsRight, QStringLiteral("the recorded cards are not the hand's"));
    // The play bet equals the ante on a played hand and is 0 on a fold.
    expect(row.isPlayed == isPlayed && row.anteBet == account.anteBet
               && row.pairPlusBet == account.pairPlusBet
               && row.playBet == (isPlayed ? account.anteBet : 0),
           QStringLiteral("the recorded stakes or decision are not the hand's"));
    // On a fold the table's last win reads "0", so the row must hold 0.
    expect(row.lastWin == text("lblLastWin").toInt(),
           QStringLiteral("the recorded last win is not the table's"));
}

void SoakTable::expectRecordedReset()
{
    expect(!newRows.empty() && newRows.back().event == RecordEvent::Reset
               && newRows.back().balanceAfter == account.credits,
           QStringLiteral("the new balance was not recorded"));
}

void SoakTable::checkWholeRecord()
{
    if (!figures.failure.isEmpty() || !record)
        return;
    // Rows still queued for delivery reach newRows before the final window is checked.
    QCoreApplication::processEvents();
    checkRecord("the last hand");
    const std::vector<RecordRow> rows = record->rows();
    // The file must hold exactly the rows the windows checked one by one.
    expect(long(rows.size()) == figures.recordedRows,
           QStringLiteral("the record holds %1 rows, %2 were stored").arg(rows.size()).arg(figures.recordedRows));
    const BalanceReplay replay = replayBalance(rows);
    expect(replay.fault.empty(), QStringLiteral("the whole record does not replay: ")
                                     + QString::fromStdString(replay.fault));
    expect(!replay.balances.empty() && replay.balances.back() == account.credits,
           QStringLiteral("the whole record replays to another balance than the table's"));
    // The record and its store are closed before the integrity check opens the file on its own
    // connection.
    record.reset();
    const QString integrity = integrityCheck(figures.recordFile);
    expect(integrity == QStringLiteral("ok"), QStringLiteral("the record's integrity check says: ") + integrity);
}
