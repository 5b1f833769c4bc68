// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/record_reader.h"

#include "statistics/record_connection.h"

#include "record/record_row.h"
#include "record/record_sql.h"
#include "record/record_text.h"
#include "stats/hand_outcome.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <optional>
#include <atomic>

namespace {
RecordCards cardsOf(const QString& text)
{
    return cardsFromText(text.toStdString()).value_or(RecordCards{noCard, noCard, noCard});
}

std::int64_t integer(const QSqlQuery& query, int column)
{
    return query.value(column).toLongLong();
}

// Counts of one stretch by a key the record has an index for: all time walks the index in
// its order, no sort and no table row read; this run, a short stretch, reads its rows.
QString addCounts(QSqlDatabase db, const QString& key, std::int64_t firstId, std::int64_t lastId,
                  const std::function<void(int, std::int64_t)>& add)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The read transaction holds the snapshot: all time needs no range of ids, which would
    // lead SQLite to read the table by id instead of walking the index.
    const bool isAllTime = firstId <= 1;
    query.prepare(isAllTime ? QStringLiteral("SELECT %1, COUNT(*) FROM hand_record WHERE event = 'hand' GROUP BY 1").arg(key)
                            : QStringLiteral("SELECT %1, COUNT(*) FROM hand_record NOT INDEXED WHERE event = 'hand'"
                                             " AND id BETWEEN ? AND ? GROUP BY 1").arg(key));
    if (!isAllTime) {
        query.addBindValue(QVariant::fromValue(firstId));
        query.addBindValue(QVariant::fromValue(lastId));
    }
    if (!query.exec())
        return query.lastError().databaseText();
    while (query.next())
        add(query.value(0).toInt(), integer(query, 1));
    return query.lastError().isValid() ? query.lastError().databaseText() : QString();
}

// A hand's fair-deal category from its strength (its score): Pair and better apart, every
// "<Card> High" one High Card; none for a hand without a name the game writes.
std::optional<FairDealCategory> categoryOfStrength(int strength)
{
    if (strength <= 0 || strength > handScore(HandCategory::StraightFlush) || strength % 10 != 0)
        return std::nullopt;
    return fairDealCategoryOf(static_cast<HandCategory>(strength / 10));
}

// The sums of one stretch, by SQL: the amounts in one aggregate row (no grouping, so no
// sort), the outcomes and categories by their indexes. The runs and the complete ties need
// the hands in order or their cards: the walk over the rows counts them.
QString addSums(QSqlDatabase db, std::int64_t firstId, std::int64_t lastId, HandStatistics& s)
{
    const QString valued = QStringLiteral("(play_value IS NOT NULL AND fold_value IS NOT NULL)");
    const QString cost = QStringLiteral(
        "(max(play_value, fold_value) - CASE WHEN is_played THEN play_value ELSE fold_value END)");
    const QStringList sums{QStringLiteral("COUNT(*)"), QStringLiteral("SUM(%1)").arg(handNetSql()),
                           QStringLiteral("SUM(ante_returned + play_returned - ante_bet - play_bet)"),
                           QStringLiteral("SUM(pair_plus_returned - pair_plus_bet)"), QStringLiteral("SUM(ante_bet)"),
                           QStringLiteral("SUM(play_bet)"), QStringLiteral("SUM(pair_plus_bet)"),
                           QStringLiteral("SUM(pair_plus_bet > 0)"), QStringLiteral("MAX(%1)").arg(handNetSql()),
                           QStringLiteral("SUM(%1)").arg(valued), QStringLiteral("SUM(%1 AND %2 <= 1e-9)").arg(valued, cost),
                           QStringLiteral("TOTAL(CASE WHEN %1 AND %2 > 1e-9 THEN %2 END)").arg(valued, cost)};
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM hand_record WHERE event = 'hand' AND id BETWEEN ? AND ?")
                      .arg(sums.join(QStringLiteral(", "))));
    query.addBindValue(QVariant::fromValue(firstId));
    query.addBindValue(QVariant::fromValue(lastId));
    if (!query.exec() || !query.next())
        return query.lastError().databaseText();
    int column = 0;
    const auto next = [&] { return integer(query, column++); };
    s.handsDealt += next();
    s.net += next();
    s.anteAndPlayNet += next();
    s.pairPlusNet += next();
    s.anteStaked += next();
    s.playStaked += next();
    s.pairPlusStaked += next();
    s.pairPlusHands += next();
    const std::int64_t best = next();
    if (best > 0 && (!s.biggestWin || best > *s.biggestWin))
        s.biggestWin = static_cast<std::int32_t>(best);
    s.decisionsValued += next();
    s.decisionsBest += next();
    s.creditsGivenUp += query.value(column++).toDouble();
    query.finish();
    QString reason = addCounts(db, handResultSql(), firstId, lastId, [&s](int result, std::int64_t hands) {
        switch (result) {
        case 0: s.folded += hands; break;
        case 1: s.lost += hands; break; // complete ties among them until the walk finds them
        case 2: s.dealerDidNotQualify += hands; break;
        case 3: s.won += hands; break;
        }
    });
    s.played = s.handsDealt - s.folded;
    for (const auto& [column, counts] : {std::pair(QStringLiteral("player_hand"), &s.playerCategories),
                                         std::pair(QStringLiteral("dealer_hand"), &s.dealerCategories)}) {
        if (!reason.isEmpty())
            break;
        reason = addCounts(db, handStrengthSql(column), firstId, lastId, [counts](int strength, std::int64_t hands) {
            if (const std::optional<FairDealCategory> category = categoryOfStrength(strength))
                (*counts)[static_cast<std::size_t>(*category)] += hands;
        });
    }
    return reason;
}

// A lost hand whose two hands have one name may be a complete tie: its cards tell.
bool isCompleteTie(const QString& cards)
{
    RecordRow row;
    row.event = RecordEvent::Hand;
    row.isPlayed = true;
    const QStringList parts = cards.split(QLatin1Char('|'));
    if (parts.size() != 4)
        return false;
    row.playerCards = cardsOf(parts[0]);
    row.dealerCards = cardsOf(parts[1]);
    row.playerHand = parts[2].toStdString();
    row.dealerHand = parts[3].toStdString();
    return handOutcome(row) == HandOutcome::CompleteTie;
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
    query.prepare(QStringLiteral("SELECT id, %1, balance_before, balance_after, %2, %3,"
                                 " CASE WHEN %3 = 1 AND player_hand = dealer_hand"
                                 " THEN player_cards || '|' || dealer_cards || '|' || player_hand || '|' || dealer_hand END"
                                 " FROM hand_record WHERE id <= ? ORDER BY id")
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
            const bool isTie = !query.value(6).isNull() && isCompleteTie(query.value(6).toString());
            for (StretchSummary* stretch : {&summary.allTime, &summary.thisRun}) {
                if (stretch == &summary.thisRun && !isThisRun)
                    continue;
                countRun(stretch->statistics, result);
                stretch->statistics.completeTies += isTie ? 1 : 0;
                stretch->statistics.lost -= isTie ? 1 : 0;
            }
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
    const RecordConnection connection(path);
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
