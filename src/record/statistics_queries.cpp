// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/statistics_queries.h"

#include "record/record_query.h"
#include "record/record_sql.h"

#include <QStringList>

// COALESCE turns the NULL that MAX gives over no rows into 0, so an empty record reads as 0.
QString newestRowIdSql()
{
    return QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM hand_record");
}

// Builds the left-out list from literal numbers, not placeholders, so a stretch still binds only
// its first and last ids; for ids {4, 9} it gives " AND id NOT IN (4,9)".
QString leavingOutSql(const std::vector<std::int64_t>& ids)
{
    // " AND 1" is true for every row, so the clause keeps the same shape whether or not anything
    // is left out.
    if (ids.empty())
        return QStringLiteral(" AND 1");
    QStringList numbers;
    for (const std::int64_t id : ids)
        numbers << QString::number(id);
    return QStringLiteral(" AND id NOT IN (%1)").arg(numbers.join(u','));
}

namespace {
// The left-out text goes after the two BETWEEN placeholders, so the first bound value is always
// the first id and the second is always the last.
QString stretchOfHands(const QString& leftOut)
{
    return QStringLiteral("%1 AND id BETWEEN ? AND ?%2").arg(isHandSql(), leftOut);
}
} // namespace

// hand_totals holds several rows, grouped by the rules among other keys, so each column is summed,
// or for a maximum taken with MAX, across them to give one row.
QString allTimeSumsSql()
{
    QStringList sums;
    for (const HandSum& sum : handSums())
        sums << QStringLiteral("%1(%2)").arg(sum.isMaximum ? QStringLiteral("MAX") : QStringLiteral("SUM"), sum.column);
    return QStringLiteral("SELECT %1 FROM hand_totals").arg(sums.join(QStringLiteral(", ")));
}

QString stretchSumsSql(const QString& leftOut)
{
    QStringList sums;
    for (const HandSum& sum : handSums())
        sums << sum.aggregate;
    // Both sums queries give their columns in handSums() order, so a reader can take either result
    // the same way.
    return QStringLiteral("SELECT %1 FROM hand_record WHERE %2").arg(sums.join(QStringLiteral(", ")), stretchOfHands(leftOut));
}

QString coachQuestionsSql(const QString& leftOut)
{
    // TOTAL gives 0.0 rather than NULL when no hand matches, so a stretch with no questions reads
    // as 0 asked, 0 heeded.
    return QStringLiteral("SELECT COUNT(*), TOTAL(%1) FROM hand_record WHERE %2 AND %3")
        .arg(isCoachHeededSql(), isCoachAskedSql(), stretchOfHands(leftOut));
}

QString allTimeCountsSql(const QString& totalsColumn)
{
    // GROUP BY 1 groups by the first selected column, the totals column named by the caller.
    return QStringLiteral("SELECT %1, SUM(hands) FROM hand_totals GROUP BY 1").arg(totalsColumn);
}

QString stretchCountsSql(const QString& rowKey, const QString& leftOut)
{
    // By id: a stretch of this run is short, and walking an index would visit every hand.
    return QStringLiteral("SELECT %1, COUNT(*) FROM hand_record NOT INDEXED WHERE %2 GROUP BY 1")
        .arg(rowKey, stretchOfHands(leftOut));
}

QString allTimeStakesByRulesSql()
{
    return QStringLiteral("SELECT rules, SUM(hands), SUM(ante_staked), SUM(pair_plus_staked) FROM hand_totals GROUP BY 1");
}

QString stretchStakesByRulesSql(const QString& leftOut)
{
    return QStringLiteral("SELECT rules, COUNT(*), SUM(ante_bet), SUM(pair_plus_bet) FROM hand_record NOT INDEXED"
                          " WHERE %1 GROUP BY 1").arg(stretchOfHands(leftOut));
}

QString recordWalkSql()
{
    // Column 7 is ante_bet, after id, event, balances, net, result and the tie text (0 to 6),
    // which matches recordWalkHandColumn; %3 appears twice, as the result and as the tie
    // condition.
    return QStringLiteral("SELECT id, %1, balance_before, balance_after, %2, %3,"
                          " CASE WHEN %3 = 1 AND player_hand = dealer_hand"
                          " THEN player_cards || '|' || dealer_cards || '|' || player_hand || '|' || dealer_hand END,"
                          " ante_bet, pair_plus_bet, play_bet, player_cards, dealer_cards,"
                          " ante_returned, play_returned, pair_plus_returned, last_win, rules"
                          " FROM hand_record WHERE id <= ? ORDER BY id")
        .arg(eventNumberSql(QStringLiteral("event")), handNetSql(), handResultSql());
}

// Placeholders are bound in text order: a stretch binds its first id, then the limit and offset.
QString historyPageSql(const QString& order, bool isAllTime)
{
    // All time walks a sort's index in order. A later stretch is short, at the end: its rows
    // by id, sorted as they come, beat a walk through the whole index.
    return QStringLiteral("SELECT id, %1 FROM hand_record%2 WHERE %3%4 ORDER BY %5 LIMIT ? OFFSET ?")
        .arg(recordColumnsSql(), isAllTime ? QString() : QStringLiteral(" NOT INDEXED"), isHandSql(),
             isAllTime ? QString() : QStringLiteral(" AND id >= ?"), order);
}

QString countHandsSql()
{
    return QStringLiteral("SELECT COUNT(*) FROM hand_record WHERE %1 AND id BETWEEN ? AND ?").arg(isHandSql());
}

QString exportHandsSql()
{
    // The numbered ?1 and ?2 are bound by position, like the plain ? in countHandsSql.
    return QStringLiteral("SELECT id, %1 FROM hand_record WHERE %2 AND id BETWEEN ?1 AND ?2 ORDER BY id")
        .arg(recordColumnsSql(), isHandSql());
}
