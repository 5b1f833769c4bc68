// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/record_reader.h"

#include "record/record_csv.h"
#include "record/record_query.h"
#include "record/record_row.h"
#include "record/record_sql.h"
#include "record/record_text.h"
#include "stats/hand_outcome.h"

#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <atomic>

namespace {
// One connection for the length of one call, on the thread that makes the call.
class Connection
{
public:
    explicit Connection(const QString& path)
    {
        static std::atomic<int> count{0};
        name = QStringLiteral("record-reader-%1").arg(++count);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open())
            failure = db.lastError().databaseText();
    }
    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(name, false); }
    QString failure;

private:
    QString name;
};

RecordCards cardsOf(const QString& text)
{
    return cardsFromText(text.toStdString()).value_or(RecordCards{noCard, noCard, noCard});
}

std::int64_t integer(const QSqlQuery& query, int column)
{
    return query.value(column).toLongLong();
}

// The sums of one stretch, by SQL: every count and amount the figures show except the runs,
// which follow the order of the hands (the second pass counts them).
QString addSums(QSqlDatabase db, std::int64_t firstId, std::int64_t lastId, HandStatistics& s)
{
    const QString cost = QStringLiteral(
        "(max(play_value, fold_value) - CASE WHEN is_played THEN play_value ELSE fold_value END)");
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT %1 AS result, player_hand, dealer_hand, COUNT(*), SUM(%2),"
        " SUM(ante_returned + play_returned - ante_bet - play_bet), SUM(pair_plus_returned - pair_plus_bet),"
        " SUM(ante_bet), SUM(play_bet), SUM(pair_plus_bet), SUM(pair_plus_bet > 0), MAX(%2),"
        " SUM(play_value IS NOT NULL AND fold_value IS NOT NULL),"
        " SUM(play_value IS NOT NULL AND fold_value IS NOT NULL AND %3 <= 1e-9),"
        " TOTAL(CASE WHEN play_value IS NOT NULL AND fold_value IS NOT NULL AND %3 > 1e-9 THEN %3 END)"
        " FROM hand_record WHERE event = 'hand' AND id BETWEEN ? AND ? GROUP BY 1, 2, 3")
                      .arg(handResultSql(), handNetSql(), cost));
    query.addBindValue(QVariant::fromValue(firstId));
    query.addBindValue(QVariant::fromValue(lastId));
    if (!query.exec())
        return query.lastError().databaseText();
    while (query.next()) {
        const std::int64_t hands = integer(query, 3);
        switch (query.value(0).toInt()) {
        case 0: s.folded += hands; break;
        case 1: s.lost += hands; break; // complete ties are taken out below
        case 2: s.dealerDidNotQualify += hands; break;
        case 3: s.won += hands; break;
        }
        s.handsDealt += hands;
        s.played += query.value(0).toInt() == 0 ? 0 : hands;
        s.net += integer(query, 4);
        s.anteAndPlayNet += integer(query, 5);
        s.pairPlusNet += integer(query, 6);
        s.anteStaked += integer(query, 7);
        s.playStaked += integer(query, 8);
        s.pairPlusStaked += integer(query, 9);
        s.pairPlusHands += integer(query, 10);
        const auto best = static_cast<std::int32_t>(integer(query, 11));
        if (best > 0 && (!s.biggestWin || best > *s.biggestWin))
            s.biggestWin = best;
        s.decisionsValued += integer(query, 12);
        s.decisionsBest += integer(query, 13);
        s.creditsGivenUp += query.value(14).toDouble();
        // Hands whose names are missing are in no category (the game always writes them).
        const std::string player = query.value(1).toString().toStdString();
        const std::string dealer = query.value(2).toString().toStdString();
        if (!player.empty())
            s.playerCategories[static_cast<std::size_t>(categoryOfHand(player))] += hands;
        if (!dealer.empty())
            s.dealerCategories[static_cast<std::size_t>(categoryOfHand(dealer))] += hands;
    }
    if (query.lastError().isValid())
        return query.lastError().databaseText();
    // A complete tie has both hands of one name; only those few losses need their cards.
    query.prepare(QStringLiteral(
        "SELECT player_cards, dealer_cards, player_hand, dealer_hand FROM hand_record"
        " WHERE event = 'hand' AND id BETWEEN ? AND ? AND %1 = 1 AND player_hand = dealer_hand")
                      .arg(handResultSql()));
    query.addBindValue(QVariant::fromValue(firstId));
    query.addBindValue(QVariant::fromValue(lastId));
    if (!query.exec())
        return query.lastError().databaseText();
    while (query.next()) {
        RecordRow row;
        row.event = RecordEvent::Hand;
        row.isPlayed = true;
        row.playerHand = query.value(2).toString().toStdString();
        row.dealerHand = query.value(3).toString().toStdString();
        row.playerCards = cardsOf(query.value(0).toString());
        row.dealerCards = cardsOf(query.value(1).toString());
        if (handOutcome(row) == HandOutcome::CompleteTie) {
            ++s.completeTies;
            --s.lost;
        }
    }
    return query.lastError().isValid() ? query.lastError().databaseText() : QString();
}

