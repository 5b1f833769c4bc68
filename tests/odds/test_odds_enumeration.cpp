// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "direct_check.h"
#include "monte_carlo.h"
#include "odds_fixture.h"
#include "odds/strategy.h"
#include "support/card_notation.h"

#include "eval/classify.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <set>

namespace {
HandSlots hand(const QString& cards)
{
    return notation::hand(cards.toStdString());
}

const odds::ShowdownCounts& countsOf(const QString& cards)
{
    return wholeEnumeration().counts.at(ratedIndex(hand(cards)));
}
} // namespace

class TestOddsEnumeration : public QObject
{
    Q_OBJECT

private slots:
    void everyDealIsCountedOnce()
    {
        const auto& enumeration = wholeEnumeration();
        QCOMPARE(enumeration.hands.size(), std::size_t(22100));
        QCOMPARE(enumeration.counts.size(), std::size_t(22100));
        std::set<std::uint64_t> distinctHands;
        std::int64_t deals = 0;
        for (std::size_t i = 0; i < enumeration.hands.size(); ++i) {
            const odds::ShowdownCounts& c = enumeration.counts[i];
            QCOMPARE(c.dealerHands, 18424);
            QCOMPARE(c.dealerNotQualifying + c.playerWins + c.playerLoses, c.dealerHands);
            QVERIFY(c.completeTies >= 0 && c.completeTies <= c.playerLoses);
            QCOMPARE(std::popcount(enumeration.hands[i].cardMask), 3);
            distinctHands.insert(enumeration.hands[i].cardMask);
            deals += c.dealerHands;
        }
        QCOMPARE(distinctHands.size(), std::size_t(22100));
        QCOMPARE(deals, std::int64_t{22100} * 18424);
        QCOMPARE(wholeReport().deals, deals);
        QCOMPARE(wholeReport().hands, std::int64_t{22100});
    }

    void theThreadsCountAlike()
    {
        const auto& hands = wholeEnumeration().hands;
        QCOMPARE(odds::countAllShowdowns(hands, 1), wholeEnumeration().counts);
        QCOMPARE(odds::countAllShowdowns(hands, 3), wholeEnumeration().counts);
    }

