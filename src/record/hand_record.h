// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class RecordStore;

// Every hand and every other balance event of the table, kept for good. The table's
// tableEvent signal feeds add(); the Statistics window reads the file at location() itself
// and follows rowAdded.
//
// Rows that arrive before the record is open wait and are written in order when it opens:
// the start-up row comes before the first paint, and open() checks the whole file on a
// worker thread while the table deals. A record that cannot be opened or written turns itself off for
// the rest of the run and tells the player once, naming the file and the reason; the table
// plays on either way.
class HandRecord : public QObject
{
    Q_OBJECT

public:
    // showMessage tells the player, after the current event: once when the record cannot be
    // used, and once when a damaged record was moved aside and a new one started.
    HandRecord(std::unique_ptr<RecordStore> store, std::function<void(const QString&)> showMessage,
               QObject* parent = nullptr);
    ~HandRecord() override;

    // Starts opening: the check of the file runs on a worker thread; opened() follows, or the
    // one message when it cannot be used.
    void open();
    // True once open and until a fault; rows() is empty while it is off.
    bool isOn() const { return state == State::On; }
    // Reads the whole file, for tools and tests; the Statistics window reads the file itself.
    std::vector<RecordRow> rows() const;
    // This run's rows are those with this id or more; before the first of them is stored it
    // is the id the next row will get.
    std::int64_t firstIdOfThisRun() const { return firstId; }
    QString location() const;

public slots:
    void add(const RecordRow& row);

signals:
    // Once the record is open and the rows that waited are stored.
    void opened();
    // After a row is stored; its id is set.
    void rowAdded(const RecordRow& row);

private:
    enum class State { Waiting, Checking, On, Off };
    void finishOpening(const QString& preparation);
    void store(RecordRow row);
    void turnOff(const QString& reason);
    void tell(const QString& message);

    std::unique_ptr<RecordStore> recordStore;
    std::function<void(const QString&)> showMessage;
    State state = State::Waiting;
    std::vector<RecordRow> waiting;
    std::int64_t firstId = 1;
    bool isFirstStored = false;
    std::int64_t handsStored = 0; // this run's
    QFuture<QString> preparation;
};
