// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds_fixture.h"

#include "eval/classify.h"
#include "odds/class_counts.h"
#include "odds/decision_values.h"
#include "odds/hand_classes.h"
#include "odds/rule_figures.h"
#include "odds/strategy_card.h"
#include "play/hand_settlement.h"
#include "play/payouts.h"
#include "play/rule_set_text.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {
RuleSet changed(NamedRules name, const std::function<void(RuleSet&)>& change)
{
    RuleSet rules = namedRules(name);
    change(rules);
    return rules;
}

// The house edge the long way, apart from the fast counts: one hand of every suit class
// settled against every dealer hand through the table's own settlement, Play taken where it
// returns more than Fold, each class weighed by its number of hands. Net returns per unit
// Ante, over every deal.
struct SlowFigures
{
    std::int64_t deals = 0;
    std::int64_t playedDeals = 0;
    std::int64_t netReturn = 0;
};

SlowFigures settleEveryClass(const RuleSet& rules)
{
    const Deck& deck = standardDeck();
    const auto& enumeration = wholeEnumeration();
    SlowFigures figures;
    for (const odds::HandClass& handClass : wholeReport().classes) {
        const odds::RatedHand& player = enumeration.hands[handClass.representative];
        std::int64_t play = 0;
        std::int64_t dealerHands = 0;
        for (const odds::RatedHand& dealer : enumeration.hands) {
            if (sharesCard(player.cards, dealer.cards))
                continue;
            ++dealerHands;
            play += settleAnteAndPlay(rules, deck, player.cards, player.category, dealer.cards, dealer.category, 1)
                        .returned - 2;
        }
        const std::int64_t fold = -dealerHands;
        figures.deals += dealerHands * handClass.handCount;
        figures.playedDeals += play > fold ? dealerHands * handClass.handCount : 0;
        figures.netReturn += std::max(play, fold) * handClass.handCount;
    }
    return figures;
}

// The Pair Plus over every hand, settled one by one: what comes back per unit staked.
std::int64_t pairPlusReturned(const RuleSet& rules)
{
    std::int64_t returned = 0;
    for (const HandSlots& hand : allThreeCardHands())
        returned += settlePairPlus(rules, standardDeck(), hand, evaluateHand(standardDeck(), hand), 1).returned;
    return returned;
}

double rounded(double share)
{
    return std::round(share * 1e6) / 1e4; // a percentage to four places
}
} // namespace

