// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "eval/classify.h"
#include "eval/sort.h"
#include "support/all_hands.h"
#include "support/card_notation.h"

#include <QTest>

#include <map>
#include <vector>

namespace {
// The hand's name, as the banner shows it and the record stores it.
std::string nameOf(const HandSlots& hand)
{
    // Classifies the hand against the standard deck and converts the category to its display name.
    return std::string(categoryName(evaluateHand(standardDeck(), hand)));
}

// Sets of three distinct ranks topped by `top` (Ace 14) that are not a straight.
int highCardRankSets(int top)
{
    // For example, with top 5 there are 3 lower ranks (2, 3, 4), giving 3 pairs under the Five.
    // Removing the straight 3-4-5 leaves 2 sets: 2-3-5 and 2-4-5.
    const int lower = top - 2; // ranks 2 .. top-1
    int sets = lower * (lower - 1) / 2;
    if (top >= 4)
        --sets; // (top-2, top-1, top)
    // An Ace top also forms Ace-Two-Three, which is a straight, so that set is removed as well.
    if (top == 14)
        --sets; // Ace-Two-Three
    return sets;
}
} // namespace

// Checks the classifier's names on chosen hands and against exact counts over all 22100 three-card
// hands. It also checks the category ranking, the name lookup and the two sorts.
class TestClassify : public QObject
{
    Q_OBJECT

private slots:
    void namesHands_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("name");

