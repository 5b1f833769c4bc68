// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "support/all_hands.h"

#include "cards/deck.h"
#include "cards/random.h"
#include "eval/classify.h"
#include "odds/class_counts.h"
#include "odds/hand_return.h"
#include "odds/rule_figures.h"
#include "odds/session_band.h"
#include "play/hand_settlement.h"
#include "play/payouts.h"

#include <QTest>

#include <cmath>
#include <map>

namespace {
// Counted once per test process and shared by every test below, since counting the classes is the
// slow step.
const odds::ClassCounts& classCounts()
{
    static const odds::ClassCounts counted = odds::countHandClasses(standardDeck());
    return counted;
}

// Any name other than "casino" gives this table's rules.
RuleSet rulesNamed(const QString& name)
{
    return namedRules(name == QLatin1String("casino") ? NamedRules::Casino : NamedRules::ThisTable);
}

// One hand class settled deal by deal by the table's own settlement, per unit of each stake:
// what the Ante and Play return when played (how many dealer hands give each), and what the
// Pair Plus returns played and folded.
struct SettledClass
{
    // The number of the deck's hands in this class; it weighs the class's one settled
    // representative.
    std::int64_t hands = 0; // of the deck in the class
    // Maps the net of Ante and Play at one unit each, which is what settlement returns less the 2
    // staked, to how many dealer hands give it.
    std::map<std::int64_t, std::int64_t> dealersOfAnteNet;
    // Dealer hands that share no card with the representative.
    std::int64_t dealers = 0;
    // These three are nets at one unit of a single stake with the other stake at zero, so they can
    // be scaled by the stakes later.
    std::int64_t pairPlusPlayed = 0;
    std::int64_t pairPlusFolded = 0;
    std::int64_t anteFolded = 0;
};

std::int64_t netOf(const SettledHand& hand)
{
    return hand.lastWin - hand.totalStake();
}

// Settles every class once for each rules name and caches the result. References stay valid as
// other names are added, because std::map does not move its elements.
const std::vector<SettledClass>& settledClasses(const QString& rulesName)
{
    static std::map<QString, std::vector<SettledClass>> settled;
    auto& classes = settled[rulesName];
    if (!classes.empty())
        return classes;
    const RuleSet rules = rulesNamed(rulesName);
    const Deck& deck = standardDeck();
    // Categories are worked out once, parallel to everyHand, so the inner loop reads categories[d]
    // rather than evaluating each dealer hand again for every class.
    const std::vector<HandSlots> everyHand = allThreeCardHands();
    std::vector<HandCategory> categories;
    for (const HandSlots& hand : everyHand)
        categories.push_back(evaluateHand(deck, hand));
    for (const odds::HandClass& handClass : classCounts().classes) {
        const HandSlots player = classCounts().hands[handClass.representative].cards;
        const HandCategory playerHand = evaluateHand(deck, player);
        SettledClass tally;
        tally.hands = handClass.handCount;
        for (std::size_t d = 0; d < everyHand.size(); ++d) {
            const HandSlots& dealer = everyHand[d];
            if (sharesCard(player, dealer))
                continue;
            // The post-increment tests the old count, so this branch runs only for the first
            // dealer hand that shares no card.
            if (tally.dealers++ == 0) {
                // The Pair Plus and a fold depend on the player's cards alone: settled once.
                tally.pairPlusPlayed = netOf(playedHand(rules, deck, player, dealer, 0, 1));
                tally.pairPlusFolded = netOf(foldedHand(rules, deck, player, dealer, 0, 1));
                // A fold with Ante 1 and no Pair Plus gives the Ante's net alone.
                tally.anteFolded = netOf(foldedHand(rules, deck, player, dealer, 1, 0));
            }
            // Both stakes left the balance before the settlement returned what it returns.
            ++tally.dealersOfAnteNet[settleAnteAndPlay(rules, deck, player, playerHand, dealer, categories[d], 1).returned - 2];
        }
        // Every class ends up in the same order as classCounts().classes.
        classes.push_back(tally);
    }
    return classes;
}

struct Moments
{
    double mean = 0;
    double variance = 0;
};

// Every class played or folded, whichever returns more over its deals at these stakes.
Moments momentsDealByDeal(const QString& rulesName, std::int64_t ante, std::int64_t pairPlus)
{
    // Long double holds sums over roughly 400 million weighted deals, and E[x²] − mean² loses
    // digits when both terms are large.
    long double deals = 0, sum = 0, sumOfSquares = 0;
    for (const SettledClass& c : settledClasses(rulesName)) {
        std::int64_t playTotal = 0;
        for (const auto& [anteNet, dealers] : c.dealersOfAnteNet)
            playTotal += dealers * (anteNet * ante + c.pairPlusPlayed * pairPlus);
        const std::int64_t foldNet = c.anteFolded * ante + c.pairPlusFolded * pairPlus;
        const auto weight = static_cast<long double>(c.hands);
        deals += weight * static_cast<long double>(c.dealers);
        // Both totals cover all of the class's dealer hands, and a tie goes to Play. For example,
        // with Ante 5 and no Pair Plus, folding totals 5 × anteFolded × dealers.
        if (playTotal >= foldNet * c.dealers) {
            for (const auto& [anteNet, dealers] : c.dealersOfAnteNet) {
                const auto net = static_cast<long double>(anteNet * ante + c.pairPlusPlayed * pairPlus);
                sum += weight * static_cast<long double>(dealers) * net;
                sumOfSquares += weight * static_cast<long double>(dealers) * net * net;
            }
        } else {
            const auto net = static_cast<long double>(foldNet);
            sum += weight * static_cast<long double>(c.dealers) * net;
            sumOfSquares += weight * static_cast<long double>(c.dealers) * net * net;
        }
    }
    const long double mean = sum / deals;
    // The variance is E[x²] − mean², taken over every deal at these stakes.
    return {static_cast<double>(mean), static_cast<double>(sumOfSquares / deals - mean * mean)};
}

// Which hands the best play plays at these stakes, by the hand's three ordered cards.
std::vector<bool> bestDecisions(const RuleSet& rules, odds::Stakes stakes)
{
    const odds::DecisionTable table(standardDeck());
    // One flag per ordered triple of deck slots. Only the order each hand lists here is written,
    // and simulate looks up its dealt hand after sorting it, so the two orders must agree.
    std::vector<bool> plays(deckSize * deckSize * deckSize, false);
    for (const HandSlots& hand : allThreeCardHands())
        plays[static_cast<std::size_t>((hand[0] * deckSize + hand[1]) * deckSize + hand[2])] =
            !table.values(rules, hand, stakes).isFoldBetter();
    return plays;
}

struct SimulatedSessions
{
    std::vector<std::int64_t> results;
    // A session counts only if, before each of its hands, the balance still covered the largest
    // stake.
    std::int64_t lasted = 0; // sessions started with the balance to last that found every stake
};

// Sessions dealt and settled by the table's own code, each hand played at its best.
SimulatedSessions simulate(const RuleSet& rules, odds::Stakes stakes, std::int64_t hands, int sessions,
                           std::int64_t startingBalance)
{
    // A fixed seed makes every run deal the same sessions, so the statistical checks pass or fail
    // the same way each time.
    seedRandom(20261214);
    const Deck& deck = standardDeck();
    const std::vector<bool> plays = bestDecisions(rules, stakes);
    // The Play stake equals the Ante, so one hand can risk two Antes plus the Pair Plus. For
    // example, Ante 10 and Pair Plus 5 give 25.
    const std::int64_t largestStake = 2 * stakes.ante + stakes.pairPlus;
    // The stakes are narrowed to the type playedHand and foldedHand take; the test values are
    // small enough to fit.
    const auto ante = static_cast<std::int16_t>(stakes.ante);
    const auto pairPlus = static_cast<std::int16_t>(stakes.pairPlus);
    SimulatedSessions simulated;
    HandSlots player{}, dealer{};
    DrawnSlots drawn{};
    for (int s = 0; s < sessions; ++s) {
        std::int64_t net = 0;
        bool hasLasted = true;
        for (std::int64_t h = 0; h < hands; ++h) {
            // This is checked before each hand is dealt and stays false once the balance falls
            // short.
            hasLasted = hasLasted && startingBalance + net >= largestStake;
            resetHands(player, dealer, drawn);
            dealCards(player, dealer, drawn);
            HandSlots sorted = player;
            // Only the first three slots are the player's cards; they are sorted into the order
            // bestDecisions indexed.
            std::sort(sorted.begin(), sorted.begin() + 3);
            const bool isPlayed = plays[static_cast<std::size_t>((sorted[0] * deckSize + sorted[1]) * deckSize + sorted[2])];
            net += netOf(isPlayed ? playedHand(rules, deck, player, dealer, ante, pairPlus)
                                  : foldedHand(rules, deck, player, dealer, ante, pairPlus));
        }
        simulated.results.push_back(net);
        simulated.lasted += hasLasted ? 1 : 0;
    }
    return simulated;
}

// Whether a share seen in `trials` agrees with the chance `expected` within four standard errors.
bool agrees(double seen, double expected, int trials)
{
    // This is the standard error of a share. A floor of 1e-4 on p(1−p) keeps some slack for
    // chances near 0 or 1. With expected 0.5 over 2500 trials the error is 0.01, so shares within
    // 0.04 agree.
    const double error = std::sqrt(std::max(expected * (1 - expected), 1e-4) / trials);
    return std::abs(seen - expected) <= 4 * error;
}
} // namespace

