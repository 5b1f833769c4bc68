// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "support/program_run.h"

#include "cards/deck.h"
#include "odds/class_counts.h"
#include "odds/session_band.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Every run in this file goes through here, so the program path and the 120000 handed to
// runProgram are set in one place.
ProgramRun runOdds(const QStringList& arguments)
{
    return runProgram(QStringLiteral(TCP_ODDS_PROGRAM), arguments, 120000);
}
} // namespace

// tcp-odds --session: the figures are those of the session band, which test_session_band
// checks against sessions dealt and settled by the table.
class TestSessionCommand : public QObject
{
    Q_OBJECT

private slots:
    // Each row plans a session of 300 hands. The casino row names no stakes, so its expected ante
    // of 5 and Pair Plus of 0 are the stakes the program must fall back to.
    void printsTheBandOfAPlannedSession_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("ante");
        QTest::addColumn<int>("pairPlus");
        QTest::addColumn<bool>("isCasino");
        QTest::newRow("this table") << QStringList{QStringLiteral("--session"), QStringLiteral("300"), QStringLiteral("--ante"),
                                                   QStringLiteral("10"), QStringLiteral("--pair-plus"), QStringLiteral("5")}
                                    << 10 << 5 << false;
        // Here --rules comes before --session, so the program must accept the rules option on
        // either side of the session option.
        QTest::newRow("casino, rules first, default stakes")
            << QStringList{QStringLiteral("--rules"), QStringLiteral("casino"), QStringLiteral("--session"), QStringLiteral("300")}
            << 5 << 0 << true;
    }

    void printsTheBandOfAPlannedSession()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, ante);
        QFETCH(int, pairPlus);
        QFETCH(bool, isCasino);
        // The expected band is worked out in-process from the same library. It counts hand classes
        // over the standard deck, takes the best-play return per hand for this row's rules and
        // stakes, and spreads it over 300 hands, which must match the count given in the row's
        // arguments.
        const RuleSet rules = namedRules(isCasino ? NamedRules::Casino : NamedRules::ThisTable);
        const odds::HandReturn perHand =
            odds::bestPlayReturn(odds::countHandClasses(standardDeck()), rules, {ante, pairPlus});
        const odds::SessionBand band = odds::sessionBand(perHand, 300);

        // Asks for JSON by appending --json after the row's own arguments, so the flag must be
        // accepted at the end.
        const ProgramRun json = runOdds(arguments + QStringList{QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        const QJsonObject read = QJsonDocument::fromJson(json.output.toUtf8()).object();
        QCOMPARE(read.value(QLatin1String("hands")).toInt(), 300);
        QCOMPARE(read.value(QLatin1String("ante")).toInt(), ante);
        QCOMPARE(read.value(QLatin1String("pairPlus")).toInt(), pairPlus);
        // QCOMPARE compares doubles with a relative fuzzy check, while the chance to end ahead is
        // held to an absolute gap of 1e-12 instead.
        QCOMPARE(read.value(QLatin1String("mean")).toDouble(), band.mean);
        QCOMPARE(read.value(QLatin1String("standardDeviation")).toDouble(), band.standardDeviation);
        QVERIFY(std::abs(read.value(QLatin1String("chanceAhead")).toDouble() - band.chanceAhead) < 1e-12);
        // Both figures must be reported as exact for these sessions, so a run that reports another
        // method fails even when its numbers agree.
        QCOMPARE(read.value(QLatin1String("chanceAheadMethod")).toString(), QStringLiteral("exact"));
        // toInteger reads the full 64-bit value, so a large balance is not cut down to int before
        // the compare.
        QCOMPARE(read.value(QLatin1String("balanceToLast")).toInteger(), band.balanceToLast);
        QCOMPARE(read.value(QLatin1String("balanceToLastMethod")).toString(), QStringLiteral("exact"));

        // The plain-text run must print each figure rounded to two places, the chance as a
        // percentage: a chanceAhead of 0.4321 must appear as "43.21%".
        const ProgramRun text = runOdds(arguments);
        QCOMPARE(text.status, 0);
        // Each line is matched as a substring, so the labels and their padding must stay exactly
        // as printed. The last line is matched only up to "(exact", which leaves the rest of that
        // line free.
        for (const QString& line : {QStringLiteral("Expected net result:  %1").arg(band.mean, 0, 'f', 2),
                                    QStringLiteral("Standard deviation:   %1").arg(band.standardDeviation, 0, 'f', 2),
                                    QStringLiteral("Chance to end ahead:  %1%").arg(100 * band.chanceAhead, 0, 'f', 2),
                                    QStringLiteral("chance: %1 (exact").arg(band.balanceToLast)})
            QVERIFY2(text.output.contains(line), qPrintable(line + QLatin1String(" not in:\n") + text.output));
    }

    // Each row pairs bad arguments with a piece of the expected error. Rows with only a fragment
    // such as not "30x" check that the bad value is quoted back without pinning the whole
    // sentence.
    void badValuesAreNamed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Every list starts with --session, followed by the given strings in order.
        const auto session = [](std::initializer_list<const char*> more) {
            QStringList arguments{QStringLiteral("--session")};
            for (const char* argument : more)
                arguments << QString::fromLatin1(argument);
            return arguments;
        };
        QTest::newRow("no hands") << session({"0"}) << "--session takes a number of hands from 1 to 100000000, not \"0\"";
        QTest::newRow("hands in words") << session({"many"}) << "--session takes a number of hands from 1 to 100000000, not \"many\"";
        QTest::newRow("hands with a tail") << session({"30x"}) << "not \"30x\"";
        QTest::newRow("no value") << session({}) << "--session takes a number of hands";
        QTest::newRow("Ante in words") << session({"30", "--ante", "ten"})
                                       << "--ante takes a stake in credits from 0 to 1000000, not \"ten\"";
        QTest::newRow("Ante too large") << session({"30", "--ante", "1000001"}) << "not \"1000001\"";
        QTest::newRow("Pair Plus below 0") << session({"30", "--pair-plus", "-5"}) << "--pair-plus takes a stake in credits from 0 to 1000000, not \"-5\"";
        // An ante of 0 with no Pair Plus given leaves nothing at stake, and that is refused.
        QTest::newRow("no stake") << session({"30", "--ante", "0"}) << "--session needs a stake";
        QTest::newRow("with a hand") << session({"30", "--hand", "Qh 6s 4d"}) << "--session goes with";
        QTest::newRow("with the strategy") << session({"30", "--strategy"}) << "--session goes with";
        QTest::newRow("bad rules") << session({"30", "--rules", "vegas"}) << "--rules takes table or casino";
    }

    // Every bad row must end with status 2 and write an error that starts with "tcp-odds: " and
    // contains the row's message. Nothing may be printed to standard output.
    void badValuesAreNamed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const ProgramRun run = runOdds(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.errors.startsWith(QLatin1String("tcp-odds: ")) && run.errors.contains(message),
                 qPrintable(run.errors));
        QVERIFY(run.output.isEmpty());
    }
};

// No application object is created, since the test only starts the program and reads its output.
QTEST_APPLESS_MAIN(TestSessionCommand)
#include "test_session_command.moc"
