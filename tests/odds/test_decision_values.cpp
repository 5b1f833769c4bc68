// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds_fixture.h"
#include "support/card_notation.h"

#include "eval/classify.h"
#include "odds/decision_values.h"
#include "hand_words.h"
#include "play/hand_settlement.h"
#include "play/rule_set_text.h"

#include <QTest>

namespace {
const odds::DecisionTable& decisionTable()
{
    static const odds::DecisionTable table(standardDeck());
    return table;
}

// Both decisions settled deal by deal as the table settles a whole hand, under the rules.
odds::DecisionValues decidedDealByDeal(const RuleSet& rules, const HandSlots& player, odds::Stakes stakes)
{
    const Deck& deck = standardDeck();
    const auto ante = static_cast<std::int16_t>(stakes.ante);
    const auto pairPlus = static_cast<std::int16_t>(stakes.pairPlus);
    odds::DecisionValues values;
    for (const HandSlots& dealer : allThreeCardHands()) {
        if (sharesCard(player, dealer))
            continue;
        ++values.dealerHands;
        const SettledHand played = playedHand(rules, deck, player, dealer, ante, pairPlus);
        const SettledHand folded = foldedHand(rules, deck, player, dealer, ante, pairPlus);
        values.playTotal += played.lastWin - played.totalStake();
        values.foldTotal += folded.lastWin - folded.totalStake();
    }
    return values;
}
} // namespace

