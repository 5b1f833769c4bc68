// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_record.h"

#include "game/main_window.h"
#include "platform/message_box.h"
#include "record/hand_record.h"
#include "record/open_after_first_paint.h"
#include "record/record_location.h"
#include "record/sqlite_record_store.h"

#include <QPointer>

// No overview here, since the first line of code is unnumbered.
std::unique_ptr<HandRecord> recordTheTable(MainWindow& table)
{
    // The callback keeps a guarded pointer to the window. It turns null once the table is
    // destroyed, so a late message never holds a dangling reference.
    QPointer<MainWindow> window(&table);
    auto record = std::make_unique<HandRecord>(
        std::make_unique<SqliteRecordStore>(handRecordFilePath()),
        [window](const QString& message) { showGameMessage(window, message); });
    // Connected at once, before the record is opened, so events raised from now on already reach
    // the record.
    QObject::connect(&table, &MainWindow::tableEvent, record.get(), &HandRecord::add);
    openAfterFirstPaint(table, *record);
    return record;
}
