// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/hand_record.h"

#include "record/record_store.h"

#include <QTimer>

HandRecord::HandRecord(std::unique_ptr<RecordStore> store,
                       std::function<void(const QString&)> showMessage, QObject* parent)
    : QObject(parent), recordStore(std::move(store)), showMessage(std::move(showMessage))
{
}

HandRecord::~HandRecord() = default;

void HandRecord::open()
{
    if (state != State::Waiting)
        return;
    if (const QString reason = recordStore->open(); !reason.isEmpty()) {
        turnOff(reason);
        return;
    }
    state = State::On;
    firstId = recordStore->nextId();
    std::vector<RecordRow> rows;
    rows.swap(waiting);
    for (RecordRow& row : rows)
        store(std::move(row));
}

std::vector<RecordRow> HandRecord::rows() const
{
    return isOn() ? recordStore->readAll() : std::vector<RecordRow>{};
}

QString HandRecord::location() const
{
    return recordStore->location();
}

void HandRecord::add(const RecordRow& row)
{
    if (state == State::Waiting)
        waiting.push_back(row);
    else if (state == State::On)
        store(row);
}

void HandRecord::store(RecordRow row)
{
    if (state != State::On)
        return;
    if (const QString reason = recordStore->append(row); !reason.isEmpty()) {
        turnOff(reason);
        return;
    }
    if (!isFirstStored) {
        firstId = row.id;
        isFirstStored = true;
    }
    emit rowAdded(row);
}

// The message waits for the event loop: a fault found at settlement must not hold up the
// hand behind a modal box.
void HandRecord::turnOff(const QString& reason)
{
    state = State::Off;
    waiting.clear();
    const QString message = QStringLiteral(
        "The hand record %1 cannot be used: %2.\r\n\r\n"
        "The game goes on, but this session's hands are not recorded.")
                                .arg(recordStore->location(), reason);
    QTimer::singleShot(0, this, [this, message] {
        if (showMessage)
            showMessage(message);
    });
}
