// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "soak.h"

#include <QTest>

#include <random>

namespace {
std::uint64_t seedFromEnvironment()
{
    const QByteArray seed = qgetenv("TCP_SOAK_SEED");
    return seed.isEmpty() ? std::random_device{}() : seed.toULongLong();
}
} // namespace

// The short soak of the test command: a few thousand hands on a real table, every one of
// them checked. scripts/soak plays a million.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void everyHandKeepsTheRules()
    {
        const std::uint64_t seed = seedFromEnvironment();
        const long hands = qEnvironmentVariableIsSet("TCP_SOAK_HANDS")
            ? qEnvironmentVariableIntValue("TCP_SOAK_HANDS") : 3000;
        qInfo("soak of %ld hands, seed %llu (TCP_SOAK_SEED=%llu plays the same hands)", hands,
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
        const SoakFigures figures = runSoak(hands, seed);
        qInfo("%ld hands: %ld played, %ld folded, %ld by Max Bet; %ld stake and %ld speed clicks; "
              "%ld resets, %ld new balances, %ld entries refused, %ld credit stops",
              figures.hands, figures.played, figures.folded, figures.maxBets, figures.stakeClicks,
              figures.speedClicks, figures.resets, figures.newBalances, figures.refusedEntries,
              figures.creditStops);
        QVERIFY2(figures.failure.isEmpty(), qPrintable(figures.failure));
        QCOMPARE(figures.hands, hands);
        // A soak this long meets every kind of action, the credit limit included.
        if (hands >= 3000) {
            for (const long count : {figures.played, figures.folded, figures.maxBets,
                                     figures.speedClicks, figures.newBalances,
                                     figures.refusedEntries, figures.creditStops})
                QVERIFY(count > 0);
            QVERIFY(figures.resets > figures.newBalances);
        }
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
