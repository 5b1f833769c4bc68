// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "coach/coach_text.h"

#include <QTest>

namespace {
// Values over 18,424 dealer hands whose averages are the given credits.
odds::DecisionValues averaging(double play, double fold)
{
    odds::DecisionValues values;
    values.dealerHands = 18424;
    values.playTotal = std::llround(play * 18424);
    values.foldTotal = std::llround(fold * 18424);
    return values;
}
} // namespace

class TestCoachText : public QObject
{
    Q_OBJECT

private slots:
    void hints_data()
    {
        QTest::addColumn<double>("play");
        QTest::addColumn<double>("fold");
        QTest::addColumn<QString>("text");
        QTest::newRow("play better") << -4.1 << -10.0 << "Play: -4.1 credits on average; Fold: -10. Play is better by 5.9.";
        QTest::newRow("fold better") << -105.54 << -105.0
                                     << "Play: -105.5 credits on average; Fold: -105. Fold is better by 0.5.";
        QTest::newRow("a winning hand") << 22.8 << -10.0
                                        << "Play: 22.8 credits on average; Fold: -10. Play is better by 32.8.";
        QTest::newRow("too close to show") << -9.97 << -10.0
                                           << "Play: -10 credits on average; Fold: -10. Play is better by less than 0.1.";
        QTest::newRow("even") << -10.0 << -10.0 << "Play: -10 credits on average; Fold: -10. Both return the same.";
        QTest::newRow("nothing at stake") << 0.0 << 0.0 << "Play: 0 credits on average; Fold: 0. Both return the same.";
        QTest::newRow("no minus zero") << -0.02 << 0.0
                                       << "Play: 0 credits on average; Fold: 0. Fold is better by less than 0.1.";
    }

    void hints()
    {
        QFETCH(double, play);
        QFETCH(double, fold);
        QTEST(QString::fromStdString(hintText(averaging(play, fold))), "text");
    }

    void mistakes_data()
    {
        QTest::addColumn<double>("play");
        QTest::addColumn<double>("fold");
        QTest::addColumn<bool>("isPlayed");
        QTest::addColumn<QString>("text");
        QTest::newRow("folded, play better") << -99.62 << -100.0 << false
                                             << "Folding Queen-Six-Four cost 0.4 credits on average; Play was better.";
        QTest::newRow("played, fold better") << -10.54 << -10.0 << true
                                             << "Playing Queen-Six-Four cost 0.5 credits on average; Fold was better.";
        QTest::newRow("one credit") << -9.0 << -10.0 << false
                                    << "Folding Queen-Six-Four cost 1 credit on average; Play was better.";
        QTest::newRow("tiny cost") << -9.99 << -10.0 << false
                                   << "Folding Queen-Six-Four cost less than 0.1 credits on average; Play was better.";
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
        QTEST(QString::fromStdString(mistakeText("Queen-Six-Four", isPlayed, averaging(play, fold))), "text");
    }

    // Folded cards lie face down: the note names each of them, as a screen reader does.
    void foldedHandsAreNamedCardByCard()
    {
        Deck deck;
        buildDeck(deck);
        const HandSlots cards = makeHand(deckPosition(2, 12), deckPosition(1, 6), deckPosition(3, 4));
        QCOMPARE(QString::fromStdString(foldedHandText(deck, cards)),
                 QStringLiteral("Queen-Six-Four (Queen of hearts, Six of spades, Four of diamonds)"));
    }

    void practiceVerdictsAndCoachMode()
    {
        QCOMPARE(QString::fromStdString(verdictText(false, averaging(-9.9, -10.0))),
                 QStringLiteral("Wrong. Play: -9.9 credits on average; Fold: -10. Play is better by 0.1."));
        QCOMPARE(QString::fromStdString(verdictText(true, averaging(-10.0, -10.0))),
                 QStringLiteral("Right. Play: -10 credits on average; Fold: -10. Both return the same."));
        QCOMPARE(QString::fromStdString(coachModeText(true)), QStringLiteral("Coach mode on"));
        QCOMPARE(QString::fromStdString(coachModeText(false)), QStringLiteral("Coach mode off"));
    }
};

QTEST_APPLESS_MAIN(TestCoachText)
#include "test_coach_text.moc"
