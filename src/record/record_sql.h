// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"

#include <QList>
#include <QString>

class QSqlDatabase;

// SQL that readers of a long record share with the indexes made for them (SQLite uses an
// index on an expression only for a query that spells the expression the same way) and with
// the running totals' trigger, which the file keeps: a change to one of these expressions
// needs a schema step that makes the totals anew (see handTotalsSteps).

// An event's stored name as an SQL literal ('hand'). Queries that want only the hands test
// isHandSql() (event = 'hand'), in the very words the partial indexes over the hands use.
QString eventSql(RecordEvent event);
QString isHandSql();
// The event of the column's stored name as its number (RecordEvent), so that a walk over
// every row compares no text; -1 for a name the game never writes.
QString eventNumberSql(const QString& column);

// What a hand did to the balance: its returns less its three stakes.
QString handNetSql();
// A hand's name as a number that sorts it by strength, "Straight Flush" highest.
QString handStrengthSql(const QString& nameColumn);
// How a hand ended, as a number the history sorts by: 3 won (beat a qualifying dealer),
// 2 the dealer did not qualify, 1 lost or a complete tie, 0 folded. The same outcome as
// handOutcome works out in C++, whatever the rules and the stakes, an Ante of 0 included.
QString handResultSql();
// Whether the player's hand beats the dealer's, from the stored names and cards, as the
// table compares them.
QString playerBeatsDealerSql();

// What a hand's decision gave up against the better one, by the coach's values: the figure
// odds::decisionCost gives, with the same tie, written in SQL. NULL where the row holds no
// values.
QString decisionCostSql();

// The hands the coach asked about before their decision, in the words of the partial index
// over them; and those whose decision was changed after the question (the question heeded).
QString isCoachAskedSql();
QString isCoachHeededSql();

// One of the sums the figures need of a stretch of hands: the aggregate over hand rows that
// makes it, and the column of hand_totals that keeps it as hands are added.
struct HandSum
{
    QString column;
    QString aggregate; // over rows of hand_record whose event is 'hand'
    bool isMaximum;    // a largest value, not a sum: totals combine by max()
};
// The sums, in the order readers take them.
const QList<HandSum>& handSums();

// The statements that add hand_totals, its running totals of the hands by result, by
// both hands' strength (the keys above) and by the rules they were dealt under, to a file: the table, the trigger that adds every
// hand row to it in the row's own transaction, and the totals of the rows already there.
// A schema step: the file keeps this text, so a change to any expression here, the keys'
// included, needs a new step that makes the table and its trigger anew.
QStringList handTotalsSteps();

// Adds the indexes the hand history sorts by (once; later calls find them). It writes, so
// it runs only where the record is written, and only after the file's version was checked.
QString addHistoryIndexes(QSqlDatabase& database);
