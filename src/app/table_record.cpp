// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "app/table_record.h"

#include "app/after_first_paint.h"
#include "app/table_ledger.h"
#include "game/main_window.h"
#include "game/table_news.h"
#include "platform/message_box.h"
#include "record/hand_record.h"
#include "record/record_location.h"
#include "record/sqlite_record_store.h"

#include <QPointer>

TableLedger& keepTheBooks(TableNews& news, QObject& owner)
{
    auto* ledger = new TableLedger(standardDeck(), &owner);
    QObject::connect(&news, &TableNews::startedUp, ledger, &TableLedger::onStartedUp);
    QObject::connect(&news, &TableNews::handSettled, ledger, &TableLedger::onHandSettled);
    QObject::connect(&news, &TableNews::balanceReset, ledger, &TableLedger::onBalanceReset);
    QObject::connect(&news, &TableNews::cashedOut, ledger, &TableLedger::onCashedOut);
    return *ledger;
}

std::unique_ptr<HandRecord> recordTheTable(MainWindow& table)
{
    QPointer<MainWindow> window(&table);
    auto record = std::make_unique<HandRecord>(
        std::make_unique<SqliteRecordStore>(handRecordFilePath()),
        [window](const QString& message) { showGameMessage(window, message); });
    QObject::connect(&keepTheBooks(table.news(), *record), &TableLedger::rowMade, record.get(), &HandRecord::add);
    // Loading the SQL driver and reading the file wait for the table's first picture; rows
    // sent before then wait in the record.
    afterFirstPaint(table, *record, [kept = record.get()] { kept->open(); });
    return record;
}