class TestSessionBand : public QObject
{
    Q_OBJECT

private slots:
    // The mean and variance of one hand under the best play, against every deal settled by
    // the table's own code and decided by its own totals.
    void perHandMomentsMatchEveryDeal_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<int>("ante");
        QTest::addColumn<int>("pairPlus");
        // Each rule set is tried with Ante only, Pair Plus only, and both stakes, at small and
        // large ratios between them.
        for (const char* rules : {"table", "casino"}) {
            for (const auto& [ante, pairPlus] : {std::pair(1, 0), std::pair(5, 5), std::pair(10, 0), std::pair(25, 100),
                                                 std::pair(100, 5), std::pair(0, 10)}) {
                QTest::addRow("%s, Ante %d, Pair Plus %d", rules, ante, pairPlus)
                    << QString::fromLatin1(rules) << ante << pairPlus;
            }
        }
    }

    void perHandMomentsMatchEveryDeal()
    {
        QFETCH(QString, rules);
        QFETCH(int, ante);
        QFETCH(int, pairPlus);
        const odds::HandReturn perHand = odds::bestPlayReturn(classCounts(), rulesNamed(rules), {ante, pairPlus});
        const Moments expected = momentsDealByDeal(rules, ante, pairPlus);
        // 22100 player hands × 18424 dealer hands.
        QCOMPARE(perHand.deals, std::int64_t{407170400});
        // The tolerance is relative, but never below 1e-12 absolute, so a mean near zero is not
        // held to an impossible bound.
        QVERIFY2(std::abs(perHand.mean() - expected.mean) <= 1e-12 * std::max(1.0, std::abs(expected.mean)),
                 qPrintable(QStringLiteral("mean %1, dealt %2").arg(perHand.mean(), 0, 'g', 17).arg(expected.mean, 0, 'g', 17)));
        QVERIFY2(std::abs(perHand.variance() - expected.variance) <= 1e-9 * expected.variance,
                 qPrintable(QStringLiteral("variance %1, dealt %2").arg(perHand.variance(), 0, 'g', 17).arg(expected.variance, 0, 'g', 17)));
        // The long-run cost the odds report quotes is the same figure.
        const odds::RuleFigures figures = odds::ruleFigures(classCounts(), rulesNamed(rules));
        // Only Ante-only rows apply, since the ante edge is quoted per unit Ante. Each hand then
        // loses edge × ante on average.
        if (ante > 0 && pairPlus == 0)
            QVERIFY(std::abs(perHand.mean() + figures.anteEdge * ante) < 1e-9 * ante);
    }

    // Sessions dealt and settled by the table end in the band as often as the exact sum says.
    void simulatedSessionsFallInTheBand_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<int>("ante");
        QTest::addColumn<int>("pairPlus");
        QTest::addColumn<int>("hands");
        QTest::newRow("this table, Ante 10, Pair Plus 5") << "table" << 10 << 5 << 400;
        QTest::newRow("casino, Ante 5, no Pair Plus") << "casino" << 5 << 0 << 400;
    }

    void simulatedSessionsFallInTheBand()
    {
        QFETCH(QString, rules);
        QFETCH(int, ante);
        QFETCH(int, pairPlus);
        QFETCH(int, hands);
        const RuleSet ruleSet = rulesNamed(rules);
        const odds::HandReturn perHand = odds::bestPlayReturn(classCounts(), ruleSet, {ante, pairPlus});
        const odds::SessionBand band = odds::sessionBand(perHand, hands);
        // At 400 hands both chances must come from the exact sum, since the simulation is checked
        // against it.
        QCOMPARE(band.aheadMethod, odds::SessionMethod::Exact);
        QCOMPARE(band.lastingMethod, odds::SessionMethod::Exact);
        const int sessions = 2500;
        // Each session starts with the balance the band says lasts, so the share that lasted can
        // be checked against 0.95.
        const SimulatedSessions simulated = simulate(ruleSet, {ante, pairPlus}, hands, sessions, band.balanceToLast);

        const odds::SessionPart part{perHand, hands};
        const auto inside = [&](double deviations) {
            // Ceiling and floor keep only the whole-credit results inside mean ± deviations ×
            // standard deviation.
            const auto low = static_cast<std::int64_t>(std::ceil(band.mean - deviations * band.standardDeviation));
            const auto high = static_cast<std::int64_t>(std::floor(band.mean + deviations * band.standardDeviation));
            // The exact chance of landing in [low, high] is one minus the chance of falling below
            // low and of rising above high.
            const double exact = 1.0 - odds::standingOf(std::span(&part, 1), low).below
                - odds::standingOf(std::span(&part, 1), high).above;
            const auto seen = std::count_if(simulated.results.begin(), simulated.results.end(),
                                            [&](std::int64_t r) { return r >= low && r <= high; });
            return std::pair(static_cast<double>(seen) / sessions, exact);
        };
        for (const double deviations : {1.0, 2.0}) {
            const auto [seen, exact] = inside(deviations);
            QVERIFY2(agrees(seen, exact, sessions),
                     qPrintable(QStringLiteral("within %1: seen %2, exact %3").arg(deviations).arg(seen).arg(exact)));
        }
        // Only a strictly positive net counts as ahead; breaking even does not.
        const double ahead = static_cast<double>(std::count_if(simulated.results.begin(), simulated.results.end(),
                                                               [](std::int64_t r) { return r > 0; })) / sessions;
        QVERIFY2(agrees(ahead, band.chanceAhead, sessions),
                 qPrintable(QStringLiteral("ahead: seen %1, exact %2").arg(ahead).arg(band.chanceAhead)));
        const double lasted = static_cast<double>(simulated.lasted) / sessions;
        // The check passes if the share agrees with 0.95, or if it lies strictly between 0.95 and
        // 0.97.
        QVERIFY2(agrees(lasted, 0.95, sessions) || (lasted > 0.95 && lasted < 0.97),
                 qPrintable(QStringLiteral("lasted %1 of sessions from %2").arg(lasted).arg(band.balanceToLast)));
        double mean = 0;
        for (const std::int64_t r : simulated.results)
            mean += static_cast<double>(r) / sessions;
        // The simulated mean must lie within four standard errors of the band's mean, which is the
        // standard deviation over √2500.
        QVERIFY2(std::abs(mean - band.mean) < 4 * band.standardDeviation / std::sqrt(sessions),
                 qPrintable(QStringLiteral("mean: seen %1, exact %2").arg(mean).arg(band.mean)));
    }

    // Where the exact sum would take too long the normal approximation stands in: where both
    // can be worked out they agree to within what a percentage shows.
    void normalApproximationAgreesWithTheExactSum_data()
    {
        QTest::addColumn<int>("ante");
        QTest::addColumn<int>("pairPlus");
        QTest::addColumn<int>("hands");
        QTest::addColumn<double>("aheadTolerance");
        QTest::newRow("Ante 10, 2,000 hands") << 10 << 0 << 2000 << 0.01;
        QTest::newRow("Ante 5, Pair Plus 5, 2,000 hands") << 5 << 5 << 2000 << 0.02;
    }

    void normalApproximationAgreesWithTheExactSum()
    {
        QFETCH(int, ante);
        QFETCH(int, pairPlus);
        QFETCH(int, hands);
        QFETCH(double, aheadTolerance);
        const odds::HandReturn perHand = odds::bestPlayReturn(classCounts(), RuleSet{}, {ante, pairPlus});
        // The fourth argument set to 1e10 gives the exact sums and set to 0.0 gives the normal
        // approximation, as the method checks below require.
        const odds::SessionBand exact = odds::sessionBand(perHand, hands, 0.95, 1e10);
        const odds::SessionBand normal = odds::sessionBand(perHand, hands, 0.95, 0.0);
        QCOMPARE(exact.aheadMethod, odds::SessionMethod::Exact);
        QCOMPARE(exact.lastingMethod, odds::SessionMethod::Exact);
        QCOMPARE(normal.aheadMethod, odds::SessionMethod::Normal);
        QCOMPARE(normal.lastingMethod, odds::SessionMethod::Normal);
        QVERIFY2(std::abs(exact.chanceAhead - normal.chanceAhead) < aheadTolerance,
                 qPrintable(QStringLiteral("ahead: exact %1, normal %2").arg(exact.chanceAhead).arg(normal.chanceAhead)));
        // The normal approximation's balance must lie within 10% of the exact one.
        const auto gap = static_cast<double>(std::abs(exact.balanceToLast - normal.balanceToLast));
        QVERIFY2(gap <= 0.1 * static_cast<double>(exact.balanceToLast),
                 qPrintable(QStringLiteral("balance: exact %1, normal %2").arg(exact.balanceToLast).arg(normal.balanceToLast)));
    }

    // Edges of a session: one hand needs only its stakes; a session's chances add up to one,
    // and its mean and variance are the sums of its hands'.
    void sessionEdges()
    {
        const odds::HandReturn ten = odds::bestPlayReturn(classCounts(), RuleSet{}, {10, 0});
        const odds::HandReturn withPairPlus = odds::bestPlayReturn(classCounts(), RuleSet{}, {5, 5});
        // One hand needs just what it can stake: Ante 10 plus Play 10, or 5 + 5 + 5 with a Pair
        // Plus.
        QCOMPARE(odds::sessionBand(ten, 1).balanceToLast, std::int64_t{20});
        QCOMPARE(odds::sessionBand(withPairPlus, 1).balanceToLast, std::int64_t{15});
        const std::vector<odds::SessionPart> parts{{ten, 30}, {withPairPlus, 50}};
        // A session of parts is 30 hands at one set of stakes and 50 at the other, so its mean and
        // variance are the weighted sums.
        QVERIFY(std::abs(odds::sessionMean(parts) - (30 * ten.mean() + 50 * withPairPlus.mean())) < 1e-9);
        QVERIFY(std::abs(odds::sessionVariance(parts) - (30 * ten.variance() + 50 * withPairPlus.variance())) < 1e-6);
        for (const std::int64_t result : {-2000, -310, -5, 0, 5, 400}) {
            const odds::ResultStanding standing = odds::standingOf(parts, result);
            QCOMPARE(standing.method, odds::SessionMethod::Exact);
            // For each result the three chances, below, equal and above, cover every outcome and
            // must sum to one.
            QVERIFY(std::abs(standing.below + standing.equal + standing.above - 1.0) < 1e-12);
        }
        // A session of one hand ends at one of the hand's nets, with its chance.
        const odds::SessionPart one{ten, 1};
        // A net of −10 is a fold with Ante 10 and no Pair Plus.
        const odds::ResultStanding atFold = odds::standingOf(std::span(&one, 1), -10);
        const auto fold = std::find_if(ten.outcomes.begin(), ten.outcomes.end(),
                                       [](const odds::NetOutcome& o) { return o.net == -10; });
        QVERIFY(fold != ten.outcomes.end());
        // The chance of ending exactly there is that outcome's deals over all deals.
        QVERIFY(std::abs(atFold.equal - static_cast<double>(fold->deals) / static_cast<double>(ten.deals)) < 1e-15);
    }
};

QTEST_APPLESS_MAIN(TestSessionBand)
#include "test_session_band.moc"
