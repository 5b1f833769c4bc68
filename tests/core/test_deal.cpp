// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/deal.h"
#include "cards/random.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <stdexcept>

class TestDeal : public QObject
{
    Q_OBJECT

private slots:
    // randomInt(n) draws from 0 to n inclusive. randomInt(0) must always return 0, and 32766 is
    // the largest bound tried, since 32767 is refused.
    void randomIntStaysWithinBounds()
    {
        seedRandom(1);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(randomInt(0), 0);
        for (const std::int16_t n : {1, 5, 51, 32766}) {
            for (int i = 0; i < 5000; ++i) {
                const auto r = randomInt(n);
                QVERIFY(r >= 0 && r <= n);
            }
        }
    }

    void randomIntRefusesBoundsOutsideItsContract()
    {
        // 32767, the std::int16_t maximum, is expected to raise overflow_error, and a negative
        // bound invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, randomInt(32767));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, randomInt(-1));
    }

    void randomIntIsUniform()
    {
        // Chi-square over 52 outcomes with a pinned seed, so the verdict never flickers.
        // 51 degrees of freedom: the 0.999 quantile is about 88.
        seedRandom(1);
        // 104000 draws give an expected count of 2000 for each of the 52 outcomes.
        constexpr int draws = 52 * 2000;
        std::array<int, 52> counts{};
        for (int i = 0; i < draws; ++i)
            ++counts[static_cast<std::size_t>(randomInt(51))];
        const double expected = draws / 52.0;
        double chiSquare = 0;
        for (const int count : counts)
            chiSquare += (count - expected) * (count - expected) / expected;
        QVERIFY2(chiSquare < 88.0, qPrintable(QString::number(chiSquare)));
    }

    void seedingRepeatsTheSequence()
    {
        seedRandom(7);
        std::array<std::int16_t, 20> first{};
        for (auto& r : first)
            r = randomInt(51);
        seedRandom(7);
        // Re-seeding with the same value must restart the sequence, so the next twenty draws
        // repeat the stored ones.
        for (const auto r : first)
            QCOMPARE(randomInt(51), r);
    }

    void backToBackDrawsDiffer()
    {
        // The old clock-seeded draw repeated itself within one clock tick.
        std::set<std::int16_t> seen;
        // No seed is set here, so the draws continue from whatever state earlier tests left. More
        // than 190 distinct values out of 200 are required.
        for (int i = 0; i < 200; ++i)
            seen.insert(randomInt(32766));
        QVERIFY(seen.size() > 190);
    }

    void isDrawnLooksOnlyAtTheFirstCountEntries()
    {
        const DrawnSlots drawn{4, 9, 17, noCard, noCard, noCard, noCard};
        // isDrawn only searches the first count entries. 9 is found within six entries but not
        // within one, and a count of 0 or below finds nothing.
        QVERIFY(isDrawn(9, drawn, 6));
        QVERIFY(!isDrawn(9, drawn, 1));
        QVERIFY(!isDrawn(4, drawn, 0));
        QVERIFY(!isDrawn(4, drawn, -3));
        QVERIFY(isDrawn(noCard, drawn, 6)); // the empty slots of a fresh list
        QVERIFY(!isDrawn(30, drawn, 6));
    }

    void resetHandsEmptiesEverySlot()
    {
        HandSlots player{1, 2, 3, 4};
        HandSlots dealer{5, 6, 7, 8};
        DrawnSlots drawn{1, 2, 3, 4, 5, 6, 7};
        // resetHands is expected to write noCard into all four slots of both hands and all seven
        // drawn slots.
        resetHands(player, dealer, drawn);
        const auto empty = [](const auto& cells) {
            return std::all_of(cells.begin(), cells.end(), [](auto s) { return s == noCard; });
        };
        QVERIFY(empty(player));
        QVERIFY(empty(dealer));
        QVERIFY(empty(drawn));
    }

    void dealGivesSixDistinctCardsThreeAndThree()
    {
        seedRandom(99);
        HandSlots player{};
        HandSlots dealer{};
        DrawnSlots drawn{};
        for (int deal = 0; deal < 20000; ++deal) {
            // Each deal starts from reset slots, so the checks below see only this deal's six
            // cards.
            resetHands(player, dealer, drawn);
            dealCards(player, dealer, drawn);
            // Only the first six drawn slots hold cards; the seventh must stay noCard.
            const std::set<DeckPosition> distinct(drawn.begin(), drawn.begin() + 6);
            QCOMPARE(distinct.size(), std::size_t{6});
            QVERIFY(*distinct.begin() >= 0 && *distinct.rbegin() <= 51);
            QCOMPARE(drawn[6], noCard);
            for (std::size_t j = 0; j < 3; ++j) {
                // The player gets drawn slots 0-2 and the dealer slots 3-5, and the fourth slot of
                // each hand stays noCard.
                QCOMPARE(player[j], drawn[j]);
                QCOMPARE(dealer[j], drawn[j + 3]);
            }
            QCOMPARE(player[3], noCard);
            QCOMPARE(dealer[3], noCard);
        }
    }

    void aRepeatedDrawIsDrawnAgainForTheSameSlot()
    {
        // Traced: 7 fills slot 0. The repeated 7 is drawn again and 8 fills slot 1. 7 and 8 repeat
        // before 9 fills slot 2. 10 fills the first dealer slot, the second 10 is redrawn as 11,
        // then 12 follows: ten calls in all.
        std::deque<std::int16_t> script{7, 7, 8, 7, 8, 9, 10, 10, 11, 12};
        int calls = 0;
        const DrawFunction scripted = [&](std::int16_t n) {
            ++calls;
            // Throwing on any bound but 51 fails the test if the deal asks for a different range.
            if (n != 51)
                throw std::logic_error("the deal draws from 0-51");
            const auto next = script.front();
            script.pop_front();
            return next;
        };
        HandSlots player{};
        HandSlots dealer{};
        DrawnSlots drawn{};
        resetHands(player, dealer, drawn);
        dealCards(player, dealer, drawn, scripted);
        QCOMPARE(calls, 10);
        QCOMPARE(player, makeHand(7, 8, 9));
        QCOMPARE(dealer, makeHand(10, 11, 12));
    }
};

QTEST_APPLESS_MAIN(TestDeal)
#include "test_deal.moc"
