// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/record_csv.h"
#include "record/record_text.h"
#include "sample_rows.h"

#include <QTest>

// The words the record stores and exports: cards, events, times and CSV lines.
class TestRecordText : public QObject
{
    Q_OBJECT

private slots:
    void cardsReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("text");
        // Stored text writes the ace as 1 and the king as 13, with ranks as numbers and the suit
        // as a letter.
        QTest::newRow("aces and kings") << "As Kc 10d" << "1s 13c 10d";
        QTest::newRow("every suit") << "2s 3h 4d" << "2s 3h 4d";
        QTest::newRow("last card of the deck") << "Kc Qc Jc" << "13c 12c 11c";
    }
    void cardsReadBackAsWritten()
    {
        QFETCH(QString, hand);
        QFETCH(QString, text);
        // Cards go from notation to positions, then to text and back, so both directions are
        // checked on the same positions.
        const RecordCards cards = recordRows::cards(hand.toStdString());
        QCOMPARE(QString::fromStdString(cardsText(cards)), text);
        QCOMPARE(cardsFromText(text.toStdString()), std::optional<RecordCards>(cards));
    }

    void cardsTextThatIsNotThreeCardsIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        // Refused are: two or four cards, ranks 14 and 0, an unknown suit, a letter rank (accepted
        // in notation but not in stored text), a leading zero, a missing rank and a sign.
        for (const char* text : {"1s 2s", "1s 2s 3s 4s", "14s 2s 3s", "0s 2s 3s", "1x 2s 3s",
                                 "As 2s 3s", "01s 2s 3s", "s 2s 3s", "-1s 2s 3s"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void cardsTextThatIsNotThreeCardsIsRefused()
    {
        QFETCH(QString, text);
        QVERIFY(!cardsFromText(text.toStdString()).has_value());
    }

    void noCardsIsEmptyText()
    {
        // noCard in all three slots is written as empty text, and empty text reads back as noCard
        // in all three slots.
        const RecordCards none{noCard, noCard, noCard};
        QCOMPARE(cardsText(none), std::string());
        QCOMPARE(cardsFromText(""), std::optional<RecordCards>(none));
    }

    void everyEventHasANameThatReadsBack()
    {
        // Each of the five events must have a non-empty name that reads back to the same event.
        for (const RecordEvent event : {RecordEvent::Hand, RecordEvent::Reset, RecordEvent::CashOut,
                                        RecordEvent::StartUp, RecordEvent::StartUpFallback}) {
            const std::string name = eventName(event);
            QVERIFY(!name.empty());
            QCOMPARE(eventFromName(name), std::optional<RecordEvent>(event));
        }
        // Names are matched exactly, so a capital letter is enough to refuse one.
        QVERIFY(!eventFromName("Hand").has_value());
    }

    void timesAreUtcWithMilliseconds_data()
    {
        QTest::addColumn<qint64>("timeMs");
        QTest::addColumn<QString>("text");
        QTest::newRow("epoch") << qint64(0) << "1970-01-01T00:00:00.000Z";
        QTest::newRow("a hand") << qint64(1'797'159'902'125) << "2026-12-13T11:05:02.125Z";
        // One millisecond before the epoch gives the last millisecond of the previous day, so
        // negative times round down rather than toward zero.
        QTest::newRow("before the epoch") << qint64(-1) << "1969-12-31T23:59:59.999Z";
    }
    void timesAreUtcWithMilliseconds()
    {
        QFETCH(qint64, timeMs);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(utcTimeText(timeMs)), text);
    }

    void csvLinesHaveTheHeadersColumns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        // Trace: 1000 less 10 + 5 + 10 staked plus 30 returned gives 1005, the balance_after field
        // below.
        RecordRow hand = recordRows::playedHand(1000, 10, 5, 20, 10, 0);
        hand.id = 7;
        hand.timeMs = 1'797'159'902'125;
        // Decision values print in their shortest form, so -0.25 stays -0.25 and -10.0 prints as
        // -10.
        hand.playValue = -0.25;
        hand.foldValue = -10.0;
        QTest::newRow("played hand")
            << QString::fromStdString(recordCsvLine(hand))
            << "7,2026-12-13T11:05:02.125Z,hand,1000,1005,10,5,10,12h 6s 4c,11d 9c 2h,1,Queen High,"
               "Jack High,0,20,10,0,30,-0.25,-10,ties=lose bonus=beating fold=lost ante=5-4-1 pairplus=40-30-6-3-1 miniroyal=0,\r\n";
        // A reset row fills only its id, time, event and balances. Every hand column is left
        // empty.
        RecordRow reset = recordRows::balanceEvent(RecordEvent::Reset, -20050, 500);
        reset.id = 8;
        reset.timeMs = 0;
        QTest::newRow("reset: no hand columns")
            << QString::fromStdString(recordCsvLine(reset))
            << "8,1970-01-01T00:00:00.000Z,reset,-20050,500,,,,,,,,,,,,,,,,,\r\n";
        RecordRow quoted = hand;
        // A field with a comma or quotes is wrapped in quotes, and each inner quote is doubled.
        quoted.playerHand = "Queen, \"High\"";
        // Empty decision values become empty fields.
        quoted.playValue.reset();
        quoted.foldValue.reset();
        // Each rule here differs from the default, so every part of the rules text changes. The
        // coach question is written as its name.
        quoted.rules = {TieRule::Push, AnteBonusRule::WheneverPlayed, PairPlusOnFold::Paid, {4, 3, 1}, {40, 30, 6, 4, 1}, 100};
        quoted.coachQuestion = DecisionWarning::Changed;
        QTest::newRow("quoted field, other rules, a question heeded")
            << QString::fromStdString(recordCsvLine(quoted))
            << "7,2026-12-13T11:05:02.125Z,hand,1000,1005,10,5,10,12h 6s 4c,11d 9c 2h,1,"
               "\"Queen, \"\"High\"\"\",Jack High,0,20,10,0,30,,,ties=push bonus=always fold=paid ante=4-3-1 "
               "pairplus=40-30-6-4-1 miniroyal=100,changed\r\n";
    }
    void csvLinesHaveTheHeadersColumns()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(line, expected);
        // The header's 21 commas make 22 columns, the same count as each line above.
        QCOMPARE(QString::fromStdString(recordCsvHeader()).count(u','), 21);
    }

    void decisionValuesKeepEveryDigitTheyNeed()
    {
        RecordRow row = recordRows::playedHand(0, 5, 5, 0, 0, 0);
        // A third has no short decimal form, so reading field 18 back equal to the same double
        // shows that no digits are lost.
        row.playValue = 1.0 / 3.0;
        row.foldValue = -5.0;
        // trimmed drops the trailing CRLF before splitting. Fields 18 and 19 are play_value and
        // fold_value in the header's order.
        const QStringList fields = QString::fromStdString(recordCsvLine(row)).trimmed().split(u',');
        QCOMPARE(fields.value(18).toDouble(), 1.0 / 3.0);
        QCOMPARE(fields.value(19), QStringLiteral("-5"));
    }
};

// The text functions need no application object.
QTEST_APPLESS_MAIN(TestRecordText)
#include "test_record_text.moc"
