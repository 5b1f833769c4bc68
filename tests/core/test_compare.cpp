// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "eval/classify.h"
#include "eval/compare.h"
#include "eval/self_test.h"
#include "support/all_hands.h"
#include "support/card_notation.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <tuple>

namespace {
// All helpers and tests read hand slots through this one deck, so every expected value below holds
// only for the deck that standardDeck returns.
const Deck& deck()
{
    return standardDeck();
}

HandSlots hand(const QString& cards)
{
    return notation::hand(cards.toStdString());
}

// Packs the three card values into one tuple so whole hands can be compared with == and used as
// std::map keys. As 2h 3d gives (14, 3, 2): the Ace stays at 14 here even though the comparison
// counts that hand low.
std::tuple<int, int, int> triple(const HandSlots& h)
{
    return {highCardValue(deck(), h), middleCardValue(deck(), h), lowCardValue(deck(), h)};
}
} // namespace

class TestCompare : public QObject
{
    Q_OBJECT

private slots:
    void valuesOfAHand_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("middle");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("pair");
        QTest::addColumn<int>("kicker");

        // Pair and kicker are 0 when no two cards match. For Trips both equal the trip value. In
        // 5-9-5 the pair (5) and the high card (9) differ.
        QTest::newRow("A-A-3") << "As Ah 3d" << 14 << 14 << 3 << 14 << 3;
        QTest::newRow("K-Q-2") << "Ks Qh 2d" << 13 << 12 << 2 << 0 << 0;
        QTest::newRow("7-7-7") << "7s 7h 7d" << 7 << 7 << 7 << 7 << 7;
        QTest::newRow("A-2-3") << "As 2h 3d" << 14 << 3 << 2 << 0 << 0;
        QTest::newRow("9-9-5") << "9s 9h 5d" << 9 << 9 << 5 << 9 << 5;
        QTest::newRow("5-9-5") << "5s 9h 5d" << 9 << 5 << 5 << 5 << 9;
    }

    void valuesOfAHand()
    {
        QFETCH(QString, cards);
        // Every order that allOrders yields must give the same five values, so no result may
        // depend on which slot holds which card.
        for (const HandSlots& order : allOrders(hand(cards))) {
            QTEST(int(highCardValue(deck(), order)), "high");
            QTEST(int(middleCardValue(deck(), order)), "middle");
            QTEST(int(lowCardValue(deck(), order)), "low");
            QTEST(int(pairValue(deck(), order)), "pair");
            QTEST(int(kickerValue(deck(), order)), "kicker");
        }
    }

    void valuesDoNotDependOnTheOrderOfTheCards()
    {
        for (const HandSlots& h : allThreeCardHands()) {
            // The expected values come from the order the hand is listed in; any other order that
            // gives different values fails with the hand's three slots.
            const auto expected = std::tuple(triple(h), pairValue(deck(), h), kickerValue(deck(), h));
            for (const HandSlots& order : allOrders(h)) {
                if (std::tuple(triple(order), pairValue(deck(), order), kickerValue(deck(), order)) != expected)
                    QFAIL(qPrintable(QStringLiteral("order changes the values of %1 %2 %3")
                                         .arg(h[0]).arg(h[1]).arg(h[2])));
            }
        }
    }

    void comparesCardByCard_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("result");

        // The result is the integer of the Comparison: 1 when the first hand is higher, 2 when the
        // second is, and 0 on a tie.
        QTest::newRow("K-9-4 v K-9-3") << "Ks 9h 4d" << "Kd 9c 3s" << 1;
        QTest::newRow("K-9-3 v K-9-4") << "Kd 9c 3s" << "Ks 9h 4d" << 2;
        QTest::newRow("K-9-4 v K-9-4") << "Ks 9h 4d" << "Kc 9d 4h" << 0;
        // A-2-3 loses to 2-3-4 although its triple starts at 14, while Q-K-A beats it, so the Ace
        // of A-2-3 is compared as the lowest card.
        QTest::newRow("A-2-3 v 2-3-4") << "As 2h 3d" << "2s 3h 4d" << 2;
        QTest::newRow("Q-K-A v A-2-3") << "Qs Kh Ad" << "Ac 2d 3s" << 1;
        QTest::newRow("A-2-3 v A-2-3") << "As 2h 3d" << "Ac 2d 3s" << 0;
        QTest::newRow("9-9-9 v 5-5-5") << "9s 9h 9d" << "5s 5h 5d" << 1;
        // Values are compared card by card from the highest, so an Ace-high hand beats K-Q-J on
        // its first card alone.
        QTest::newRow("A-5-9 v K-Q-J") << "As 5h 9d" << "Kc Qd Js" << 1;
    }

    void comparesCardByCard()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QTEST(int(compareHighCards(deck(), hand(first), hand(second))), "result");
    }

    // Over every pair of hands that share a name, the comparison is an ordering:
    // swapping the hands swaps the verdict, and it is a tie exactly when the value triples
    // (with Ace-Two-Three counted low) are equal.
    void comparisonIsAnOrderingWithinEveryName()
    {
        // Hands are grouped by category because the comparison is only checked between hands of
        // the same name.
        std::map<HandCategory, std::vector<HandSlots>> byName;
        for (const HandSlots& h : allThreeCardHands())
            byName[evaluateHand(deck(), h)].push_back(h);

        // One hand per distinct value triple keeps the pair count small without losing a case.
        for (auto& [name, hands] : byName) {
            // emplace keeps the first hand seen for a triple and ignores later hands with the same
            // values.
            std::map<std::tuple<int, int, int>, HandSlots> representatives;
            for (const HandSlots& h : hands)
                representatives.emplace(triple(h), h);
            for (const auto& [tripleA, a] : representatives) {
                // The pairs are ordered and include each hand against itself, which must be a tie
                // both ways.
                for (const auto& [tripleB, b] : representatives) {
                    const auto ab = compareHighCards(deck(), a, b);
                    const auto ba = compareHighCards(deck(), b, a);
                    const bool tie = tripleA == tripleB;
                    QCOMPARE(ab == Comparison::Equal, tie);
                    QCOMPARE(ba == Comparison::Equal, tie);
                    // A verdict other than Equal must change when the two hands are swapped.
                    if (!tie)
                        QVERIFY(ab != ba);
                }
            }
        }
    }

    void aceTwoThreeIsTheLowestStraight()
    {
        const HandSlots wheel = hand("As 2h 3d");
        for (const HandSlots& h : allThreeCardHands()) {
            const HandCategory category = evaluateHand(deck(), h);
            if (category != HandCategory::Straight && category != HandCategory::StraightFlush)
                continue;
            // The suited A-2-3 has the same triple, so it must tie the offsuit wheel, while every
            // other Straight or Straight Flush must beat it.
            const bool isWheel = triple(h) == std::tuple(14, 3, 2);
            QCOMPARE(compareHighCards(deck(), h, wheel), isWheel ? Comparison::Equal : Comparison::FirstHigher);
        }
    }

    void selfTestMessages()
    {
        const auto messages = evaluationSelfTestMessages(deck());
        QCOMPARE(messages.size(), std::size_t{3});
        // The texts are matched exactly, CRLF separators and leading spaces included, so any
        // change to the self-test format fails here.
        QCOMPARE(messages[0], "7h 6s 7d\r\nisStraight: False\r\n 6 7 7");
        QCOMPARE(messages[1], "11c 6h 6d\r\nisStraight: False\r\n 6 6 11");
        QCOMPARE(messages[2], "1s 3s 2s\r\nisStraight: True\r\n 2 3 14");
    }

    void brokenPreconditionIsRefusedNotUndefined()
    {
#ifdef NDEBUG
        const HandSlots undealt = makeHand(noCard, 3, 4);
        // noCard and 52, one past the last position 51, are both expected to raise
        // std::out_of_range in release builds.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, evaluateHand(deck(), undealt));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, highCardValue(deck(), makeHand(52, 3, 4)));
#else
        // With assertions on, the same call stops the run, so the check is skipped rather than
        // failed.
        QSKIP("debug builds assert on an undealt hand");
#endif
    }
};

QTEST_APPLESS_MAIN(TestCompare)
#include "test_compare.moc"
