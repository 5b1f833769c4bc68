// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class HandRecord;
class MainWindow;

// The hand record of a game table: the record file in the player's data folder, fed by the
// table's tableEvent signal, opened after the table's first paint, its one message shown
// over the table. Call before the table is shown, so the start-up row is kept.
std::unique_ptr<HandRecord> recordTheTable(MainWindow& table);
