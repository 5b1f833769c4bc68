// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/balance_replay.h"
#include "sample_rows.h"

#include <QTest>

#include <vector>

// QTest data columns carry only registered metatypes, so without this line the rows column would
// not compile.
Q_DECLARE_METATYPE(std::vector<RecordRow>)

using recordRows::balanceEvent;
using recordRows::foldedHand;
using recordRows::playedHand;

// The balance replayed from the rows' amounts, and the rows that break it.
class TestBalanceReplay : public QObject
{
    Q_OBJECT

private slots:
    // Each session lists its rows and the balance the replay should reach after each row, one
    // balance per row.
    void sessionsThatReplay_data()
    {
        QTest::addColumn<std::vector<RecordRow>>("rows");
        QTest::addColumn<QList<qint64>>("balances");

        // Trace: start-up at 100. The played hand ends at 115. The fold stakes 10 + 5 from 115 and
        // ends at 100. The cash out keeps 100.
        QTest::newRow("start-up, hands, cash out")
            << std::vector<RecordRow>{balanceEvent(RecordEvent::StartUp, 100, 100),
                                      playedHand(100, 5, 5, 20, 10, 0), // 100 - 15 + 30
                                      foldedHand(115, 10, 5),
                                      balanceEvent(RecordEvent::CashOut, 100, 100)}
            << QList<qint64>{100, 115, 100, 100};
        // A closed table stored nothing: the next run starts from the last Cash Out.
        QTest::newRow("a run closed without cash out")
            << std::vector<RecordRow>{balanceEvent(RecordEvent::StartUp, 100, 100),
                                      foldedHand(100, 5, 5),
                                      balanceEvent(RecordEvent::StartUp, 100, 100),
                                      balanceEvent(RecordEvent::StartUpFallback, 1000, 1000)}
            << QList<qint64>{100, 90, 100, 1000};
        // The reset moves -20010 to 500. The hand then stakes 100 three times and gets 4100 back:
        // 500 - 300 + 4100 = 4300.
        QTest::newRow("reset between hands")
            << std::vector<RecordRow>{balanceEvent(RecordEvent::StartUp, -20010, -20010),
                                      balanceEvent(RecordEvent::Reset, -20010, 500),
                                      playedHand(500, 100, 100, 0, 0, 4100)}
            << QList<qint64>{-20010, 500, 4300};
        // The Ante and Pair Plus stakes left the old balance; Play leaves the new one.
        RecordRow afterReset = playedHand(300, 10, 10, 20, 20, 0);
        // Only the Play stake of 10 and the 40 returned count against the new 300. A whole hand
        // would have given 300 - 30 + 40 = 310.
        afterReset.balanceAfter = 300 - 10 + 40;
        // Here the reset's before balance is 50, the same as the start-up's after balance.
        QTest::newRow("reset while a hand waits for Play")
            << std::vector<RecordRow>{balanceEvent(RecordEvent::StartUp, 50, 50),
                                      balanceEvent(RecordEvent::Reset, 50, 300), afterReset}
            << QList<qint64>{50, 300, 330};
        // As the table records it now: the reset starts from the 30 the screen showed.
        QTest::newRow("reset while a hand waits, from the balance shown")
            << std::vector<RecordRow>{balanceEvent(RecordEvent::StartUp, 50, 50),
                                      balanceEvent(RecordEvent::Reset, 30, 300), afterReset}
            << QList<qint64>{50, 300, 330};
    }
    // A session replays when the fault text is empty and every per-row balance matches the
    // expected list.
    void sessionsThatReplay()
    {
        QFETCH(std::vector<RecordRow>, rows);
        QFETCH(QList<qint64>, balances);
        const BalanceReplay replay = replayBalance(rows);
        QCOMPARE(QString::fromStdString(replay.fault), QString());
        // The std::vector of balances is copied into a QList so QCOMPARE can print both sides on
        // failure.
        QCOMPARE(QList<qint64>(replay.balances.begin(), replay.balances.end()), balances);
    }

    // rowsReplayed is how many balances the replay produced before it stopped at the faulty row.
    void rowsThatDoNotFollowAreFound_data()
    {
        QTest::addColumn<std::vector<RecordRow>>("rows");
        QTest::addColumn<int>("rowsReplayed");
        QTest::addColumn<QString>("fault");

        // A session whose first row is a hand yields no balances at all.
        QTest::newRow("no start-up first")
            << std::vector<RecordRow>{foldedHand(100, 5, 5)} << 0 << "does not begin with a start-up";
        // The first fold ends at 100 - 10 = 90, so a second fold that claims to start at 80 stops
        // the replay after two rows.
        QTest::newRow("a row lost between two")
            << std::vector<RecordRow>{balanceEvent(RecordEvent::StartUp, 100, 100), foldedHand(100, 5, 5),
                                      foldedHand(80, 5, 5)}
            << 2 << "starts from 80 but the balance was 90";
        RecordRow wrongAfter = playedHand(100, 5, 5, 20, 10, 0);
        // The correct 115 becomes 120, while the stakes and returns still sum to 115.
        wrongAfter.balanceAfter += 5;
        QTest::newRow("a hand that ends elsewhere")
            << std::vector<RecordRow>{balanceEvent(RecordEvent::StartUp, 100, 100), wrongAfter}
            << 1 << "ends at 120 but the replay gives 115";
        RecordRow wrongSum = playedHand(100, 5, 5, 20, 10, 0);
        // The returns still add up to 30, so a win of 35 no longer matches them.
        wrongSum.lastWin = 35;
        // The after balance is set to agree with the wrong win (100 - 15 + 35 = 120), so only the
        // sum check can catch this row.
        wrongSum.balanceAfter = 120;
        QTest::newRow("returns that do not add up")
            << std::vector<RecordRow>{balanceEvent(RecordEvent::StartUp, 100, 100), wrongSum}
            << 1 << "do not add up";
        // A cash out must leave the balance where it found it.
        QTest::newRow("a cash out that moves the balance")
            << std::vector<RecordRow>{balanceEvent(RecordEvent::StartUp, 100, 100),
                                      balanceEvent(RecordEvent::CashOut, 100, 90)}
            << 1 << "ends at 90 but the replay gives 100";
        // Only right after a reset may a hand leave its first stakes out.
        RecordRow noStakes = playedHand(100, 10, 10, 20, 20, 0);
        // Without a reset before it, the replay counts all three stakes: 100 - 30 + 40 = 110, not
        // the 130 the row claims.
        noStakes.balanceAfter = 100 - 10 + 40;
        QTest::newRow("stakes left out without a reset")
            << std::vector<RecordRow>{balanceEvent(RecordEvent::StartUp, 100, 100), noStakes}
            << 1 << "ends at 130 but the replay gives 110";
    }
    void rowsThatDoNotFollowAreFound()
    {
        QFETCH(std::vector<RecordRow>, rows);
        QFETCH(int, rowsReplayed);
        QFETCH(QString, fault);
        const BalanceReplay replay = replayBalance(rows);
        // The fault only needs to contain the expected words, and the full fault text is printed
        // when it does not.
        QVERIFY2(QString::fromStdString(replay.fault).contains(fault), replay.fault.c_str());
        QCOMPARE(int(replay.balances.size()), rowsReplayed);
    }
};

// No application object is made, since the replay needs no event loop.
QTEST_APPLESS_MAIN(TestBalanceReplay)
#include "test_balance_replay.moc"
