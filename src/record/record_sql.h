// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QSqlDatabase;

// SQL that readers of a long record share with the indexes made for them: SQLite uses an
// index on an expression only for a query that spells the expression the same way.

// What a hand did to the balance: its returns less its three stakes.
QString handNetSql();
// A hand's name as a number that sorts it by strength, "Straight Flush" highest.
QString handStrengthSql(const QString& nameColumn);
// How a hand ended, as a number the history sorts by: 3 won (beat a qualifying dealer),
// 2 the dealer did not qualify, 1 lost or a complete tie, 0 folded.
QString handResultSql();

// A hand row's CSV line (record_csv.h) up to and with the comma before play_value: SQLite
// writes it in one text, far quicker than reading twenty values into C++ one by one. The
// two values follow, written by recordCsvValue. Only for rows whose event is 'hand'.
QString handCsvLineSql();

// Adds the indexes the hand history sorts by (once; later calls find them). It writes, so
// it runs only where the record is written, and only after the file's version was checked.
QString addHistoryIndexes(QSqlDatabase& database);
