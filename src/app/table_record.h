// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class HandRecord;
class MainWindow;
class QObject;
class TableLedger;
class TableNews;

// A ledger that turns the table's news into record rows, owned by owner. Connect its rowMade
// to whatever keeps the rows. Connect before the event loop runs, so the start-up row comes.
TableLedger& keepTheBooks(TableNews& news, QObject& owner);

// The hand record of a game table: the record file in the player's data folder, fed by the
// table's news through a ledger, opened after the table's first paint, its one message shown
// over the table. Call before the table is shown, so the start-up row is kept.
std::unique_ptr<HandRecord> recordTheTable(MainWindow& table);
