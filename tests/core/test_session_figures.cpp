// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/session_figures.h"

#include <QTest>

namespace {
// Builds a settled hand from the stakes and the amount returned. The Play stake is set equal to
// the Ante when the hand is played and to 0 when it is folded, which is the same rule the table
// test checks on real hands.
SettledHand handReturning(std::int16_t ante, std::int16_t pairPlus, bool isPlayed, std::int32_t lastWin)
{
    SettledHand hand;
    hand.anteBet = ante;
    hand.pairPlusBet = pairPlus;
    hand.isPlayed = isPlayed;
    hand.playBet = isPlayed ? ante : 0;
    hand.lastWin = lastWin;
    return hand;
}

// One minute in milliseconds, the unit that realityChecksDue works in.
constexpr qint64 minute = 60'000;
} // namespace

class TestSessionFigures : public QObject
{
    Q_OBJECT

private slots:
    // The net result is every return less every stake, the Play stake included.
    void handsAddUp()
    {
        SessionFigures session;
        session.add(handReturning(5, 5, true, 60));      // a Straight: +45
        session.add(handReturning(100, 100, false, 0));  // a fold at Max Bet: -200
        session.add(handReturning(10, 0, true, 20));     // stakes back: 0
        QCOMPARE(session.hands, 3);
        // The expected net is +45 - 200 + 0 = -155. The first hand only comes to +45 if its 5 Play
        // stake counts against the 60 returned along with the Ante and Pair Plus.
        QCOMPARE(session.net, std::int64_t{-155});
    }

    void lossLimit_data()
    {
        QTest::addColumn<qint64>("net");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("isReached");
        // A limit of 0 switches the check off, however deep the loss.
        QTest::newRow("off, whatever was lost") << qint64(-100000) << qint64(0) << false;
        QTest::newRow("one credit short") << qint64(-299) << qint64(300) << false;
        // The limit counts as reached once the loss equals it, not only once the loss goes past
        // it.
        QTest::newRow("exactly the limit") << qint64(-300) << qint64(300) << true;
        QTest::newRow("past it") << qint64(-305) << qint64(300) << true;
        QTest::newRow("ahead") << qint64(500) << qint64(300) << false;
        // Being even is never a loss, even against the smallest limit.
        QTest::newRow("even") << qint64(0) << qint64(1) << false;
    }

    void lossLimit()
    {
        QFETCH(qint64, net);
        QFETCH(qint64, limit);
        SessionFigures session;
        session.net = net;
        // QTEST reads the expected value from the "isReached" column of the current row.
        QTEST(isLossLimitReached(session, limit), "isReached");
    }

    void realityChecksFallDueByTheInterval_data()
    {
        QTest::addColumn<qint64>("playedMs");
        QTest::addColumn<qint64>("intervalMs");
        QTest::addColumn<qint64>("due");
        QTest::newRow("at the start") << qint64(0) << 30 * minute << qint64(0);
        QTest::newRow("a moment before the first") << 30 * minute - 1 << 30 * minute << qint64(0);
        QTest::newRow("the first") << 30 * minute << 30 * minute << qint64(1);
        // Only whole intervals count: 95 minutes over 30-minute intervals gives 3, and the 5
        // minutes left over do not.
        QTest::newRow("three missed in a long hand") << 95 * minute << 30 * minute << qint64(3);
        // Likewise 119 / 60 is 1, not 2.
        QTest::newRow("hourly") << 119 * minute << 60 * minute << qint64(1);
        QTest::newRow("off") << 500 * minute << qint64(0) << qint64(0);
        // A current time earlier than the start time gives no checks, rather than a negative
        // count.
        QTest::newRow("a clock behind the start") << qint64(-5) << 30 * minute << qint64(0);
    }

    void realityChecksFallDueByTheInterval()
    {
        QFETCH(qint64, playedMs);
        QFETCH(qint64, intervalMs);
        // The start is nonzero, so the test measures the difference between the two times rather
        // than an absolute clock.
        const qint64 sinceMs = 1'000'000;
        // The result is cast to qint64 because QTEST fetches the column by the type of the actual
        // value, and the "due" column holds qint64.
        QTEST(qint64(realityChecksDue(sinceMs, sinceMs + playedMs, intervalMs)), "due");
    }
};

// Generates the test program's main, which runs every private slot in turn.
QTEST_MAIN(TestSessionFigures)
#include "test_session_figures.moc"