// The events as numbers, so that the walk over every row compares no text; -1 for a row
// whose event the game never writes.
const QString eventCodeSql = QStringLiteral(
    "CASE event WHEN 'hand' THEN 0 WHEN 'reset' THEN 1 WHEN 'cash out' THEN 2 WHEN 'start-up' THEN 3"
    " WHEN 'start-up fallback' THEN 4 ELSE -1 END");

RunResult runResultOf(int resultCode)
{
    switch (resultCode) {
    case 3: return RunResult::Win;
    case 2: return RunResult::Neither;
    default: return RunResult::Loss;
    }
}

void addPoints(StretchSummary& stretch, const RecordRow& row)
{
    extendNetSeries(stretch.netSeries, row);
    extendBalanceSeries(stretch.balanceSeries, row);
    // Thinned as it grows, so that memory stays flat however long the record is.
    if (stretch.balanceSeries.size() > 16 * chartColumns) {
        thinSeries(stretch.netSeries, chartColumns);
        thinSeries(stretch.balanceSeries, chartColumns);
    }
}

// The runs and both charts, walking the rows once in order without keeping them.
QString addRunsAndCharts(QSqlDatabase db, std::int64_t firstIdOfThisRun, RecordSummary& summary,
                         const QPromise<RecordSummary>& promise)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, %1, balance_before, balance_after, %2, %3 FROM hand_record"
                                 " WHERE id <= ? ORDER BY id")
                      .arg(eventCodeSql, handNetSql(), handResultSql()));
    query.addBindValue(QVariant::fromValue(summary.lastId));
    if (!query.exec())
        return query.lastError().databaseText();
    RecordRow row;
    while (query.next()) {
        if (promise.isCanceled())
            return {};
        const int event = query.value(1).toInt();
        if (event < 0) {
            ++summary.unreadableRows;
            continue;
        }
        row.event = static_cast<RecordEvent>(event);
        row.balanceBefore = query.value(2).toInt();
        row.balanceAfter = query.value(3).toInt();
        // The series need only the hand's net: carry it in one return.
        row.anteReturned = static_cast<std::int16_t>(query.value(4).toInt());
        const bool isThisRun = integer(query, 0) >= firstIdOfThisRun;
        if (row.event == RecordEvent::Hand) {
            const RunResult result = runResultOf(query.value(5).toInt());
            countRun(summary.allTime.statistics, result);
            if (isThisRun)
                countRun(summary.thisRun.statistics, result);
        }
        addPoints(summary.allTime, row);
        if (isThisRun)
            addPoints(summary.thisRun, row);
    }
    if (query.lastError().isValid())
        return query.lastError().databaseText();
    for (StretchSummary* stretch : {&summary.allTime, &summary.thisRun}) {
        thinSeries(stretch->netSeries, chartColumns);
        thinSeries(stretch->balanceSeries, chartColumns);
    }
    return {};
}
} // namespace