        QTest::newRow("A-2-3 mixed") << "As 2h 3d" << "Straight";
        QTest::newRow("A-2-3 suited") << "Ah 2h 3h" << "Straight Flush";
        QTest::newRow("Q-K-A mixed") << "Qs Kh Ad" << "Straight";
        QTest::newRow("Q-K-A suited") << "Qc Kc Ac" << "Straight Flush";
        // The run does not wrap past the Ace, so King-Ace-Two is only Ace High, and only a Flush
        // when suited.
        QTest::newRow("K-A-2 mixed") << "Ks Ah 2d" << "Ace High";
        QTest::newRow("K-A-2 suited") << "Kd Ad 2d" << "Flush";
        QTest::newRow("2-3-4 suited") << "2s 3s 4s" << "Straight Flush";
        QTest::newRow("2-3-5 suited") << "2s 3s 5s" << "Flush";
        QTest::newRow("2-3-5 mixed") << "2s 3h 5s" << "Five High";
        QTest::newRow("three Aces") << "As Ah Ad" << "Three of a Kind";
        QTest::newRow("two Aces and a King") << "As Ah Kd" << "Pair";
        QTest::newRow("A-5-9") << "Ad 5s 9h" << "Ace High";
        QTest::newRow("Q-7-2") << "Qd 7s 2h" << "Queen High";
        QTest::newRow("J-9-4") << "4c Jd 9s" << "Jack High";
        QTest::newRow("10-8-3") << "3c 10d 8s" << "Ten High";
    }

    void namesHands()
    {
        QFETCH(QString, cards);
        const HandSlots hand = notation::hand(cards.toStdString());
        // Every ordering of the three cards must give the same name, so the classifier cannot
        // depend on the order of the deal.
        for (const HandSlots& order : allOrders(hand))
            QTEST(QString::fromStdString(nameOf(order)), "name");
    }

    void wholeSpaceHasTheCombinatorialCounts()
    {
        // These totals sum to 48 + 52 + 720 + 1096 + 3744 = 5660, which leaves 16440 high-card
        // hands.
        std::map<std::string, int> expected{
            {"Straight Flush", 12 * 4},              // 12 runs A-2-3 .. Q-K-A, 4 suits
            {"Three of a Kind", 13 * 4},             // 13 ranks, C(4,3) suits
            {"Straight", 12 * 64 - 12 * 4},          // 12 runs, 4^3 suit choices, less the flushes
            {"Flush", 4 * 286 - 12 * 4},             // 4 suits, C(13,3) rank sets, less the straights
            {"Pair", 13 * 6 * 48},                   // pair rank, C(4,2) suits, any of 48 others
        };
        const char* const highNames[] = {"Five", "Six", "Seven", "Eight", "Nine", "Ten",
                                         "Jack", "Queen", "King", "Ace"};
        // Over tops 5 to 14 the rank sets sum to 274, and 274 * 60 = 16440, matching that
        // remainder.
        for (int top = 5; top <= 14; ++top) // 60 = 4^3 suit choices less the 4 flushes
            expected[std::string(highNames[top - 5]) + " High"] = highCardRankSets(top) * 60;

        std::map<std::string, int> counted;
        const auto hands = allThreeCardHands();
        // C(52,3) = 22100 hands.
        QCOMPARE(hands.size(), std::size_t{22100});
        for (const HandSlots& hand : hands)
            ++counted[nameOf(hand)];
        // Any name missing from the map, or any count off by one, fails the comparison.
        QCOMPARE(counted, expected);
    }

    void everyOrderOfEveryHandGetsTheSameName()
    {
        for (const HandSlots& hand : allThreeCardHands()) {
            const HandCategory category = evaluateHand(standardDeck(), hand);
            for (const HandSlots& order : allOrders(hand)) {
                if (evaluateHand(standardDeck(), order) != category)
                    QFAIL(qPrintable(QStringLiteral("order changes the name of %1 %2 %3")
                                         .arg(hand[0]).arg(hand[1]).arg(hand[2])));
            }
        }
    }

    void scoresNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("score");
        const char* const names[] = {"Straight Flush", "Three of a Kind", "Straight", "Flush", "Pair",
                                     "Ace High", "King High", "Queen High", "Jack High", "Ten High",
                                     "Nine High", "Eight High", "Seven High", "Six High", "Five High",
                                     "Four High", "Three High", "Two High"};
        // Scores start at 180 for the best category and drop by 10 per step, ending at 10 for Two
        // High.
        int score = 180;
        for (const char* name : names) {
            QTest::newRow(name) << QString::fromLatin1(name) << score;
            score -= 10;
        }
        // Names match only exactly; a miss maps to None, which scores 0.
        QTest::newRow("lower case") << "pair" << 0;
        QTest::newRow("Did Not Qualify") << "Did Not Qualify" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("trailing blank") << "Flush " << 0;
    }

    void scoresNames()
    {
        QFETCH(QString, name);
        QTEST(int(handScore(categoryFromName(name.toStdString()).value_or(HandCategory::None))), "score");
    }

    // The ranking is the enumerators' order: the list best first, the scores and the names
    // must all agree with it.
    void categoriesRankAndReadBackByName()
    {
        // Each category must rank and score below the one before it, and its name must parse back
        // to it.
        for (std::size_t i = 0; i < categoriesBestFirst.size(); ++i) {
            const HandCategory category = categoriesBestFirst[i];
            if (i > 0) {
                QVERIFY(category < categoriesBestFirst[i - 1]);
                QVERIFY(handScore(category) < handScore(categoriesBestFirst[i - 1]));
            }
            QVERIFY(!categoryName(category).empty());
            QCOMPARE(categoryFromName(categoryName(category)), std::optional(category));
        }
        QCOMPARE(categoryName(HandCategory::None), std::string_view());
        QCOMPARE(handScore(HandCategory::None), std::int16_t{0});
        QCOMPARE(categoriesBestFirst.back(), HandCategory::TwoHigh);
        // The first dealtCategoryCount entries end at Five High. Lower High names cannot come from
        // three distinct ranks, since 2-3-4 is a straight.
        QCOMPARE(categoriesBestFirst[dealtCategoryCount - 1], HandCategory::FiveHigh);
    }

    void mergeSortIsAStableAscendingSort_data()
    {
        QTest::addColumn<QList<int>>("input");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("sorted");

        // first and last are inclusive indices. With both set to 1, the one-entry range stays as
        // it is.
        QTest::newRow("one entry") << QList<int>{5, 3, 1} << 1 << 1 << QList<int>{5, 3, 1};
        QTest::newRow("9 9 2") << QList<int>{9, 9, 2} << 0 << 2 << QList<int>{2, 9, 9};
        QTest::newRow("descending") << QList<int>{14, 13, 12} << 0 << 2 << QList<int>{12, 13, 14};
        // Only positions 1 to 3 are sorted, and the ends are left in place.
        QTest::newRow("stretch only") << QList<int>{9, 8, 7, 6, 5} << 1 << 3 << QList<int>{9, 6, 7, 8, 5};
        QTest::newRow("long") << QList<int>{3, -1, 4, 1, 5, 9, 2, 6} << 0 << 7
                              << QList<int>{-1, 1, 2, 3, 4, 5, 6, 9};
        // A range whose first index lies after its last is left unchanged.
        QTest::newRow("first after last") << QList<int>{2, 1} << 1 << 0 << QList<int>{2, 1};
    }

    void mergeSortIsAStableAscendingSort()
    {
        QFETCH(QList<int>, input);
        QFETCH(int, first);
        QFETCH(int, last);
        std::vector<std::int16_t> list(input.begin(), input.end());
        MergeSort(list, first, last);
        QTEST(QList<int>(list.begin(), list.end()), "sorted");
    }

    void sortThreeSortsOnlyTheFirstThree()
    {
        std::vector<std::int16_t> list{7, 2, 5, 1};
        // sortThree orders the first three entries in ascending order and leaves the fourth alone.
        sortThree(list);
        QCOMPARE(list, (std::vector<std::int16_t>{2, 5, 7, 1}));
    }
};

QTEST_APPLESS_MAIN(TestClassify)
#include "test_classify.moc"
