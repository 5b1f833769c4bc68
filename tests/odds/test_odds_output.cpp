// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "direct_check.h"
#include "monte_carlo.h"
#include "odds_fixture.h"
#include "report_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <sstream>

namespace {
// Writes the whole report as JSON, with the Monte Carlo and direct-check sections when their
// pointers are given, then parses the text back with Qt. On a parse error it only warns, and the
// null document's object() is empty, so the checks that follow fail on missing keys rather than
// here.
QJsonObject jsonReport(const odds::MonteCarloResult* monteCarlo, const odds::DirectCheck* check)
{
    std::ostringstream out;
    odds::writeJson(out, wholeReport(), monteCarlo, check);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(out.str()), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("%s", qPrintable(error.errorString()));
    return document.object();
}

// Renders the text report into a string; withEveryHand adds the section that lists each hand class
// after the summary.
QString textReport(bool withEveryHand)
{
    std::ostringstream out;
    odds::writeText(out, wholeReport(), withEveryHand);
    return QString::fromStdString(out.str());
}
} // namespace

class TestOddsOutput : public QObject
{
    Q_OBJECT

private slots:
    void jsonCarriesTheWholeReport()
    {
        const QJsonObject json = jsonReport(nullptr, nullptr);
        // 22100 is every three-card hand from 52 cards, and 18424 is every dealer hand from the 49
        // cards left, so deals is 407,170,400.
        QCOMPARE(json.value(QLatin1String("hands")).toInteger(), 22100);
        QCOMPARE(json.value(QLatin1String("deals")).toInteger(), qint64(22100) * 18424);
        QCOMPARE(json.value(QLatin1String("categories")).toArray().size(), 15);
        QCOMPARE(json.value(QLatin1String("handClasses")).toArray().size(), 1755);
        const QJsonObject rule = json.value(QLatin1String("queenSixFour")).toObject();
        QCOMPARE(rule.value(QLatin1String("weakestHand")).toString(), QLatin1String("Q-6-4"));
        QCOMPARE(rule.value(QLatin1String("houseEdge")).toDouble(), wholeReport().queenSixFour.result.houseEdge());
        QVERIFY(json.value(QLatin1String("orderOfHands")).toString().contains(QLatin1String("\"Play X or better\"")));
        // A null Monte Carlo result leaves its key out of the JSON altogether.
        QVERIFY(!json.contains(QLatin1String("monteCarlo")));
        // Classes come strongest first, and no dealer hand can share a card with the player's, so
        // a straight flush faces all 18424.
        const QJsonObject first = json.value(QLatin1String("handClasses")).toArray().first().toObject();
        QCOMPARE(first.value(QLatin1String("name")).toString(), QLatin1String("Straight Flush"));
        QCOMPARE(first.value(QLatin1String("dealerHands")).toInt(), 18424);
    }

    // Only the two fields set here are checked, which shows each section is written from the
    // object it is given.
    void jsonCarriesTheChecksWhenRun()
    {
        odds::MonteCarloResult sampled;
        sampled.deals = 3;
        odds::DirectCheck check;
        check.classesChecked = 1755;
        const QJsonObject json = jsonReport(&sampled, &check);
        QCOMPARE(json.value(QLatin1String("monteCarlo")).toObject().value(QLatin1String("deals")).toInt(), 3);
        QCOMPARE(json.value(QLatin1String("directCheck")).toObject().value(QLatin1String("classesChecked")).toInt(),
                 1755);
    }

    void textShowsTheSummaryAndOptionallyEveryHand()
    {
        const QString summary = textReport(false);
        QVERIFY(summary.contains(QLatin1String("22100 player hands x 18424 dealer hands")));
        QVERIFY(summary.contains(QLatin1String("Dealer qualifies (Queen High or better): ")));
        QVERIFY(summary.contains(QLatin1String("Play Q-6-4 or better")));
        QVERIFY(!summary.contains(QLatin1String("Every player hand")));
        const QString full = textReport(true);
        QVERIFY(full.startsWith(summary));
        // The every-hand section adds one line per hand class plus three more, for 1758 in all.
        QCOMPARE(full.count(QLatin1Char('\n')) - summary.count(QLatin1Char('\n')), 2 + 1 + 1755);
    }
};

QTEST_APPLESS_MAIN(TestOddsOutput)
#include "test_odds_output.moc"
