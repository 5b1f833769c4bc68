// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/exact_expectations.h"
#include "statistics/fair_deal_text.h"
#include "statistics/text_format.h"
#include "stats/fair_deal.h"

#include <QTest>

namespace {
// How many of the 22,100 three-card hands fall in each category, best first.
constexpr CategoryCounts handsOfEachCategory{48, 52, 720, 1096, 3744, 16440};

// Turns each category's count of three-card hands into a probability over 22,100. For example,
// Pair is 3744 / 22100 ≈ 0.169.
CategoryProbabilities dealProbabilities()
{
    CategoryProbabilities probabilities{};
    for (std::size_t c = 0; c < fairDealCategoryCount; ++c)
        probabilities[c] = static_cast<double>(handsOfEachCategory[c]) / 22100.0;
    return probabilities;
}

// Reads the first fairDealCategoryCount entries, so each test list must hold at least that many.
CategoryCounts counts(const QList<qint64>& list)
{
    CategoryCounts result{};
    for (std::size_t c = 0; c < fairDealCategoryCount; ++c)
        result[c] = list[static_cast<qsizetype>(c)];
    return result;
}
} // namespace

class TestFairDeal : public QObject
{
    Q_OBJECT

private slots:
    // Statistics and p-values worked out apart from the code: the p-values from the closed
    // forms of the chi-square tail for these degrees of freedom.
    void knownTables_data()
    {
        QTest::addColumn<QList<qint64>>("observed");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<double>("chiSquare");
        QTest::addColumn<double>("pValue");
        QTest::addColumn<QString>("verdict");

        // Observed equals expected in every category, so chi-square is 0 and p is 1, with all six
        // categories kept apart.
        QTest::newRow("every category expected, exactly")
            << QList<qint64>{48, 52, 720, 1096, 3744, 16440}
            << QStringList{"Straight Flush", "Three of a Kind", "Straight", "Flush", "Pair", "High Card"}
            << 0.0 << 1.0 << "The deal looks fair: p = 1.00 over 22,100 hands.";
        // At 1,204 hands, Straight Flush expects about 2.61 and Three of a Kind about 2.83. Only
        // together do they pass five expected hands. Straight alone expects about 39.2, so the
        // remaining categories stay separate.
        QTest::newRow("1,204 hands, the two rarest merged")
            << QList<qint64>{2, 4, 41, 58, 210, 889}
            << QStringList{"Straight Flush to Three of a Kind", "Straight", "Flush", "Pair", "High Card"}
            << 0.412646 << 0.981429 << "The deal looks fair: p = 0.98 over 1,204 hands.";
        // At 100 hands, the four best categories expect 0.22, 0.24, 3.26 and 4.96. The first three
        // sum to 3.71, under five, so Flush joins them as well.
        QTest::newRow("100 hands, four merged")
            << QList<qint64>{0, 1, 5, 4, 20, 70}
            << QStringList{"Straight Flush to Flush", "Pair", "High Card"}
            << 1.015388 << 0.601882 << "The deal looks fair: p = 0.60 over 100 hands.";
        // At 40 hands, everything above High Card expects about 10.24. Stopping at Flush would
        // leave only about 3.47, so Pair joins too, leaving two groups and one degree of freedom.
        QTest::newRow("40 hands, two groups")
            << QList<qint64>{0, 0, 3, 1, 9, 27}
            << QStringList{"Straight Flush to Pair", "High Card"}
            << 0.996452 << 0.318171 << "The deal looks fair: p = 0.32 over 40 hands.";
        // Grouped as in the 100-hand row, 40 pairs against about 16.9 expected drive p far below
        // 0.001.
        QTest::newRow("far too many pairs")
            << QList<qint64>{0, 0, 0, 0, 40, 60}
            << QStringList{"Straight Flush to Flush", "Pair", "High Card"}
            << 42.838605 << 4.98557e-10
            << "The counts are unusual: p < 0.001 over 100 hands. A fair deal strays this far less than "
               "once in a hundred checks.";
        QTest::newRow("rare hands a little too often")
            << QList<qint64>{60, 70, 800, 1100, 3800, 16270}
            << QStringList{"Straight Flush", "Three of a Kind", "Straight", "Flush", "Pair", "High Card"}
            << 20.729771 << 0.000911015
            << "The counts are unusual: p < 0.001 over 22,100 hands. A fair deal strays this far less than "
               "once in a hundred checks.";
    }

    void knownTables()
    {
        QFETCH(QList<qint64>, observed);
        QFETCH(QStringList, groups);
        QFETCH(double, chiSquare);
        QFETCH(double, pValue);
        const FairDealCheck check = checkFairDeal(counts(observed), dealProbabilities());
        QStringList names;
        for (const CategoryGroup& group : check.groups)
            names << categoryGroupText(group);
        QCOMPARE(names, groups);
        // Degrees of freedom are always one fewer than the number of groups.
        QCOMPARE(check.degreesOfFreedom, groups.size() - 1);
        QVERIFY2(std::abs(check.chiSquare - chiSquare) < 1e-5, qPrintable(QString::number(check.chiSquare)));
        // The p-value tolerance is relative to the expected p, so the 5e-10 row is checked as
        // tightly as the others.
        QVERIFY2(std::abs(check.pValue - pValue) <= 1e-5 * pValue, qPrintable(QString::number(check.pValue, 'g', 9)));
        QTEST(fairDealVerdict(check), "verdict");
    }

