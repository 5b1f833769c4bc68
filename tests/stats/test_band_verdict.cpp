// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/deck.h"
#include "odds/class_counts.h"
#include "statistics/band_verdict_text.h"
#include "stats/best_play_band.h"
#include "stats/session_verdict.h"

#include <QTest>

#include <cmath>

namespace {
// Looks up, through the process-wide shared table, the per-hand return of the best play at the
// given Ante and Pair Plus, under this table's rules unless a set of named rules is given.
const odds::HandReturn& perHand(int ante, int pairPlus, NamedRules rules = NamedRules::ThisTable)
{
    return BestPlayReturns::shared().of({namedRules(rules), {ante, pairPlus}});
}

// Builds a verdict by hand, so the text test controls every figure. The expectation is fixed at
// -24.4 and the standard deviation at 300. The share below is the complement of the share above,
// so no share is left for results equal to this one.
SessionVerdict verdictOf(std::int64_t hands, std::int64_t result, double shareAbove,
                         odds::SessionMethod method = odds::SessionMethod::Exact, double decisionCost = 0.0)
{
    SessionVerdict verdict;
    verdict.hands = hands;
    verdict.result = result;
    verdict.expected = -24.4;
    verdict.standardDeviation = 300;
    verdict.standing.above = shareAbove;
    verdict.standing.below = 1.0 - shareAbove;
    verdict.standing.method = method;
    // Decisions count as valued, one per hand, only when a positive cost is given. The default of
    // 0 therefore leaves the verdict with no decisions to speak of.
    verdict.decisionsValued = decisionCost > 0 ? hands : 0;
    verdict.decisionCost = decisionCost;
    return verdict;
}
} // namespace

// Lets QTest::addColumn and QFETCH carry SessionVerdict values through the data rows.
Q_DECLARE_METATYPE(SessionVerdict)

class TestBandVerdict : public QObject
{
    Q_OBJECT

private slots:
    // The band adds up each hand at its own stakes and rules, and keeps its hands counted by
    // them for the exact sum.
    void theBandSumsEachHandAtItsOwnTerms()
    {
        BestPlayBand band;
        // The fourth run repeats the first run's terms after other terms. The band must therefore
        // merge parts by their terms, not by consecutive runs: 7 + 2 = 9 hands in part 0, three
        // parts in all, in order of first appearance.
        const std::vector<std::pair<HandTerms, int>> runs{
            {{namedRules(NamedRules::ThisTable), {10, 5}}, 7},
            {{namedRules(NamedRules::ThisTable), {5, 0}}, 3},
            {{namedRules(NamedRules::Casino), {10, 5}}, 4},
            {{namedRules(NamedRules::ThisTable), {10, 5}}, 2},
        };
        // Reference sums kept apart from the band: each hand adds its own mean and variance. The
        // band's running last point must match them after every single hand, within 1e-9 and 1e-6.
        double mean = 0, variance = 0;
        std::int64_t hands = 0;
        for (const auto& [terms, count] : runs) {
            const odds::HandReturn& one = BestPlayReturns::shared().of(terms);
            for (int i = 0; i < count; ++i) {
                band.addHand(terms);
                mean += one.mean();
                variance += one.variance();
                ++hands;
                QCOMPARE(band.last().hands, hands);
                QVERIFY(std::abs(band.last().mean - mean) < 1e-9);
                QVERIFY(std::abs(band.last().variance - variance) < 1e-6);
            }
        }
        const std::vector<odds::SessionPart> parts = band.parts();
        QCOMPARE(parts.size(), std::size_t{3});
        QCOMPARE(parts[0].hands, std::int64_t{9}); // both runs at Ante 10, Pair Plus 5 of this table
        QCOMPARE(parts[0].perHand.outcomes, perHand(10, 5).outcomes);
        QCOMPARE(parts[2].perHand.outcomes, perHand(10, 5, NamedRules::Casino).outcomes);
        // Summing over the merged parts gives the same mean as summing hand by hand, so grouping
        // by terms loses nothing.
        QVERIFY(std::abs(odds::sessionMean(parts) - mean) < 1e-9);
    }

    // Thinned, the band keeps the first point of each column and the last, unchanged.
    void thinningKeepsThePointsItKeepsExact()
    {
        BestPlayBand band;
        for (int i = 0; i < 1000; ++i)
            band.addHand({RuleSet{}, {i < 500 ? 5 : 20, 0}});
        // Indexing every by a point's hand count relies on points() holding one point per hand
        // count, starting at zero hands.
        const std::vector<BandPoint> every = band.points();
        band.thin(50);
        // Fifty columns plus room for the first and last points gives the bound of 52.
        QVERIFY(band.points().size() <= 52);
        QCOMPARE(band.points().front(), every.front());
        QCOMPARE(band.points().back(), every.back());
        for (const BandPoint& kept : band.points())
            QCOMPARE(kept, every[static_cast<std::size_t>(kept.hands)]);
        // Hands added after thinning continue from the exact last point: 1000 + 1 = 1001.
        band.addHand({RuleSet{}, {20, 0}});
        QCOMPARE(band.last().hands, std::int64_t{1001});
    }