class TestDecisionValues : public QObject
{
    Q_OBJECT

private slots:
    void valuesOfSingleHands_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("ante");
        QTest::addColumn<int>("pairPlus");
        QTest::addColumn<qint64>("playTotal"); // over all 18,424 dealer hands
        QTest::addColumn<qint64>("foldTotal");
        QTest::addColumn<QString>("better");
        // Three Twos, by hand. They lose to the 48 other three of a kind and to the 42 straight
        // flushes that need none of the three Twos held (A-2-3 and 2-3-4 of spades, hearts and
        // diamonds are gone); they lose those 90 at -2. A dealer below Queen High holds three
        // different values from Two to Jack, no straight, no flush: 77 value sets without a
        // Two in 60 suit patterns, and 35 with the club Two in 15, 5,145 hands paying +1. The
        // other 13,189 are beaten and pay 2 + 4 for the ante bonus: 84,099 in all.
        QTest::newRow("three Twos") << "2s 2h 2d" << 1 << 0 << qint64(84099) << qint64(-18424) << "play";
        // With stakes: 10 times that, plus 30 to 1 on the Pair Plus of 5 in every deal.
        QTest::newRow("three Twos, Ante 10, Pair Plus 5")
            << "2s 2h 2d" << 10 << 5 << qint64(840990 + 150 * 18424) << qint64(-15 * 18424) << "play";
        // The edge of the usual rule, counted deal by deal by a separate plain enumeration:
        // Queen-Six-Four is just worth playing, Queen-Six-Three just not.
        QTest::newRow("Queen-Six-Four") << "Qh 6s 4d" << 1 << 0 << qint64(-18354) << qint64(-18424) << "play";
        QTest::newRow("Queen-Six-Three") << "Qh 6s 3d" << 1 << 0 << qint64(-18523) << qint64(-18424) << "fold";
        QTest::newRow("Queen-Six-Three, Ante 100")
            << "Qh 6s 3d" << 100 << 0 << qint64(-1852300) << qint64(-1842400) << "fold";
        // With no Ante only the Pair Plus is at stake: a fold gives it up, a play collects it.
        QTest::newRow("pair, Pair Plus only") << "2s 2h 3d" << 0 << 10 << qint64(10 * 18424) << qint64(-10 * 18424)
                                              << "play";
        QTest::newRow("no pair, Pair Plus only")
            << "Qh 6s 3d" << 0 << 10 << qint64(-10 * 18424) << qint64(-10 * 18424) << "either";
        QTest::newRow("no stakes") << "Qh 6s 3d" << 0 << 0 << qint64(0) << qint64(0) << "either";
    }

    void valuesOfSingleHands()
    {
        QFETCH(QString, cards);
        QFETCH(int, ante);
        QFETCH(int, pairPlus);
        QFETCH(QString, better);
        const odds::DecisionValues values = decisionTable().values(RuleSet{}, notation::hand(cards.toStdString()), {ante, pairPlus});
        QCOMPARE(values.dealerHands, 18424);
        QTEST(qint64(values.playTotal), "playTotal");
        QTEST(qint64(values.foldTotal), "foldTotal");
        QCOMPARE(values.isPlayBetter(), better == QLatin1String("play"));
        QCOMPARE(values.isFoldBetter(), better == QLatin1String("fold"));
        QCOMPARE(values.margin(), std::abs(values.play() - values.fold()));
        QCOMPARE(values.cost(better == QLatin1String("play")), 0.0);
        QCOMPARE(values.cost(better != QLatin1String("play")), better == QLatin1String("either") ? 0.0 : values.margin());
    }

    void theOrderOfTheCardsDoesNotMatter()
    {
        const HandSlots cards = notation::hand("Qh 6s 4d");
        for (const HandSlots& order : allOrders(cards))
            QCOMPARE(decisionTable().values(RuleSet{}, order, {5, 5}).playTotal,
                     decisionTable().values(RuleSet{}, cards, {5, 5}).playTotal);
    }

    // Under each rule set: this table's, Casino's, and sets that change one thing each.
    void decisionsAgreeWithTheTablesSettlement_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("ante");
        QTest::addColumn<int>("pairPlus");
        const RuleSet casino = namedRules(NamedRules::Casino);
        RuleSet royal;
        royal.pairPlus = {40, 30, 5, 4, 1};
        royal.miniRoyal = 100;
        RuleSet pushOnly;
        pushOnly.ties = TieRule::Push;
        pushOnly.anteBonus = {4, 3, 1};
        for (const RuleSet& rules : {RuleSet{}, casino, royal, pushOnly}) {
            const QString name = QString::fromStdString(ruleSetText(rules));
            const auto row = [&](const char* what, const char* cards, int ante, int pairPlus) {
                QTest::newRow(qPrintable(name + QStringLiteral(": ") + QLatin1String(what)))
                    << name << cards << ante << pairPlus;
            };
            row("straight flush, the bonus and the top pay", "Ah 2h 3h", 100, 100);
            row("mini-royal", "Qd Kd Ad", 10, 5);
            row("straight", "9c Td Js", 15, 5);
            row("pair of Nines", "9s 9h Qd", 5, 10);
            row("Queen-Six-Four", "Qc 6d 4s", 25, 0);
            row("Jack High, never qualifying", "Jd 8d 3c", 5, 5);
        }
    }

    void decisionsAgreeWithTheTablesSettlement()
    {
        QFETCH(QString, rules);
        QFETCH(QString, cards);
        QFETCH(int, ante);
        QFETCH(int, pairPlus);
        const RuleSet set = ruleSetFromText(rules.toStdString()).value();
        const HandSlots hand = notation::hand(cards.toStdString());
        const odds::DecisionValues fast = decisionTable().values(set, hand, {ante, pairPlus});
        const odds::DecisionValues slow = decidedDealByDeal(set, hand, {ante, pairPlus});
        QCOMPARE(fast.dealerHands, slow.dealerHands);
        QCOMPARE(fast.playTotal, slow.playTotal);
        QCOMPARE(fast.foldTotal, slow.foldTotal);
    }

    // The best decision for every hand, summed over every deal, is the enumeration's best play.
    void everyHandAtItsBestGivesTheHouseEdge()
    {
        std::int64_t bestTotal = 0;
        std::int64_t pairPlusTotal = 0;
        std::int64_t deals = 0;
        for (const HandSlots& hand : allThreeCardHands()) {
            const odds::DecisionValues ante = decisionTable().values(RuleSet{}, hand, {1, 0});
            bestTotal += std::max(ante.playTotal, ante.foldTotal);
            pairPlusTotal += decisionTable().values(RuleSet{}, hand, {0, 1}).playTotal;
            deals += ante.dealerHands;
        }
        QCOMPARE(deals, std::int64_t{22100} * 18424);
        QCOMPARE(bestTotal, wholeReport().bestByHand.netReturn);
        const double houseEdge = -double(bestTotal) / double(deals);
        QCOMPARE(std::round(houseEdge * 1e6), 51734.0); // 5.1734% of the Ante
        QCOMPARE(-double(pairPlusTotal) / double(deals), wholeReport().pairPlusHouseEdge());
    }

    // A mistake is a decision the other one beats by more than a tie; exactly equal values are
    // never one. At no Ante, with a Pair Plus that the rules settle on a fold too, Play and Fold
    // return exactly the same for every hand.
    void equalValuesAreNeverAMistake()
    {
        const auto averaging = [](std::int64_t play, std::int64_t fold) {
            return odds::DecisionValues{18424, play, fold};
        };
        QVERIFY(!odds::isMistake(averaging(-5, -5), true));
        QVERIFY(!odds::isMistake(averaging(-5, -5), false));
        QVERIFY(odds::isMistake(averaging(-6, -5), true));
        QVERIFY(!odds::isMistake(averaging(-6, -5), false));
        QVERIFY(odds::isMistake(averaging(-5, -6), false));
        RuleSet paidOnFold;
        paidOnFold.pairPlusOnFold = PairPlusOnFold::Paid;
        for (const odds::Stakes stakes : {odds::Stakes{0, 0}, odds::Stakes{0, 5}}) {
            for (const HandSlots& hand : allThreeCardHands()) {
                const odds::DecisionValues values = decisionTable().values(paidOnFold, hand, stakes);
                if (odds::isMistake(values, true) || odds::isMistake(values, false))
                    QFAIL(qPrintable(QStringLiteral("a mistake between equal values, Pair Plus %1").arg(stakes.pairPlus)));
            }
        }
    }

    void handsAreSaidAsPlayersSayThem_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("words");
        QTest::newRow("high card") << "4d Qh 6s" << "Queen-Six-Four";
        QTest::newRow("high pair") << "Kd 9s 9h" << "Nine-Nine-King";
        QTest::newRow("low pair") << "9s 9h 2d" << "Nine-Nine-Two";
        QTest::newRow("three of a kind") << "2s 2h 2d" << "Two-Two-Two";
        QTest::newRow("Ace plays low") << "3d As 2h" << "Three-Two-Ace";
        QTest::newRow("Ace plays high") << "Qh Ah Kh" << "Ace-King-Queen";
    }

    void handsAreSaidAsPlayersSayThem()
    {
        QFETCH(QString, cards);
        QTEST(QString::fromStdString(odds::handWords(standardDeck(), notation::hand(cards.toStdString()))), "words");
    }
};

QTEST_APPLESS_MAIN(TestDecisionValues)
#include "test_decision_values.moc"
