// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The queries the Statistics window reads the record with, made here beside the schema they
// read. A stretch of hands is all time (every hand, read from the running totals hand_totals)
// or the hands with ids between two bound values, `?` and `?`, less any rows left out.

// The newest row's id, 0 in an empty record.
QString newestRowIdSql();

// " AND id NOT IN (…)": the hands a stretch's sums leave out (rows the game never wrote), or
// nothing left out; " AND 1" with no ids, so that the sums still come from the rows.
QString leavingOutSql(const std::vector<std::int64_t>& ids);

// One row: the aggregates of handSums(), in their order. All time sums the totals; a
// stretch binds its first and last ids.
QString allTimeSumsSql();
QString stretchSumsSql(const QString& leftOut);

// One row of (questions asked, questions heeded): the hands the coach asked about, read by
// their own index, for a stretch that binds its first and last ids.
QString coachQuestionsSql(const QString& leftOut);

// Rows of (key, hands): the hands counted by a key, as a column of hand_totals for all time
// and as the same key over hand rows for a stretch (which binds its first and last ids).
QString allTimeCountsSql(const QString& totalsColumn);
QString stretchCountsSql(const QString& rowKey, const QString& leftOut);

// Rows of (rules text, hands, Ante staked, Pair Plus staked): the stakes by the rules they
// were dealt under. A stretch binds its first and last ids.
QString allTimeStakesByRulesSql();
QString stretchStakesByRulesSql(const QString& leftOut);

// Every row up to a bound id, in order, for the walk that makes the runs and the charts:
// id, event number, balance before and after, net, result, the four fields that tell a
// complete tie ("player cards|dealer cards|player hand|dealer hand", NULL where the names
// differ or the hand was not lost), then the stakes, cards and returns that tell a hand the
// game wrote (ante, pair plus, play, player cards, dealer cards, ante, play and pair plus
// returned, last win) and the rules.
QString recordWalkSql();
inline constexpr int recordWalkHandColumn = 7; // the first of the hand's own fields

// A page of hands for the history, sorted: id, then recordColumnsSql(). All time binds the
// page's size and offset; a later stretch binds its first id first.
QString historyPageSql(const QString& order, bool isAllTime);

// The hands with ids between two bound values: how many, and every column in the order of
// the CSV (positional binds ?1 and ?2).
QString countHandsSql();
QString exportHandsSql();