    // Below 20 hands no split of the categories expects five hands on each side.
    void tooFewHands_data()
    {
        QTest::addColumn<QList<qint64>>("observed");
        QTest::addColumn<QString>("verdict");

        QTest::newRow("none") << QList<qint64>{0, 0, 0, 0, 0, 0}
                              << "Too few hands to judge the deal yet: 0 hands of the 20 the check needs.";
        QTest::newRow("one") << QList<qint64>{0, 0, 0, 0, 0, 1}
                             << "Too few hands to judge the deal yet: 1 hand of the 20 the check needs.";
        // Nineteen hands all in the rare categories still fall short: the hands needed stay at 20
        // however the hands are spread.
        QTest::newRow("19 odd ones") << QList<qint64>{5, 5, 5, 4, 0, 0}
                                     << "Too few hands to judge the deal yet: 19 hands of the 20 the check needs.";
    }

    void tooFewHands()
    {
        QFETCH(QList<qint64>, observed);
        const FairDealCheck check = checkFairDeal(counts(observed), dealProbabilities());
        QVERIFY(!check.hasEnoughHands());
        // Without enough hands the check still reports the deal as fair, so no warning shows
        // before it can judge.
        QVERIFY(check.looksFair());
        QCOMPARE(check.handsNeeded, std::int64_t{20});
        QTEST(fairDealVerdict(check), "verdict");
    }

    // A short group at the worst end joins the group before it.
    void shortTailJoinsTheLastGroup()
    {
        // Over 90 hands these give expectations of 45, 27, 9, 4.5, 2.7 and 1.8. Flush with Pair
        // makes 7.2, leaving High Card's 1.8 short. That short tail joins the group before it,
        // making 4.5 + 2.7 + 1.8 = 9.0 expected against 5 + 3 + 1 = 9 observed.
        const CategoryProbabilities skewed{0.5, 0.3, 0.1, 0.05, 0.03, 0.02};
        const FairDealCheck check = checkFairDeal(counts({45, 27, 9, 5, 3, 1}), skewed);
        QCOMPARE(check.groups.size(), std::size_t{4});
        QCOMPARE(categoryGroupText(check.groups.back()), "Flush to High Card");
        QCOMPARE(check.groups.back().observed, std::int64_t{9});
        QVERIFY(std::abs(check.groups.back().expected - 9.0) < 1e-9);
    }

    void categoriesOfHandNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("category");
        QTest::newRow("Straight Flush") << "Straight Flush" << int(FairDealCategory::StraightFlush);
        QTest::newRow("Three of a Kind") << "Three of a Kind" << int(FairDealCategory::ThreeOfAKind);
        QTest::newRow("Straight") << "Straight" << int(FairDealCategory::Straight);
        QTest::newRow("Flush") << "Flush" << int(FairDealCategory::Flush);
        QTest::newRow("Pair") << "Pair" << int(FairDealCategory::Pair);
        QTest::newRow("Ace High") << "Ace High" << int(FairDealCategory::HighCard);
        QTest::newRow("Five High") << "Five High" << int(FairDealCategory::HighCard);
        // Whatever categoryFromName makes of an empty name, the result goes through
        // value_or(HandCategory::None) and must land under High Card.
        QTest::newRow("not a hand") << "" << int(FairDealCategory::HighCard);
    }

    void categoriesOfHandNames()
    {
        QFETCH(QString, name);
        QTEST(int(fairDealCategoryOf(categoryFromName(name.toStdString()).value_or(HandCategory::None))), "category");
    }

    void thousandsSeparators_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("small") << qint64{999} << "999";
        QTest::newRow("thousands") << qint64{1204} << "1,204";
        QTest::newRow("millions") << qint64{1234567} << "1,234,567";
        // The minus sign stays in front, and the digits are grouped in threes as for positive
        // numbers.
        QTest::newRow("negative") << qint64{-20000} << "-20,000";
    }

    void thousandsSeparators()
    {
        QFETCH(qint64, number);
        QTEST(countText(number), "text");
    }

    // The figures the window measures against come from settling every deal, and are the
    // ones tcp-odds prints.
    void exactExpectationsFromTheEnumeration()
    {
        const ExactExpectations exact = computeExactExpectations(RuleSet{}, 0);
        // edgesOf gives a pointer for looking up one set of rules, so it is checked before being
        // dereferenced.
        const HouseEdges* edges = edgesOf(exact.houseEdges, RuleSet{});
        QVERIFY(edges);
        QCOMPARE(QString::number(edges->anteAndPlay * 100, 'f', 4), "5.1734");
        QCOMPARE(QString::number(edges->pairPlus * 100, 'f', 4), "7.2760");
        // From the counts of the hand classes, under every set of rules, the same figures.
        const RuleSet casino = namedRules(NamedRules::Casino);
        // Edges counted from the hand classes must agree with the full enumeration for both sets
        // of rules. QCOMPARE on doubles allows Qt's fuzzy tolerance.
        const RuleEdges counted = computeHouseEdges({RuleSet{}, casino});
        QCOMPARE(edgesOf(counted, RuleSet{})->anteAndPlay, edges->anteAndPlay);
        QCOMPARE(edgesOf(counted, RuleSet{})->pairPlus, edges->pairPlus);
        const HouseEdges casinoEnumerated = computeExactExpectations(casino, 0).houseEdges.front().second;
        QCOMPARE(edgesOf(counted, casino)->anteAndPlay, casinoEnumerated.anteAndPlay);
        QCOMPARE(edgesOf(counted, casino)->pairPlus, casinoEnumerated.pairPlus);
        QCOMPARE(QString::number(casinoEnumerated.anteAndPlay * 100, 'f', 4), "3.3730");
        // The enumeration's category probabilities must equal the counts over 22,100 used above.
        for (std::size_t c = 0; c < fairDealCategoryCount; ++c)
            QCOMPARE(exact.categoryProbabilities[c], dealProbabilities()[c]);
    }
};

// Runs with a core application and no widgets.
QTEST_GUILESS_MAIN(TestFairDeal)
#include "test_fair_deal.moc"
