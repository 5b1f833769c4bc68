// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/hand_record.h"
#include "sample_rows.h"
#include "support/memory_record_store.h"

#include <QCoreApplication>
#include <QTest>

using recordRows::balanceEvent;
using recordRows::foldedHand;

// The record between the table and its store: rows that wait for the opening, the ids it
// hands out, and the one message when the store fails.
class TestHandRecord : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        state = std::make_shared<MemoryRecordState>();
        messages.clear();
        added.clear();
        record = std::make_unique<HandRecord>(std::make_unique<MemoryRecordStore>(state),
                                              [this](const QString& text) { messages << text; });
        connect(record.get(), &HandRecord::rowAdded, this,
                [this](const RecordRow& row) { added.push_back(row); });
    }

    void rowsBeforeTheOpeningAreStoredWhenItOpens()
    {
        record->add(balanceEvent(RecordEvent::StartUp, 100, 100));
        record->add(foldedHand(100, 5, 5));
        QVERIFY(!record->isOn());
        QCOMPARE(state->appends, 0);
        record->open();
        QVERIFY(record->isOn());
        QCOMPARE(state->rows.size(), std::size_t(2));
        QCOMPARE(int(state->rows[0].event), int(RecordEvent::StartUp));
        QCOMPARE(added.size(), std::size_t(2));
        QCOMPARE(added[1].id, std::int64_t{2});
        QCOMPARE(record->rows().size(), std::size_t(2));
    }

    void thisRunStartsAfterTheRowsOfEarlierRuns()
    {
        state->firstId = 41;
        record->open();
        QCOMPARE(record->firstIdOfThisRun(), std::int64_t{41});
        record->add(balanceEvent(RecordEvent::StartUp, 100, 100));
        QCOMPARE(added.at(0).id, std::int64_t{41});
        QCOMPARE(record->firstIdOfThisRun(), std::int64_t{41});
    }

    void aStoreThatCannotOpenTurnsTheRecordOffWithOneMessage()
    {
        state->openFailure = QStringLiteral("its folder cannot be written");
        record->add(balanceEvent(RecordEvent::StartUp, 100, 100));
        record->open();
        record->add(foldedHand(100, 5, 5));
        QVERIFY(!record->isOn());
        QVERIFY(record->rows().empty());
        QCOMPARE(state->appends, 0);
        QVERIFY(messages.isEmpty()); // not in the middle of what the table is doing
        QCoreApplication::processEvents();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(QStringLiteral("/memory/hand-record.sqlite")));
        QVERIFY(messages[0].contains(QStringLiteral("its folder cannot be written")));
    }

    void aFailedWriteTurnsTheRecordOffOnceForTheRun()
    {
        record->open();
        record->add(balanceEvent(RecordEvent::StartUp, 100, 100));
        state->appendFailure = QStringLiteral("database or disk is full");
        for (int hand = 0; hand < 3; ++hand)
            record->add(foldedHand(100 - 10 * hand, 5, 5));
        state->appendFailure.clear();
        record->add(foldedHand(70, 5, 5));
        QCoreApplication::processEvents();
        QCOMPARE(state->appends, 2); // the first row, then the failed one: no more tries
        QCOMPARE(added.size(), std::size_t(1));
        QVERIFY(!record->isOn());
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(QStringLiteral("database or disk is full")));
    }

private:
    std::shared_ptr<MemoryRecordState> state;
    std::unique_ptr<HandRecord> record;
    QStringList messages;
    std::vector<RecordRow> added;
};

QTEST_GUILESS_MAIN(TestHandRecord)
#include "test_hand_record.moc"
