// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "coach/coach_text.h"
#include "support/card_notation.h"

#include <QTest>

namespace {
// Values over 18,424 dealer hands whose averages are the given credits.
odds::DecisionValues averaging(double play, double fold)
{
    // Holds whole-hand totals rather than averages, so each average reads back as total /
    // dealerHands. For example, play -4.1 gives llround(-75538.4) = -75538, which is -4.09998 and
    // still shows as -4.1.
    odds::DecisionValues values;
    values.dealerHands = 18424;
    // llround keeps the totals whole, so two unequal averages always differ by at least 1/18424 of
    // a credit.
    values.playTotal = std::llround(play * 18424);
    values.foldTotal = std::llround(fold * 18424);
    return values;
}
} // namespace

// Checks the coach's sentences against the averages. Each row gives the two averages and the exact
// text expected, which pins down the rounding to one decimal, the two-decimal margin for small
// gaps and the "less than 0.01" floor.
class TestCoachText : public QObject
{
    Q_OBJECT

private slots:
    void hints_data()
    {
        QTest::addColumn<double>("play");
        QTest::addColumn<double>("fold");
        QTest::addColumn<QString>("text");
        // Averages show at one decimal, and a whole number is written without ".0", so -10.0 reads
        // "-10". The margin 10 - 4.1 = 5.9 is credited to the better choice.
        QTest::newRow("play better") << -4.1 << -10.0 << "Play: -4.1 credits on average; Fold: -10. Play is better by 5.9.";
        // -105.54 shows as -105.5, and its margin of 0.54 shows as 0.5, so the margin is rounded
        // like the averages.
        QTest::newRow("fold better") << -105.54 << -105.0
                                     << "Play: -105.5 credits on average; Fold: -105. Fold is better by 0.5.";
        QTest::newRow("a winning hand") << 22.8 << -10.0
                                        << "Play: 22.8 credits on average; Fold: -10. Play is better by 32.8.";
        // Values that read alike at one decimal: the coach says so, and how far apart they are.
        QTest::newRow("alike at one decimal") << -9.97 << -10.0
                                              << "Play: -10 credits on average; Fold: -10. Play and Fold are almost "
                                                 "equal (Play by 0.03).";
        // The totals -184239 and -184240 differ by a single unit, about 0.00005 credits, the
        // smallest margin the totals can hold. It is shown as less than 0.01 rather than as 0.00.
        QTest::newRow("the smallest difference") << -10.0 + 1.0 / 18424 << -10.0
                                                 << "Play: -10 credits on average; Fold: -10. Play and Fold are "
                                                    "almost equal (Play by less than 0.01).";
        // -9.94 shows as -9.9 against -10, so the averages read apart, and the margin of 0.06 is
        // rounded to one decimal, 0.1.
        QTest::newRow("apart at one decimal") << -9.94 << -10.0
                                              << "Play: -9.9 credits on average; Fold: -10. Play is better by 0.1.";
        // -9.93 and -9.97 show as -9.9 and -10, but their margin of 0.04 would read 0.0 at one
        // decimal, so it is given in hundredths.
        QTest::newRow("a small margin that shows") << -9.93 << -9.97
                                                   << "Play: -9.9 credits on average; Fold: -10. Play is better by "
                                                      "0.04.";
        // Equal totals give the sentence that favours neither choice.
        QTest::newRow("even") << -10.0 << -10.0 << "Play: -10 credits on average; Fold: -10. Both return the same.";
        QTest::newRow("nothing at stake") << 0.0 << 0.0 << "Play: 0 credits on average; Fold: 0. Both return the same.";
        // -0.02 rounds to minus zero, which must print as "0". Fold still wins by 0.02 even though
        // both read alike.
        QTest::newRow("no minus zero") << -0.02 << 0.0
                                       << "Play: 0 credits on average; Fold: 0. Play and Fold are almost equal (Fold "
                                          "by 0.02).";
    }

    void hints()
    {
        QFETCH(double, play);
        QFETCH(double, fold);
        // hintText receives values built by averaging, so that helper's rounding of the totals is
        // part of every case.
        QTEST(hintText(averaging(play, fold)), "text");
    }

