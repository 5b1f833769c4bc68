// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/hand_record.h"

#include "platform/background_pool.h"
#include "record/record_store.h"

#include <QFutureWatcher>
#include <QTimer>

#include <algorithm>
#include <limits>

HandRecord::HandRecord(std::unique_ptr<RecordStore> store,
                       std::function<void(const QString&)> showMessage, QObject* parent)
    : QObject(parent), recordStore(std::move(store)), showMessage(std::move(showMessage))
{
}

HandRecord::~HandRecord()
{
    // The store must outlive the check that reads it.
    preparation.waitForFinished();
}

void HandRecord::open()
{
    // Only a record still waiting starts opening; a second call while the check runs, or once it
    // is on or off, does nothing.
    if (state != State::Waiting)
        return;
    state = State::Checking;
    // The watcher belongs to this object and deletes itself once it has delivered the check's
    // result, so each call leaves nothing behind.
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher] {
        watcher->deleteLater();
        finishOpening(watcher->result());
    });
    // The worker captures the store's raw pointer, not this object; the destructor waits on
    // preparation, so the store outlives the task.
    RecordStore* store = recordStore.get();
    preparation = runInBackground([store] { return store->prepare(); });
    watcher->setFuture(preparation);
}

void HandRecord::finishOpening(const QString& preparationFailure)
{
    // A failed check skips opening and becomes the reason itself; otherwise open() gives the
    // reason, empty when it succeeded.
    QString reason = preparationFailure.isEmpty() ? recordStore->open() : preparationFailure;
    if (reason.isEmpty())
        firstId = recordStore->nextId(&reason);
    if (!reason.isEmpty()) {
        turnOff(reason);
        return;
    }
    // State turns On before the waiting rows are flushed, because store() drops any row unless the
    // state is On.
    state = State::On;
    if (const QString aside = recordStore->movedAsideTo(); !aside.isEmpty()) {
        tell(tr("The hand record %1 was damaged. It is kept as %2, and a new record starts with this session: "
                "Statistics and My mistakes count the hands from now on.")
                 .arg(recordStore->location(), aside));
    }
    // Swapping empties the queue before the flush; if an append fails midway, turnOff sets Off and
    // store() skips the rest of these rows.
    std::vector<RecordRow> rows;
    rows.swap(waiting);
    for (RecordRow& row : rows)
        store(std::move(row));
    // opened() is withheld when a flushed row could not be written and the record turned off.
    if (state == State::On)
        emit opened();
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
    // Rows that arrive while the record waits or is being checked queue up in order; once it is
    // off they are dropped.
    if (state == State::Waiting || state == State::Checking)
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
    // The first row stored replaces the guessed next id, so the run's first id is the one the
    // store actually used.
    if (!isFirstStored) {
        firstId = row.id;
        isFirstStored = true;
    }
    // Only hands count, not start-ups, resets or cash outs; the count picks the wording of the
    // message when writing fails.
    handsStored += row.event == RecordEvent::Hand ? 1 : 0;
    emit rowAdded(row);
}

void HandRecord::turnOff(const QString& reason)
{
    const bool wasOn = state == State::On;
    state = State::Off;
    waiting.clear();
    // A record that never opened recorded nothing of this session; otherwise the text names how
    // many of this run's hands are kept, clamping the count to int for %n.
    const QString kept = !wasOn ? tr("The game goes on, but this session's hands are not recorded.")
        : handsStored == 0 ? tr("The record keeps every earlier session's hands; the game goes on, but the hands from "
                                "now on are not recorded.")
        : handsStored == 1 ? tr("The record keeps every earlier session's hands and the 1 hand of this session before "
                                "now; the game goes on, but the hands from now on are not recorded.")
        : tr("The record keeps every earlier session's hands and the %n hands of this session before now; the game "
             "goes on, but the hands from now on are not recorded.", nullptr,
             static_cast<int>(std::min<std::int64_t>(handsStored, std::numeric_limits<int>::max())));
    const QString problem = wasOn ? tr("The hand record %1 cannot be written: %2.") : tr("The hand record %1 cannot be used: %2.");
    tell(problem.arg(recordStore->location(), reason) + QStringLiteral("\r\n\r\n") + kept);
}

// The message waits for the event loop: a fault found at settlement must not hold up the
// hand behind a modal box.
void HandRecord::tell(const QString& message)
{
    // With this object as context, the queued call is dropped if the record is destroyed before
    // the event loop runs it.
    QTimer::singleShot(0, this, [this, message] {
        if (showMessage)
            showMessage(message);
    });
}
