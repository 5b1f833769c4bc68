// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"

#include <QString>

#include <string>

class QSqlQuery;

// The record's columns after `id`, in the order recordRowFromQuery reads them and the CSV
// (record_csv.h) writes them.
QString recordColumnsSql();

// The row a query selected as "id, " + recordColumnsSql(). A row that cannot be what the game
// wrote (an event it never writes, cards that are not three cards, a hand that is none the
// table deals or stakes) says why in `damage`, rather than pass for a hand.
RecordRow recordRowFromQuery(const QSqlQuery& query, std::string& damage);

// Why a hand row is none the table wrote: its six cards are not six different cards, or a
// stake or a return is below 0, or the Play stake is neither 0 nor the Ante. Empty for a
// hand the table can have written, and for every other event.
std::string handDamage(const RecordRow& row);