    void mistakes_data()
    {
        QTest::addColumn<double>("play");
        QTest::addColumn<double>("fold");
        QTest::addColumn<bool>("isPlayed");
        QTest::addColumn<QString>("text");
        // Play is better by 0.38, shown as 0.4. The wording depends on which choice was made and
        // quotes the hand text passed in.
        QTest::newRow("folded, play better") << -99.62 << -100.0 << false
                                             << "Folding Queen-Six-Four cost 0.4 credits on average; Play was better.";
        QTest::newRow("played, fold better") << -10.54 << -10.0 << true
                                             << "Playing Queen-Six-Four cost 0.5 credits on average; Fold was better.";
        // A cost of exactly 1 takes the singular "credit".
        QTest::newRow("one credit") << -9.0 << -10.0 << false
                                    << "Folding Queen-Six-Four cost 1 credit on average; Play was better.";
        QTest::newRow("a cost of hundredths") << -9.96 << -10.0 << false
                                              << "Folding Queen-Six-Four cost 0.04 credits on average; Play was better.";
        // This is again one unit of total apart, so the cost reads as less than 0.01.
        QTest::newRow("the smallest cost") << -10.0 + 1.0 / 18424 << -10.0 << false
                                           << "Folding Queen-Six-Four cost less than 0.01 credits on average; Play "
                                              "was better.";
        // When the choice made was the better one, or both return the same, there is no mistake
        // and the text is empty.
        QTest::newRow("played, play better") << -4.1 << -10.0 << true << "";
        QTest::newRow("folded, fold better") << -10.5 << -10.0 << false << "";
        QTest::newRow("even, played") << -10.0 << -10.0 << true << "";
        QTest::newRow("even, folded") << -10.0 << -10.0 << false << "";
    }

    void mistakes()
    {
        QFETCH(double, play);
        QFETCH(double, fold);
        QFETCH(bool, isPlayed);
        // The hand text is passed in ready-made, so these rows test only the cost wording.
        QTEST(mistakeText(QStringLiteral("Queen-Six-Four"), isPlayed, averaging(play, fold)), "text");
    }

    // Folded cards lie face down: the note names each of them, as a screen reader does.
    void foldedHandsAreNamedCardByCard()
    {
        Deck deck;
        buildDeck(deck);
        // deckPosition takes the suit, then the value. In the expected text, suit 2 is hearts, 1
        // is spades and 3 is diamonds.
        const HandSlots cards = makeHand(deckPosition(2, 12), deckPosition(1, 6), deckPosition(3, 4));
        QCOMPARE(foldedHandText(deck, cards),
                 QStringLiteral("Queen High, Queen-Six-Four (Queen of hearts, Six of spades, Four of diamonds)"));
    }

    // The category first, then what tells the hand from others of its kind.
    void handsAreNamedByCategoryFirst_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("name");
        // The flush names its ranks from high to low, then the suit, even though the cards come
        // unsorted.
        QTest::newRow("flush") << "3h 9h 4h" << "a Flush, Nine-Four-Three of hearts";
        // The article "a" comes before every category except the High ones, as the high-card rows
        // show.
        QTest::newRow("pair of Aces") << "As 2d Ah" << "a Pair of Aces, Two kicker";
        QTest::newRow("pair, kicker above") << "6c Kd 6s" << "a Pair of Sixes, King kicker";
        QTest::newRow("straight") << "Jd Qs 10h" << "a Straight, Queen-Jack-Ten";
        // The Ace counts low here, so this straight is named from Three down to Ace.
        QTest::newRow("Ace-low straight") << "2c Ah 3d" << "a Straight, Three-Two-Ace";
        QTest::newRow("straight flush") << "7s 9s 8s" << "a Straight Flush, Nine-Eight-Seven of spades";
        QTest::newRow("three of a kind") << "5d 5c 5h" << "a Three of a Kind, Fives";
        QTest::newRow("high card") << "Qh 6s 4d" << "Queen High, Queen-Six-Four";
        QTest::newRow("Ace high") << "Ad 2c 4s" << "Ace High, Ace-Four-Two";
    }

    void handsAreNamedByCategoryFirst()
    {
        QFETCH(QString, cards);
        Deck deck;
        buildDeck(deck);
        // notation::hand turns the text into deck positions, and the deck built here supplies the
        // cards handName reads.
        QTEST(handName(deck, notation::hand(cards.toStdString())), "name");
    }

    void practiceVerdicts()
    {
        // With false as the first argument while Play is the better choice, the verdict is
        // "Wrong", followed by the usual hint sentence.
        QCOMPARE(verdictText(false, averaging(-9.9, -10.0)),
                 QStringLiteral("Wrong. Play: -9.9 credits on average; Fold: -10. Play is better by 0.1."));
        // When both choices return the same, true still earns "Right".
        QCOMPARE(verdictText(true, averaging(-10.0, -10.0)),
                 QStringLiteral("Right. Play: -10 credits on average; Fold: -10. Both return the same."));
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object, which these text-only
// checks do not need.
QTEST_APPLESS_MAIN(TestCoachText)
#include "test_coach_text.moc"