    // Where the result stands, and what the decisions and the cards each did.
    void theVerdictStandsTheResultInTheBand()
    {
        BestPlayBand band;
        for (int i = 0; i < 60; ++i)
            band.addHand({RuleSet{}, {10, 5}});
        const SessionVerdict verdict = sessionVerdict(band.parts(), band.last(), -310, 60, 42.5);
        QCOMPARE(verdict.hands, std::int64_t{60});
        QCOMPARE(verdict.standing.method, odds::SessionMethod::Exact);
        const odds::ResultStanding direct = odds::standingOf(band.parts(), -310);
        // The share above counts half of the chance of landing exactly on the result, matching
        // direct.above + direct.equal / 2.
        QCOMPARE(verdict.shareAbove(), direct.above + direct.equal / 2);
        QVERIFY(verdict.shareAbove() > 0.5); // -310 is well below the expectation of 60 hands
        // The way from the expectation to the result: the decisions' cost, then the cards.
        QVERIFY(std::abs(verdict.expected - verdict.decisionCost + verdict.cardsEffect() - (-310)) < 1e-9);
        // Too many hands for the exact sum: the normal approximation, with the same figures.
        const SessionVerdict normal = sessionVerdict(band.parts(), band.last(), -310, 60, 42.5, 0.0);
        // Passing the extra trailing 0.0 switches the standing to the normal approximation, while
        // the expectation stays the same as in the exact verdict.
        QCOMPARE(normal.standing.method, odds::SessionMethod::Normal);
        QCOMPARE(normal.expected, verdict.expected);
    }

    void theSentenceSaysItInPlainWords_data()
    {
        QTest::addColumn<SessionVerdict>("verdict");
        // A fairness of -1 becomes std::nullopt in the test, and 0 or 1 become false or true.
        QTest::addColumn<int>("fairness"); // -1 no answer yet, 0 unusual, 1 fair
        QTest::addColumn<QStringList>("phrases");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("lower than most, fair")
            << verdictOf(420, -310, 0.8) << 1
            << QStringList{"Your result, -310 over 420 hands, is lower than about 80% of sessions played with the best "
                           "play at your stakes.",
                           "Runs like this happen.", "The fair-deal check sees nothing wrong.", "Worked out exactly"}
            << QStringList{"decisions", "normal"};
        // The text turns a share above of 0.3 into "higher than about 70%", that is 1 - 0.3.
        QTest::newRow("higher than most")
            << verdictOf(420, 250, 0.3) << -1
            << QStringList{"Your result, +250 over 420 hands, is higher than about 70% of sessions", "Runs like this happen."}
            << QStringList{"fair-deal"};
        // A share above of 0.995 leaves 0.005 below, which reads as "once in 200 sessions".
        QTest::newRow("rare and low, deal unusual")
            << verdictOf(1000, -2000, 0.995) << 0
            << QStringList{"lower than more than 99% of sessions", "Results this low come about once in 200 sessions.",
                           "The fair-deal check finds the hands dealt unusual"}
            << QStringList{"Runs like this happen."};
        // A share above of 0.004 gives 1 / 0.004 = 250, "once in 250 sessions".
        QTest::newRow("rare and high")
            << verdictOf(1000, 3000, 0.004) << 1
            << QStringList{"higher than more than 99% of sessions", "Results this high come about once in 250 sessions."}
            << QStringList{"Runs like this happen."};
        QTest::newRow("by the normal approximation")
            << verdictOf(1000000, -51000, 0.6, odds::SessionMethod::Normal) << 1
            << QStringList{"over 1,000,000 hands", "normal approximation"} << QStringList{"Worked out exactly"};
        // Worked numbers: the -24.4 expectation rounds to -24 and the cost of 40.2 to about 40.
        // The cards' share is then -310 - (-24.4 - 40.2) = -245.4, shown as -245.
        QTest::newRow("decisions apart from the cards")
            << verdictOf(420, -310, 0.8, odds::SessionMethod::Exact, 40.2) << 1
            << QStringList{"From the -24 the best play expects, your decisions gave up about 40 on average and the "
                           "cards did the rest, -245."}
            << QStringList{};
        // A decision cost of 0.3 is small enough that the text leaves decisions out altogether.
        QTest::newRow("decisions that cost next to nothing say nothing")
            << verdictOf(420, -310, 0.8, odds::SessionMethod::Exact, 0.3) << 1 << QStringList{}
            << QStringList{"decisions"};
        // Twelve hands is under the 30 the text names, so no standing and no fair-deal sentence
        // appear.
        QTest::newRow("too few hands")
            << verdictOf(12, -60, 0.9) << 1
            << QStringList{"Your result is -60 over 12 hands: too few hands to judge by. From 30 hands on"}
            << QStringList{"lower than", "fair-deal"};
        QTest::newRow("one hand, not one hands")
            << verdictOf(1, 5, 0.4) << 1 << QStringList{"Your result is +5 over 1 hand: too few hands to judge by."}
            << QStringList{"1 hands"};
        QTest::newRow("no hands") << verdictOf(0, 0, 0.5) << 1 << QStringList{"No hands yet"} << QStringList{"Your result"};
    }

    void theSentenceSaysItInPlainWords()
    {
        QFETCH(SessionVerdict, verdict);
        QFETCH(int, fairness);
        QFETCH(QStringList, phrases);
        QFETCH(QStringList, absent);
        // Maps the fairness column to the optional answer bandVerdictText takes: nothing yet,
        // fair, or unusual.
        const QString text =
            bandVerdictText(verdict, fairness < 0 ? std::nullopt : std::optional<bool>(fairness == 1));
        // On failure, the message shows the whole text, so a changed wording can be seen at once.
        for (const QString& phrase : phrases)
            QVERIFY2(text.contains(phrase), qPrintable(phrase + QLatin1String(" not in: ") + text));
        for (const QString& phrase : absent)
            QVERIFY2(!text.contains(phrase), qPrintable(phrase + QLatin1String(" in: ") + text));
    }
};

// Runs without creating an application object: only verdicts and their text are exercised.
QTEST_APPLESS_MAIN(TestBandVerdict)
#include "test_band_verdict.moc"
