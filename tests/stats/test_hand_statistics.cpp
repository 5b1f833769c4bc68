// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/balance_series.h"
#include "stats/decision_cost.h"
#include "stats/hand_outcome.h"
#include "stats/hand_statistics.h"
#include "stats/history_text.h"
#include "support/record_script.h"

#include <QTest>

#include <span>

Q_DECLARE_METATYPE(HandOutcome)

namespace {
// Two runs: the first ends in a reset, the second in a Cash Out. Worked by hand:
//   hand  stakes   player            dealer            net   outcome
//   1     10 + 5   Straight 5-6-7    Pair of Nines     +60   won, Pair Plus 6 to 1, bonus
//   2     5 + 5    King High         Jack High           0   dealer did not qualify
//   3     10       Nine High (fold)  Ace High          -10   folded
//   4     10 + 10  Queen High        Ace High          -30   lost
//   reset 1020 -> 5000
//   5     5 + 5    K-8-3             K-8-3             -15   complete tie, lost
//   6     5 + 5    Pair of Jacks     Pair of Nines     +15   won, Pair Plus 1 to 1
//   7     5        Three Aces        Queen High        +30   won, bonus 4 to 1
std::vector<RecordRow> scriptedSession()
{
    RecordScript script(1000);
    script.startUp(1000)
        .play(10, 5, "5s 6h 7d", "9s 9h 2c")
        .play(5, 5, "Ks 8h 3d", "Jc 7d 4s")
        .fold(10, 0, "2s 5h 9d", "Ac Kd 3s")
        .play(10, 10, "Qs 9h 4d", "Ah 7c 2d")
        .reset(5000)
        .startUp(5000)
        .play(5, 5, "Kh 8d 3c", "Ks 8h 3d")
        .play(5, 5, "Js Jh 4c", "9c 9d Ks")
        .play(5, 0, "Ah Ad As", "Qh 6c 2s")
        .cashOut();
    return script.rows;
}
constexpr std::size_t secondRunStart = 6; // the second start-up
} // namespace

class TestHandStatistics : public QObject
{
    Q_OBJECT

private slots:
    void outcomeComesFromTheCards_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("dealer");
        QTest::addColumn<bool>("isPlayed");
        QTest::addColumn<HandOutcome>("outcome");

