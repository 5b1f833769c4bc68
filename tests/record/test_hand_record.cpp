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
        QVERIFY(!record->isOn()); // the check runs on a worker; rows go on waiting meanwhile
        record->add(foldedHand(90, 5, 5));
        QTRY_VERIFY(record->isOn());
        QCOMPARE(state->rows.size(), std::size_t(3));
        QCOMPARE(int(state->rows[0].event), int(RecordEvent::StartUp));
        QCOMPARE(added.size(), std::size_t(3));
        QCOMPARE(added[2].id, std::int64_t{3});
        QCOMPARE(record->rows().size(), std::size_t(3));
    }

    void thisRunStartsAfterTheRowsOfEarlierRuns()
    {
        state->firstId = 41;
        openRecord();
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
        QTRY_COMPARE(messages.size(), 1);
        record->add(foldedHand(90, 5, 5));
        QVERIFY(!record->isOn());
        QVERIFY(record->rows().empty());
        QCOMPARE(state->appends, 0);
        QVERIFY(messages[0].contains(QStringLiteral("/memory/hand-record.sqlite")));
        QVERIFY(messages[0].contains(QStringLiteral("its folder cannot be written")));
    }

    // The message says what was kept: the earlier hands are safe in the file.
    void aFailedWriteTurnsTheRecordOffOnceForTheRun()
    {
        openRecord();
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
        QVERIFY2(!messages[0].contains(QStringLiteral("this session's hands are not recorded")), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(QStringLiteral("keeps every earlier session's hands")), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(QStringLiteral("the hands from now on are not recorded")), qPrintable(messages[0]));
    }

    // Without the number of the next row, "This run" cannot be told from all time: the
    // record says why and stays off rather than guess.
    void aNextIdThatCannotBeReadTurnsTheRecordOff()
    {
        state->nextIdFailure = QStringLiteral("disk I/O error");
        record->open();
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY(!record->isOn());
        QVERIFY(messages[0].contains(QStringLiteral("disk I/O error")));
    }

private:
    void openRecord()
    {
        record->open();
        QTRY_VERIFY(record->isOn());
    }

    std::shared_ptr<MemoryRecordState> state;
    std::unique_ptr<HandRecord> record;
    QStringList messages;
    std::vector<RecordRow> added;
};

QTEST_GUILESS_MAIN(TestHandRecord)
#include "test_hand_record.moc"