void summariseRecord(QPromise<RecordSummary>& promise, const QString& path, std::int64_t firstIdOfThisRun)
{
    RecordSummary summary;
    const auto fail = [&](const QString& reason) {
        summary.failure = reason;
        promise.addResult(summary);
    };
    const Connection connection(path);
    if (!connection.failure.isEmpty())
        return fail(connection.failure);
    QSqlDatabase db = connection.database();
    // One read transaction: every query sees the same rows, however many the table adds.
    if (!db.transaction())
        return fail(db.lastError().databaseText());
    QSqlQuery last(db);
    if (!last.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM hand_record")) || !last.next())
        return fail(last.lastError().databaseText());
    summary.lastId = integer(last, 0);
    last.finish();
    QString reason = addSums(db, 1, summary.lastId, summary.allTime.statistics);
    if (reason.isEmpty())
        reason = addSums(db, firstIdOfThisRun, summary.lastId, summary.thisRun.statistics);
    if (!reason.isEmpty())
        return fail(reason);
    promise.addResult(summary);
    if (reason = addRunsAndCharts(db, firstIdOfThisRun, summary, promise); !reason.isEmpty())
        return fail(reason);
    db.commit();
    summary.isComplete = true;
    promise.addResult(summary);
}

void exportHands(QPromise<ExportResult>& promise, const QString& recordPath, const QString& csvPath,
                 std::int64_t firstId, std::int64_t lastId)
{
    ExportResult result;
    const auto finish = [&](const QString& reason) {
        result.failure = reason;
        promise.addResult(result);
    };
    const Connection connection(recordPath);
    if (!connection.failure.isEmpty())
        return finish(connection.failure);
    QSqlDatabase db = connection.database();
    if (!db.transaction())
        return finish(db.lastError().databaseText());
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM hand_record WHERE event = 'hand' AND id BETWEEN ? AND ?"));
    query.addBindValue(QVariant::fromValue(firstId));
    query.addBindValue(QVariant::fromValue(lastId));
    if (!query.exec() || !query.next())
        return finish(query.lastError().databaseText());
    const std::int64_t total = integer(query, 0);
    promise.setProgressRange(0, static_cast<int>(std::min<std::int64_t>(total, 1'000'000'000)));
    query.finish();
    QSaveFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly))
        return finish(file.errorString());
    query.prepare(QStringLiteral("SELECT id, %1 FROM hand_record WHERE event = 'hand' AND id BETWEEN ? AND ? ORDER BY id")
                      .arg(recordColumnsSql()));
    query.addBindValue(QVariant::fromValue(firstId));
    query.addBindValue(QVariant::fromValue(lastId));
    if (!query.exec())
        return finish(query.lastError().databaseText());
    std::string chunk = recordCsvHeader();
    const auto flush = [&] {
        const bool isWritten = file.write(chunk.data(), static_cast<qint64>(chunk.size())) == static_cast<qint64>(chunk.size());
        chunk.clear();
        return isWritten;
    };
    while (query.next()) {
        std::string damage;
        chunk += recordCsvLine(recordRowFromQuery(query, damage));
        ++result.hands;
        if (chunk.size() >= 256 * 1024) {
            if (!flush())
                return finish(file.errorString());
            promise.setProgressValue(static_cast<int>(std::min<std::int64_t>(result.hands, 1'000'000'000)));
            if (promise.isCanceled()) {
                file.cancelWriting();
                result.isCancelled = true;
                return finish({});
            }
        }
    }
    if (query.lastError().isValid())
        return finish(query.lastError().databaseText());
    if (!flush() || !file.commit())
        return finish(file.errorString());
    promise.setProgressValue(static_cast<int>(std::min<std::int64_t>(result.hands, 1'000'000'000)));
    finish({});
}