        QTest::newRow("fold, whatever the cards") << "As Ad Ah" << "2c 7d 9s" << false << HandOutcome::Folded;
        QTest::newRow("Queen High qualifies") << "Ks 2d 5c" << "Qh 6c 2s" << true << HandOutcome::Won;
        QTest::newRow("Jack High does not") << "2s 4d 7c" << "Jh 9c 8s" << true << HandOutcome::DealerDidNotQualify;
        QTest::newRow("pair beaten by the odd card") << "9s 9h 2c" << "9c 9d 3s" << true << HandOutcome::Lost;
        QTest::newRow("same ranks, other suits") << "Kh 8d 3c" << "Ks 8h 3d" << true << HandOutcome::CompleteTie;
        QTest::newRow("Ace-Two-Three is the lowest straight") << "Ah 2d 3c" << "2s 3h 4d" << true << HandOutcome::Lost;
        QTest::newRow("straight over flush") << "Js Qd Kc" << "2h 7h 9h" << true << HandOutcome::Won;
    }

    void outcomeComesFromTheCards()
    {
        QFETCH(QString, player);
        QFETCH(QString, dealer);
        QFETCH(bool, isPlayed);
        RecordScript script;
        script.hand(5, 0, player.toStdString(), dealer.toStdString(), isPlayed);
        QTEST(handOutcome(script.rows.front()), "outcome");
    }

    void figuresOfAScriptedSession_data()
    {
        QTest::addColumn<std::size_t>("first");
        QTest::addColumn<QList<qint64>>("counts");  // dealt, played, folded, won, lost, DNQ, ties
        QTest::addColumn<QList<qint64>>("credits"); // net, Ante and Play, Pair Plus, biggest win
        QTest::addColumn<QList<qint64>>("runs");    // longest winning, longest losing
        QTest::addColumn<QList<qint64>>("staked");  // Ante, Play, Pair Plus

        QTest::newRow("all time") << std::size_t{0} << QList<qint64>{7, 6, 1, 3, 1, 1, 1}
                                  << QList<qint64>{50, 35, 15, 60} << QList<qint64>{2, 3}
                                  << QList<qint64>{50, 40, 30};
        QTest::newRow("the second run") << secondRunStart << QList<qint64>{3, 3, 0, 2, 0, 0, 1}
                                        << QList<qint64>{30, 30, 0, 30} << QList<qint64>{2, 1}
                                        << QList<qint64>{15, 15, 10};
    }

    void aTieLosesOrEndsTheRuns_data()
    {
        QTest::addColumn<bool>("tiesPush");
        QTest::addColumn<QList<qint64>>("runs"); // longest losing, current losing
        QTest::newRow("ties lose") << false << QList<qint64>{3, 3};
        QTest::newRow("ties push") << true << QList<qint64>{1, 1};
    }

    // A fold, a complete tie and a fold: three losses in a row where a tie loses; where it
    // pushes, the tie ends the run as a dealer who did not qualify does.
    void aTieLosesOrEndsTheRuns()
    {
        QFETCH(bool, tiesPush);
        RuleSet rules;
        rules.ties = tiesPush ? TieRule::Push : TieRule::Lose;
        RecordScript script;
        script.under(rules)
            .fold(5, 0, "2s 4d 7c", "Qh 9c 8s")
            .play(5, 0, "Kh 8d 3c", "Ks 8h 3d")
            .fold(5, 0, "2s 4d 7c", "Qh 9c 8s");
        const HandStatistics s = computeStatistics(script.rows);
        QCOMPARE(s.completeTies, std::int64_t{1});
        QTEST((QList<qint64>{s.longestLosingRun, s.currentLosingRun}), "runs");
    }

    // Resets and start-ups are not hands: a run of losses goes on across the reset.
    void figuresOfAScriptedSession()
    {
        QFETCH(std::size_t, first);
        QFETCH(QList<qint64>, counts);
        QFETCH(QList<qint64>, credits);
        QFETCH(QList<qint64>, runs);
        QFETCH(QList<qint64>, staked);
        const std::vector<RecordRow> rows = scriptedSession();
        const HandStatistics s = computeStatistics(std::span<const RecordRow>(rows).subspan(first));

        QCOMPARE((QList<qint64>{s.handsDealt, s.played, s.folded, s.won, s.lost, s.dealerDidNotQualify, s.completeTies}),
                 counts);
        QCOMPARE((QList<qint64>{s.net, s.anteAndPlayNet, s.pairPlusNet, s.biggestWin.value_or(-1)}), credits);
        QCOMPARE((QList<qint64>{s.longestWinningRun, s.longestLosingRun}), runs);
        QCOMPARE((QList<qint64>{s.anteStaked, s.playStaked, s.pairPlusStaked}), staked);
        // The net result is what the balance did over the hands.
        std::int64_t handsMoved = 0;
        for (std::size_t i = first; i < rows.size(); ++i)
            if (rows[i].event == RecordEvent::Hand)
                handsMoved += rows[i].balanceAfter - rows[i].balanceBefore;
        QCOMPARE(s.net, handsMoved);
    }

    void categoriesOfBothHands()
    {
        const std::vector<RecordRow> rows = scriptedSession();
        const HandStatistics s = computeStatistics(rows);
        QCOMPARE(s.playerCategories, (CategoryCounts{0, 1, 1, 0, 1, 4}));
        QCOMPARE(s.dealerCategories, (CategoryCounts{0, 0, 0, 0, 2, 5}));
    }

    // A row without hand names (an older or damaged record) is judged from its cards.
    void missingHandNamesComeFromTheCards()
    {
        const std::vector<RecordRow> named = scriptedSession();
        std::vector<RecordRow> bare = named;
        for (RecordRow& row : bare) {
            row.playerHand.clear();
            row.dealerHand.clear();
        }
        const HandStatistics fromNames = computeStatistics(named);
        const HandStatistics fromCards = computeStatistics(bare);
        QCOMPARE(fromCards.playerCategories, fromNames.playerCategories);
        QCOMPARE(fromCards.dealerCategories, fromNames.dealerCategories);
        QCOMPARE((QList<qint64>{fromCards.won, fromCards.lost, fromCards.dealerDidNotQualify, fromCards.completeTies}),
                 (QList<qint64>{3, 1, 1, 1}));
    }

    void noHandsGiveNoFigures()
    {
        RecordScript script;
        script.startUp(1000).reset(250).cashOut();
        const HandStatistics s = computeStatistics(script.rows);
        QCOMPARE(s.handsDealt, std::int64_t{0});
        QCOMPARE(s.netPerHand(), 0.0);
        QVERIFY(!s.biggestWin);
        QVERIFY(!anteAndPlayReturnPerAnte(s));
        QVERIFY(!pairPlusReturnPerStake(s));
        QCOMPARE(expectedReturn(s, {{RuleSet{}, {0.05, 0.07}}})->perHand(), 0.0);
    }

    // The expectation scales each bet's house edge by what was actually staked on it.
    void expectationFollowsTheStakes()
    {
        const std::vector<RecordRow> rows = scriptedSession();
        const HandStatistics s = computeStatistics(rows);
        const ExpectedReturn expected = *expectedReturn(s, {{RuleSet{}, {0.05, 0.10}}});
        QCOMPARE(expected.anteAndPlayPerHand, -0.05 * 50 / 7);
        QCOMPARE(expected.pairPlusPerHand, -0.10 * 30 / 7);
        QCOMPARE(*anteAndPlayReturnPerAnte(s), 35.0 / 50.0);
        QCOMPARE(*pairPlusReturnPerStake(s), 15.0 / 30.0);
    }

    // Each hand is measured against the edges of the rules it was dealt under: the expected
    // return adds each set's share, the expected share of the Ante weighs each set's edge by
    // the Ante staked under it (by its hands where no Ante was staked), and nothing is
    // expected while a set's edges are not known.
    void expectationFollowsTheRulesOfEachHand()
    {
        const RuleSet casino = namedRules(NamedRules::Casino);
        RecordScript script;
        script.play(10, 5, "Qh 6s 4d", "Jh 9c 8s").under(casino).play(30, 0, "Qh 6s 4d", "Jh 9c 8s")
            .fold(10, 5, "Qh 6s 4d", "Jh 9c 8s").under(RuleSet{}).fold(0, 10, "2h 6s 4d", "Jh 9c 8s");
        const HandStatistics s = computeStatistics(script.rows);
        QCOMPARE(s.stakesByRules.size(), std::size_t{2});
        QCOMPARE(s.stakesByRules[0].rules, RuleSet{});
        QCOMPARE((QList<qint64>{s.stakesByRules[0].hands, s.stakesByRules[0].anteStaked, s.stakesByRules[0].pairPlusStaked}),
                 (QList<qint64>{2, 10, 15}));
        QCOMPARE((QList<qint64>{s.stakesByRules[1].hands, s.stakesByRules[1].anteStaked, s.stakesByRules[1].pairPlusStaked}),
                 (QList<qint64>{2, 40, 5}));
        const RuleEdges edges{{RuleSet{}, {0.05, 0.07}}, {casino, {0.03, 0.02}}};
        const ExpectedReturn expected = *expectedReturn(s, edges);
        QCOMPARE(expected.anteAndPlayPerHand, -(0.05 * 10 + 0.03 * 40) / 4);
        QCOMPARE(expected.pairPlusPerHand, -(0.07 * 15 + 0.02 * 5) / 4);
        QCOMPARE(*expected.anteAndPlayPerAnte, -(0.05 * 10 + 0.03 * 40) / 50);
        QCOMPARE(*expected.pairPlusPerStake, -(0.07 * 15 + 0.02 * 5) / 20);
        QVERIFY(!expectedReturn(s, {edges.front()}));

        // Nothing staked on a bet: its edges weighed by the hands.
        RecordScript noPairPlus;
        noPairPlus.play(5, 0, "Qh 6s 4d", "Jh 9c 8s").under(casino).play(5, 0, "Qh 6s 4d", "Jh 9c 8s");
        const ExpectedReturn unstaked = *expectedReturn(computeStatistics(noPairPlus.rows), edges);
        QCOMPARE(*unstaked.pairPlusPerStake, -(0.07 + 0.02) / 2);
        QCOMPARE(unstaked.pairPlusPerHand, 0.0);
        QVERIFY(!expectedReturn(HandStatistics{}, edges)->anteAndPlayPerAnte);
    }

    // Decisions are judged against the coach's values where the record holds them; a tie
    // between Play and Fold makes either decision the best.
    void decisionsAgainstTheCoachsValues()
    {
        RecordScript script;
        script.play(5, 0, "Qh 6s 4d", "Jh 9c 8s")
            .fold(5, 0, "Qh 6s 4d", "Jh 9c 8s")
            .play(5, 0, "Qh 6s 3d", "Jh 9c 8s")
            .fold(5, 0, "Qh 6s 3d", "Jh 9c 8s")
            .fold(5, 0, "2s 4d 7c", "Jh 9c 8s"); // recorded before the coach: no values
        const std::vector<std::pair<double, double>> values{{-4.1, -10.0}, {-4.1, -10.0},
                                                            {-10.5, -10.0}, {-10.0, -10.0}};
        for (std::size_t i = 0; i < values.size(); ++i) {
            script.rows[i].playValue = values[i].first;
            script.rows[i].foldValue = values[i].second;
        }
        QCOMPARE(*decisionCost(script.rows[0]), 0.0);
        QCOMPARE(*decisionCost(script.rows[1]), 5.9);
        QCOMPARE(*decisionCost(script.rows[2]), 0.5);
        QCOMPARE(*decisionCost(script.rows[3]), 0.0);
        QVERIFY(!decisionCost(script.rows[4]));

        const HandStatistics s = computeStatistics(script.rows);
        QCOMPARE(s.decisionsValued, std::int64_t{4});
        QCOMPARE(s.decisionsBest, std::int64_t{2});
        QCOMPARE(s.creditsGivenUp, 6.4);
    }

    // A run of wins counts the hands the figures call won, and only those: a hand where the
    // dealer did not qualify gains credits but ends both runs; a fold counts as a loss.
    void runsCountWhatTheFiguresCallWon()
    {
        RecordScript script;
        script.play(5, 0, "Ks 2d 5c", "Qh 6c 2s")  // won
            .play(5, 0, "Ks 2d 5c", "Qh 6c 2s")    // won
            .play(5, 0, "2s 4d 7c", "Jh 9c 8s")    // +5, the dealer did not qualify
            .play(5, 0, "Ks 2d 5c", "Qh 6c 2s")    // won
            .play(5, 0, "Ks 2d 5c", "Qh 6c 2s")    // won
            .play(5, 0, "Ks 3d 5c", "Qh 6c 2s")    // won
            .fold(5, 0, "2s 4d 7c", "Qh 6c 2s")    // folded: lost
            .play(5, 0, "9s 9h 2c", "9c 9d 3s");   // lost
        const HandStatistics s = computeStatistics(script.rows);
        QCOMPARE(s.won, std::int64_t{5});
        QCOMPARE(s.longestWinningRun, std::int64_t{3});
        QCOMPARE(s.longestLosingRun, std::int64_t{2});
        QCOMPARE(*s.biggestWin, 10);
    }

    // Four hands where the dealer did not qualify gain credits, but none of them is won.
    void handsTheDealerDidNotQualifyMakeNoRun()
    {
        RecordScript script;
        for (int hand = 0; hand < 4; ++hand)
            script.play(5, 0, "2s 4d 7c", "Jh 9c 8s");
        const HandStatistics s = computeStatistics(script.rows);
        QCOMPARE(s.won, std::int64_t{0});
        QCOMPARE(s.longestWinningRun, std::int64_t{0});
    }

    void balanceSeriesMarksResetsAndRuns()
    {
        const std::vector<BalancePoint> series = balanceSeries(scriptedSession());
        const std::vector<BalancePoint> expected{
            {0, 1000, BalanceMark::None},     {0, 1000, BalanceMark::RunStart}, {1, 1060, BalanceMark::None},
            {2, 1060, BalanceMark::None},     {3, 1050, BalanceMark::None},     {4, 1020, BalanceMark::None},
            {4, 5000, BalanceMark::Reset},    {4, 5000, BalanceMark::RunStart}, {5, 4985, BalanceMark::None},
            {6, 5000, BalanceMark::None},     {7, 5030, BalanceMark::None}};
        QCOMPARE(series, expected);
    }

    // Reset Balance while a hand waited for Play or Fold: the screen went 200 -> 180 at the
    // deal, 180 -> 2 at the reset, and the fold left 2. The chart draws the 180 too, and the
    // hand's -20 is in the net result.
    void aResetInTheMiddleOfAHandIsDrawnAsTheScreenShowedIt()
    {
        RecordScript script(200);
        script.startUp(200);
        std::vector<RecordRow> rows = script.rows;
        RecordRow reset = rows.front();
        reset.event = RecordEvent::Reset;
        reset.balanceBefore = 180;
        reset.balanceAfter = 2;
        rows.push_back(reset);
        RecordScript hand(2);
        hand.fold(10, 10, "2s 5h 9d", "Ac Kd 3s");
        RecordRow folded = hand.rows.front();
        folded.balanceAfter = 2; // the stakes had left the balance before the reset
        rows.push_back(folded);

        const std::vector<BalancePoint> expected{{0, 200, BalanceMark::None}, {0, 200, BalanceMark::RunStart},
                                                 {0, 180, BalanceMark::None}, {0, 2, BalanceMark::Reset},
                                                 {1, 2, BalanceMark::None}};
        QCOMPARE(balanceSeries(rows), expected);
        const std::vector<BalancePoint> net{{0, 0, BalanceMark::None}, {0, 0, BalanceMark::RunStart},
                                            {0, 0, BalanceMark::Reset}, {1, -20, BalanceMark::None}};
        QCOMPARE(netSeries(rows), net);
        QCOMPARE(computeStatistics(rows).net, std::int64_t{-20});
    }

    // A long series thinned to a few columns keeps what a chart draws: where it starts and
    // ends, the lowest and highest value, and every kind of mark.
    void aThinnedSeriesKeepsWhatTheChartDraws()
    {
        std::vector<BalancePoint> series;
        for (std::int64_t hand = 0; hand <= 100'000; ++hand)
            series.push_back({hand, (hand * 7919) % 1000 - 500, BalanceMark::None});
        series[50'000].balance = -9000;
        series[70'001].balance = 9000;
        series.insert(series.begin() + 60'000, {59'999, 42, BalanceMark::Reset});
        series.insert(series.begin() + 80'000, {79'998, 7, BalanceMark::RunStart});
        const std::vector<BalancePoint> all = series;
        thinSeries(series, 100);
        QVERIFY2(series.size() <= 6 * 101, qPrintable(QString::number(series.size())));
        QCOMPARE(series.front(), all.front());
        QCOMPARE(series.back(), all.back());
        const auto value = [](const BalancePoint& a, const BalancePoint& b) { return a.balance < b.balance; };
        QCOMPARE(std::min_element(series.begin(), series.end(), value)->balance, std::int64_t{-9000});
        QCOMPARE(std::max_element(series.begin(), series.end(), value)->balance, std::int64_t{9000});
        for (const BalancePoint& marked : {all[60'000], all[80'000]})
            QVERIFY(std::find(series.begin(), series.end(), marked) != series.end());
        QVERIFY(std::is_sorted(series.begin(), series.end(),
                               [](const BalancePoint& a, const BalancePoint& b) { return a.hands < b.hands; }));
    }

    void cardsAsTheHistoryWritesThem_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("isRed");

        QTest::newRow("Ace of spades") << "As" << "A\u2660" << "As" << false;
        QTest::newRow("Ten of hearts") << "10h" << "10\u2665" << "10h" << true;
        QTest::newRow("Queen of diamonds") << "Qd" << "Q\u2666" << "Qd" << true;
        QTest::newRow("Two of clubs") << "2c" << "2\u2663" << "2c" << false;
    }

    void cardsAsTheHistoryWritesThem()
    {
        QFETCH(QString, card);
        const DeckPosition position = notation::card(card.toStdString());
        QTEST(QString::fromStdString(cardWithSymbol(position)), "symbol");
        QTEST(QString::fromStdString(shortCardText(position)), "letter");
        QTEST(isRedCard(position), "isRed");
    }
};

QTEST_GUILESS_MAIN(TestHandStatistics)
#include "test_hand_statistics.moc"