    void categoryCounts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("hands");
        QTest::addColumn<int>("pairPlus");
        QTest::addColumn<int>("bonus");
        // 4 suits x 12 straights (Ace-Two-Three up to Queen-King-Ace); 13 x 4 three of a kind.
        QTest::newRow("straight flush") << "Straight Flush" << qint64(48) << 40 << 5;
        QTest::newRow("three of a kind") << "Three of a Kind" << qint64(52) << 30 << 4;
        QTest::newRow("straight") << "Straight" << qint64(12 * 60) << 6 << 1;
        QTest::newRow("flush") << "Flush" << qint64(4 * (286 - 12)) << 3 << 0;
        QTest::newRow("pair") << "Pair" << qint64(13 * 6 * 48) << 1 << 0;
        // Ace High: the other two from 12 values (66 pairs), less K-Q and 2-3, times 60 suits.
        QTest::newRow("ace high") << "Ace High" << qint64(64 * 60) << 0 << 0;
        QTest::newRow("queen high") << "Queen High" << qint64(44 * 60) << 0 << 0;
        QTest::newRow("five high") << "Five High" << qint64(2 * 60) << 0 << 0;
    }

    void categoryCounts()
    {
        QFETCH(QString, name);
        const auto& categories = wholeReport().categories;
        const auto found = std::find_if(categories.begin(), categories.end(),
                                        [&](const odds::CategoryOdds& c) { return categoryName(c.category) == name.toStdString(); });
        QVERIFY(found != categories.end());
        QTEST(qint64(found->hands), "hands");
        QTEST(int(found->pairPlusWinnings), "pairPlus");
        QTEST(int(found->anteBonus), "bonus");
    }

    void categoriesAndQualificationAddUp()
    {
        const odds::OddsReport& report = wholeReport();
        std::int64_t hands = 0;
        std::int64_t queenHighOrBetter = 0;
        for (const odds::CategoryOdds& c : report.categories) {
            hands += c.hands;
            if (handScore(c.category) >= 110)
                queenHighOrBetter += c.hands;
        }
        QCOMPARE(hands, std::int64_t{22100});
        QCOMPARE(report.categories.size(), std::size_t(15)); // never Four, Three or Two High
        QCOMPARE(report.qualifyingHands, queenHighOrBetter);
        // Every dealer hand meets each of its 18,424 player hands once.
        QCOMPARE(report.qualifyingDeals, report.qualifyingHands * 18424);
    }

    void pairPlusReturnByHand()
    {
        // Stake back plus winnings, over the pay table and the category counts above.
        const std::int64_t returned = 48 * 41 + 52 * 31 + 720 * 7 + 1096 * 4 + 3744 * 2;
        QCOMPARE(wholeReport().pairPlusReturned, returned);
        QCOMPARE(wholeReport().pairPlusHouseEdge(), 1.0 - double(returned) / 22100.0);
    }

    void suitSymmetryClasses()
    {
        const odds::OddsReport& report = wholeReport();
        // 13 three of a kind, 156 pairs in 2 suit patterns, 286 value sets in 5.
        QCOMPARE(report.classes.size(), std::size_t(13 + 156 * 2 + 286 * 5));
        std::int64_t hands = 0;
        for (const odds::HandClass& c : report.classes) {
            hands += c.handCount;
            QVERIFY2(c.isCountedAlike, qPrintable(QString::fromStdString(c.ranks + " " + c.suits)));
        }
        QCOMPARE(hands, std::int64_t{22100});
        QVERIFY(report.isEveryClassCountedAlike);
        QVERIFY(std::is_sorted(report.classes.begin(), report.classes.end(),
                               [](const odds::HandClass& a, const odds::HandClass& b) {
                                   return a.showdownKey > b.showdownKey;
                               }));
    }

    // Worked out with pen and paper. A dealer below Queen High holds three different
    // values from Two to Jack that are no straight (120 - 8 = 112 sets) and no flush
    // (4^3 - 4 = 60 suit patterns): 6,720 hands when the player holds none of those cards.
    void handWorkedOutCases_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("notQualifying");
        QTest::addColumn<int>("wins");
        QTest::addColumn<int>("loses");
        QTest::addColumn<int>("ties");
        QTest::addColumn<qint64>("playReturn");
        // Only a straight flush beats three Aces: 10 in each suit without its Ace, 12 in clubs.
        QTest::newRow("A-A-A") << "As Ah Ad" << 6720 << 18424 - 6720 - 42 << 42 << 0
                               << qint64(6720 + 11662 * (2 + 4) - 42 * 2);
        // The top straight flush ties the other three and loses those ties.
        QTest::newRow("Q-K-A suited") << "Qs Ks As" << 6720 << 18424 - 6720 - 3 << 3 << 3
                                      << qint64(6720 + 11701 * (2 + 5) - 3 * 2);
    }

    void handWorkedOutCases()
    {
        QFETCH(QString, cards);
        const odds::ShowdownCounts& counts = countsOf(cards);
        QTEST(counts.dealerNotQualifying, "notQualifying");
        QTEST(counts.playerWins, "wins");
        QTEST(counts.playerLoses, "loses");
        QTEST(counts.completeTies, "ties");
        const auto& rated = wholeEnumeration().hands.at(ratedIndex(hand(cards)));
        QTEST(qint64(odds::playReturn(RuleSet{}, counts, rated.category)), "playReturn");
    }

    void fastCountsMatchTheGamesSettlement_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::newRow("Ace-Two-Three, the lowest straight") << "As 2h 3d";
        QTest::newRow("Ace-Two-Three straight flush") << "Ah 2h 3h";
        QTest::newRow("Queen-Six-Four") << "Qc 6d 4s";
        QTest::newRow("Queen-Six-Three") << "Qc 6d 3s";
        QTest::newRow("pair of Nines, Queen") << "9s 9h Qd";
        QTest::newRow("pair of Twos") << "2s 2h 3d";
        QTest::newRow("King-Nine-Four") << "Ks 9h 4d";
        QTest::newRow("Jack High, suited") << "Jd 8d 3c";
        QTest::newRow("Five High") << "5c 3d 2h";
        QTest::newRow("three Twos") << "2s 2h 2d";
        QTest::newRow("Queen-King-Ace straight") << "Qs Kd Ah";
    }

    // Each hand settled against every dealer hand through settleAnteAndPlay, one by one.
    void fastCountsMatchTheGamesSettlement()
    {
        QFETCH(QString, cards);
        const std::size_t index = ratedIndex(hand(cards));
        const auto& rated = wholeEnumeration().hands.at(index);
        const odds::DirectTally direct = odds::settleEveryDealerHand(standardDeck(), RuleSet{}, rated.cards,
                                                                     wholeEnumeration().hands);
        QCOMPARE(direct.counts, wholeEnumeration().counts.at(index));
        QCOMPARE(direct.playReturn, odds::playReturn(RuleSet{}, direct.counts, rated.category));
    }

    // A spread of player hands, each against every dealer hand, settled both ways.
    void sampledHandsMatchTheGamesSettlement()
    {
        const auto& enumeration = wholeEnumeration();
        for (std::size_t i = 0; i < enumeration.hands.size(); i += 211) {
            const odds::DirectTally direct = odds::settleEveryDealerHand(standardDeck(), RuleSet{}, enumeration.hands[i].cards,
                                                                         enumeration.hands);
            QCOMPARE(direct.counts, enumeration.counts[i]);
            QCOMPARE(direct.playReturn, odds::playReturn(RuleSet{}, direct.counts, enumeration.hands[i].category));
        }
    }

    // One hand of every suit class against every dealer hand through the game's settlement.
    // Every hand of a class counts alike (suitSymmetryClasses), so this settles every deal.
    void everyClassMatchesTheGamesSettlement()
    {
        const odds::DirectCheck check = odds::checkEveryClass(standardDeck(), wholeEnumeration(), wholeReport());
        QCOMPARE(check.classesChecked, 1755);
        QCOMPARE(check.dealsSettled, std::int64_t{1755} * 18424);
        QCOMPARE(check.classesDisagreeing, 0);
    }

    void strategiesAreBoundedByTheBestPlay()
    {
        const auto& e = wholeEnumeration();
        const odds::OddsReport& report = wholeReport();
        std::set<std::int32_t> keys;
        for (const auto& rated : e.hands)
            keys.insert(rated.showdownKey);
        for (const std::int32_t key : keys) {
            const odds::StrategyResult rule = odds::evaluateThreshold(RuleSet{}, e.hands, e.counts, key);
            QVERIFY(rule.netReturn <= report.bestRule.result.netReturn);
        }
        QVERIFY(report.bestRule.result.netReturn <= report.bestByHand.netReturn);
        QVERIFY(report.queenSixFour.result.netReturn <= report.bestRule.result.netReturn);
        // Folding everything loses the Ante in every deal.
        const odds::StrategyResult foldAll = odds::evaluateThreshold(RuleSet{}, e.hands, e.counts, *keys.rbegin() + 1);
        QCOMPARE(foldAll.netReturn, -report.deals);
        QCOMPARE(foldAll.playedDeals, std::int64_t{0});
        QCOMPARE(foldAll.houseEdge(), 1.0);
    }

    void bestRuleIsAQueenHighThreshold()
    {
        const odds::OddsReport& report = wholeReport();
        const auto& weakest = report.bestRule;
        QCOMPARE(weakest.weakestKey, odds::showdownKey(standardDeck(), weakest.weakestCards));
        QCOMPARE(report.queenSixFour.weakestHand, std::string("Q-6-4"));
        QCOMPARE(categoryName(report.queenSixFour.weakestCategory), std::string_view("Queen High"));
        QCOMPARE(report.queenSixFour.weakestKey, odds::queenSixFourKey(standardDeck()));
        // The element of risk divides the same loss by the Ante and the Play wagered.
        const odds::StrategyResult& r = weakest.result;
        QCOMPARE(r.elementOfRisk() * double(r.deals + r.playedDeals), r.houseEdge() * double(r.deals));
    }

    // The independent estimate lands near the exact figure (a fixed seed, generous bounds).
    void monteCarloAgreesWithTheEnumeration()
    {
        const odds::OddsReport& report = wholeReport();
        const odds::MonteCarloResult sampled = odds::runMonteCarlo(
            standardDeck(), RuleSet{}, 200000, 7, report.bestRule.weakestCards, report.queenSixFour.weakestCards);
        const auto near = [](const odds::SampleMean& s, double exact) {
            return std::abs(s.mean() - exact) < 5 * s.standardError();
        };
        QCOMPARE(sampled.deals, std::int64_t{200000});
        QVERIFY(near(sampled.pairPlus, -report.pairPlusHouseEdge()));
        QVERIFY(near(sampled.bestRule, -report.bestRule.result.houseEdge()));
        QVERIFY(near(sampled.queenSixFour, -report.queenSixFour.result.houseEdge()));
        QVERIFY(near(sampled.dealerQualifies, double(report.qualifyingHands) / 22100.0));
    }
};

QTEST_APPLESS_MAIN(TestOddsEnumeration)
#include "test_odds_enumeration.moc"
