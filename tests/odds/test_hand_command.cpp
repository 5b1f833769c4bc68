// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "hand_text.h"
#include "support/card_notation.h"
#include "support/program_run.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Runs the odds program built at TCP_ODDS_PROGRAM with the given arguments and returns its exit
// status and its two output streams.
ProgramRun runOdds(const QStringList& arguments)
{
    return runProgram(QStringLiteral(TCP_ODDS_PROGRAM), arguments, 120000);
}
} // namespace

class TestHandCommand : public QObject
{
    Q_OBJECT

private slots:
    void cardsAreReadInEveryWriting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cards");
        QTest::newRow("letters") << "Qh 6s 4d" << "Qh 6s 4d";
        // Ranks may be written as numbers: 12 reads as Queen.
        QTest::newRow("the game's numbers") << "12h 6s 4d" << "Qh 6s 4d";
        // 1 reads as Ace, 13 as King and 11 as Jack.
        QTest::newRow("Ace and King as numbers") << "1s 13c 11d" << "As Kc Jd";
        // Ten may be written 10, T or t, and the notation writes it back as 10.
        QTest::newRow("Ten three ways") << "10h Ts tc" << "10h 10s 10c";
        // Letters are read in either case, and commas separate cards with or without spaces.
        QTest::newRow("capitals and commas") << "QH, 6S,4D" << "Qh 6s 4d";
        QTest::newRow("small letters") << "ah kd 2c" << "Ah Kd 2c";
    }

    void cardsAreReadInEveryWriting()
    {
        QFETCH(QString, text);
        QFETCH(QString, cards);
        const odds::HandText read = odds::readHandText(text.toStdString());
        QVERIFY2(read.isRead(), read.error.c_str());
        QCOMPARE(read.cards, notation::hand(cards.toStdString()));
    }

    void wrongHandsAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // The count error quotes the whole text and says how many cards were found.
        QTest::newRow("two cards") << "Qh 6s" << "a hand holds three cards, and \"Qh 6s\" has 2";
        QTest::newRow("four cards") << "Qh 6s 4d 2c" << "a hand holds three cards, and \"Qh 6s 4d 2c\" has 4";
        QTest::newRow("nothing") << "" << "a hand holds three cards, and \"\" has 0";
        QTest::newRow("no such suit") << "Qx 6s 4d" << "\"Qx\" is not a card";
        // 1s is accepted as the Ace of spades, so the first token refused is 15d.
        QTest::newRow("no such rank") << "Qh 1s 15d" << "\"15d\" is not a card";
        QTest::newRow("letter for a number") << "Qh Ns 4d" << "\"Ns\" is not a card";
        QTest::newRow("rank without suit") << "Q 6s 4d" << "\"Q\" is not a card";
        QTest::newRow("zero") << "0h 6s 4d" << "\"0h\" is not a card";
        // A card written the same way twice gets a different message from one card written two
        // ways, as in the next row.
        QTest::newRow("repeated") << "Qh 6s Qh" << "\"Qh\" is given twice";
        QTest::newRow("the same card twice") << "Qh 6s 12h" << "\"Qh\" and \"12h\" are the same card";
    }

    void wrongHandsAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        const odds::HandText read = odds::readHandText(text.toStdString());
        QVERIFY(!read.isRead());
        // Only the start of the message is checked, so it may go on with more detail.
        QVERIFY2(QString::fromStdString(read.error).startsWith(error), read.error.c_str());
        // However long it grows, the message stays on a single line.
        QVERIFY(read.error.find('\n') == std::string::npos);
    }

    void commandLineMistakesEndWithStatusTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        // On the command line, the same reader's message is prefixed with the program's name.
        QTest::newRow("wrong card") << QStringList{QStringLiteral("--hand"), QStringLiteral("Qh 6s 4z")}
                                    << "tcp-odds: \"4z\" is not a card";
        QTest::newRow("repeated card") << QStringList{QStringLiteral("--hand"), QStringLiteral("Qh Qh 4d")}
                                       << "tcp-odds: \"Qh\" is given twice";
        QTest::newRow("two cards") << QStringList{QStringLiteral("--hand"), QStringLiteral("Qh 4d")}
                                   << "tcp-odds: a hand holds three cards";
    }

    void commandLineMistakesEndWithStatusTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const ProgramRun run = runOdds(arguments);
        // A hand that cannot be read ends with status 2.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.errors.startsWith(error), qPrintable(run.errors));
        // A single newline means exactly one line of error.
        QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
        // Nothing is written to standard output.
        QVERIFY(run.output.isEmpty());
    }

    // A stake without a hand, or a stake that is negative or not a whole number, shows the usage
    // text instead of a one-line message.
    void stakesWithoutAHandOrBadStakesShowTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("stake without hand") << QStringList{QStringLiteral("--ante"), QStringLiteral("5")};
        QTest::newRow("negative stake") << QStringList{QStringLiteral("--hand"), QStringLiteral("Qh 6s 4d"),
                                                       QStringLiteral("--ante"), QStringLiteral("-5")};
        QTest::newRow("stake not a number") << QStringList{QStringLiteral("--hand"), QStringLiteral("Qh 6s 4d"),
                                                           QStringLiteral("--pair-plus"), QStringLiteral("5x")};
    }

    void stakesWithoutAHandOrBadStakesShowTheUsage()
    {
        QFETCH(QStringList, arguments);
        const ProgramRun run = runOdds(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(run.errors.startsWith(QLatin1String("Usage: tcp-odds")));
    }

    void textGivesBothValuesPerUnitAnte()
    {
        const ProgramRun run = runOdds({QStringLiteral("--hand"), QStringLiteral("12h 6s 3d")});
        QCOMPARE(run.status, 0);
        // 12h is printed back as Qh, followed by the hand's words and its category.
        QVERIFY2(run.output.contains(QLatin1String("Hand: Qh 6s 3d (Queen-Six-Three, Queen High)")), qPrintable(run.output));
        QVERIFY(run.output.contains(QLatin1String("per unit Ante")));
        // Dividing -18523 by 18424 gives about -1.0054, shown to four decimals.
        QVERIFY(run.output.contains(QLatin1String("Play: -1.0054  (-18523 / 18424)")));
        // Folding loses the one-unit Ante in each of the 18,424 deals, exactly -1.
        QVERIFY(run.output.contains(QLatin1String("Fold: -1.0000  (-18424 / 18424)")));
        // The margin is the fold minus the play, 99 / 18424, shown as 0.0054.
        QVERIFY(run.output.contains(QLatin1String("Fold is better, by 0.0054.")));
    }

    void jsonGivesTheValuesInCredits()
    {
        // With --json the totals are in credits at the given stakes, not per unit Ante.
        const ProgramRun run = runOdds({QStringLiteral("--hand"), QStringLiteral("Qh 6s 4d"), QStringLiteral("--ante"),
                                 QStringLiteral("100"), QStringLiteral("--pair-plus"), QStringLiteral("5"),
                                 QStringLiteral("--json")});
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.output.toUtf8()).object();
        QCOMPARE(json.value(QLatin1String("hand")).toString(), QLatin1String("Qh 6s 4d"));
        QCOMPARE(json.value(QLatin1String("unit")).toString(), QLatin1String("credits"));
        QCOMPARE(json.value(QLatin1String("ante")).toInt(), 100);
        QCOMPARE(json.value(QLatin1String("pairPlus")).toInt(), 5);
        // Queen-Six-Four's per-unit play total of -18354 is multiplied by an Ante of 100. No pair
        // loses the Pair Plus of 5 in each of the 18,424 deals.
        QCOMPARE(json.value(QLatin1String("playTotal")).toInteger(), -1835400 - 5 * 18424);
        // Folding gives up the Ante of 100 and the Pair Plus of 5 in every deal.
        QCOMPARE(json.value(QLatin1String("foldTotal")).toInteger(), -105 * 18424);
        QCOMPARE(json.value(QLatin1String("better")).toString(), QLatin1String("play"));
        // The play total is -1927520 and the fold total is -1934520. Their difference of 7000 is
        // divided by 18,424 deals.
        QCOMPARE(json.value(QLatin1String("margin")).toDouble(), 7000.0 / 18424.0);
    }
};

// The main function creates a QCoreApplication without a GUI and runs the slots.
QTEST_GUILESS_MAIN(TestHandCommand)
#include "test_hand_command.moc"