class TestRuleSets : public QObject
{
    Q_OBJECT

private slots:
    // Published figures for common casino rules, as percentages to four places.
    void publishedFigures_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<double>("anteEdge");      // per unit Ante
        QTest::addColumn<double>("elementOfRisk"); // per unit staked on Ante and Play
        QTest::addColumn<double>("pairPlusEdge");
        const auto text = [](const RuleSet& rules) { return QString::fromStdString(ruleSetText(rules)); };
        QTest::newRow("this table") << text(RuleSet{}) << 5.1734 << 3.0900 << 7.2760;
        QTest::newRow("Casino") << text(namedRules(NamedRules::Casino)) << 3.3730 << 2.0147 << 7.2760;
        QTest::newRow("Casino, ante bonus 4-3-1")
            << text(changed(NamedRules::Casino, [](RuleSet& r) { r.anteBonus = {4, 3, 1}; })) << 3.8255 << 2.2849
            << 7.2760;
        QTest::newRow("Pair Plus 40-30-6-4-1")
            << text(changed(NamedRules::ThisTable, [](RuleSet& r) { r.pairPlus = {40, 30, 6, 4, 1}; })) << 5.1734
            << 3.0900 << 2.3167;
        QTest::newRow("Pair Plus 35-25-6-4-1")
            << text(changed(NamedRules::Casino, [](RuleSet& r) { r.pairPlus = {35, 25, 6, 4, 1}; })) << 3.3730
            << 2.0147 << 4.5792;
        QTest::newRow("Pair Plus 40-30-5-4-1, mini-royal 100")
            << text(changed(NamedRules::ThisTable, [](RuleSet& r) {
                   r.pairPlus = {40, 30, 5, 4, 1};
                   r.miniRoyal = 100;
               }))
            << 5.1734 << 3.0900 << 4.4887;
    }

    void publishedFigures()
    {
        QFETCH(QString, rules);
        const RuleSet set = ruleSetFromText(rules.toStdString()).value();
        const odds::OddsReport report = odds::summarize(standardDeck(), wholeEnumeration(), set);
        QTEST(rounded(report.bestByHand.houseEdge()), "anteEdge");
        QTEST(rounded(report.bestByHand.elementOfRisk()), "elementOfRisk");
        QTEST(rounded(report.pairPlusHouseEdge()), "pairPlusEdge");
        QCOMPARE(report.rules, set);
        // The Rules dialog's figures, from the hand classes alone, are the same.
        static const odds::ClassCounts counted = odds::countHandClasses(standardDeck());
        const odds::RuleFigures figures = odds::ruleFigures(counted, set);
        QCOMPARE(figures.anteEdge, report.bestByHand.houseEdge());
        QCOMPARE(figures.elementOfRisk, report.bestByHand.elementOfRisk());
        QCOMPARE(figures.playRate, report.bestByHand.playRate());
        QCOMPARE(figures.pairPlusEdge, report.pairPlusHouseEdge());
    }

    // The fast counts against the table's settlement, deal by deal, under rule sets that
    // each turn a different part: every figure must agree to the credit.
    void fastFiguresEqualTheSlowSettlement_data()
    {
        QTest::addColumn<QString>("rules");
        const auto row = [](const char* name, const RuleSet& rules) {
            QTest::newRow(name) << QString::fromStdString(ruleSetText(rules));
        };
        row("Casino", namedRules(NamedRules::Casino));
        row("ties push, odd tables", changed(NamedRules::ThisTable, [](RuleSet& r) {
                r.ties = TieRule::Push;
                r.anteBonus = {50, 0, 7};
                r.pairPlus = {1000, 0, 9, 2, 0};
                r.miniRoyal = 200;
            }));
        row("bonus always, no bonus at all", changed(NamedRules::ThisTable, [](RuleSet& r) {
                r.anteBonusPaid = AnteBonusRule::WheneverPlayed;
                r.anteBonus = {0, 0, 0};
            }));
    }

    void fastFiguresEqualTheSlowSettlement()
    {
        QFETCH(QString, rules);
        const RuleSet set = ruleSetFromText(rules.toStdString()).value();
        const odds::OddsReport report = odds::summarize(standardDeck(), wholeEnumeration(), set);
        const SlowFigures slow = settleEveryClass(set);
        QCOMPARE(slow.deals, report.bestByHand.deals);
        QCOMPARE(slow.playedDeals, report.bestByHand.playedDeals);
        QCOMPARE(slow.netReturn, report.bestByHand.netReturn);
        QCOMPARE(pairPlusReturned(set), report.pairPlusReturned);
    }

    // A Pair Plus settled on a fold too cannot change the decision; one lost with the hand can.
    void pairPlusOnAFoldDecidesNothing()
    {
        const odds::ClassCounts counted = odds::countHandClasses(standardDeck());
        const odds::StrategyCard casino = odds::strategyCard(standardDeck(), counted, namedRules(NamedRules::Casino));
        QVERIFY(casino.pairPlusChanges.empty());
        RuleSet lost = namedRules(NamedRules::Casino);
        lost.pairPlusOnFold = PairPlusOnFold::Lost;
        lost.pairPlus = {40, 30, 6, 3, 1};
        const odds::DecisionTable table(standardDeck());
        const HandSlots pairOfTwos = makeHand(deckPosition(1, 2), deckPosition(2, 2), deckPosition(3, 3));
        for (const RuleSet& rules : {namedRules(NamedRules::Casino), lost}) {
            const odds::DecisionValues without = table.values(rules, pairOfTwos, {5, 0});
            const odds::DecisionValues with = table.values(rules, pairOfTwos, {5, 20});
            const double change = (with.playTotal - with.foldTotal) - (without.playTotal - without.foldTotal);
            QCOMPARE(change, rules.pairPlusOnFold == PairPlusOnFold::Paid ? 0.0 : 40.0 * 18424);
        }
    }
};

QTEST_APPLESS_MAIN(TestRuleSets)
#include "test_rule_sets.moc"
