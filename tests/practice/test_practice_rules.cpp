// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/card_text.h"
#include "coach/coach_text.h"
#include "eval/hand_category.h"
#include "hand_text.h"
#include "hand_words.h"
#include "odds/odds_report.h"
#include "odds/strategy_card.h"
#include "practice/drills.h"
#include "practice/score_text.h"
#include "strategy_text.h"
#include "support/card_notation.h"
#include "support/program_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <random>

namespace {
// One deck for every helper and test, so hands written in notation and the counted classes refer
// to the same cards.
const Deck& deck()
{
    return standardDeck();
}

// A function-local static: the hand classes are counted once, on the first call, and every test
// after that shares the result.
const odds::ClassCounts& counted()
{
    static const odds::ClassCounts classes = odds::countHandClasses(deck());
    return classes;
}

// Built once on first use like the class counts; each call to values() then looks up a hand with
// given rules and stakes.
const odds::DecisionTable& decisions()
{
    static const odds::DecisionTable table(deck());
    return table;
}

// A non-zero exit only logs the tool's errors; output that is not a JSON object parses to an empty
// object, so the caller's value() lookups come back undefined and its comparisons fail instead of
// crashing.
QJsonObject runOdds(const QStringList& arguments)
{
    const ProgramRun run = runProgram(QStringLiteral(TCP_ODDS_PROGRAM), arguments, 120000);
    if (run.status != 0)
        qWarning("tcp-odds failed: %s", qPrintable(run.errors));
    return QJsonDocument::fromJson(run.output.toUtf8()).object();
}

// Writes the three slots in the notation the test rows use, such as "Jh Ts 8d", the form the
// tool's --hand option is given here.
QString cardsText(const HandSlots& cards)
{
    QStringList written;
    for (std::size_t slot = 0; slot < 3; ++slot)
        written << QString::fromStdString(shortCardText(cards[slot], TenAs::Letter));
    return written.join(QLatin1Char(' '));
}

// Play is tested first; when neither play nor fold is better, the answer is "either", the third
// word the tool's "better" field can hold.
QString better(const odds::DecisionValues& values)
{
    return values.isPlayBetter() ? QStringLiteral("play")
                                 : values.isFoldBetter() ? QStringLiteral("fold") : QStringLiteral("either");
}

// The engine sits in a shared_ptr so every copy of the lambda draws from one generator; each draw
// is uniform over 0 to n inclusive, and a fixed seed deals the same drills on each run.
practice::DrillDealer seededDealer(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return practice::DrillDealer(deck(), counted(), RuleSet{}, [engine](std::int16_t n) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, n)(*engine));
    });
}

// Columns shared by the two tables of rows that checkBestPlay reads.
void addBestPlayColumns()
{
    QTest::addColumn<QString>("cards");
    QTest::addColumn<int>("ante");
    QTest::addColumn<int>("pairPlus");
    QTest::addColumn<QString>("best"); // as tcp-odds --json says it: play, fold or either
}

// The verdicts of both answers follow the better decision, and tcp-odds says the same.
void checkBestPlay()
{
    QFETCH(QString, cards);
    QFETCH(int, ante);
    QFETCH(int, pairPlus);
    QFETCH(QString, best);
    const odds::DecisionValues values = decisions().values(RuleSet{}, notation::hand(cards.toStdString()), {ante, pairPlus});
    QCOMPARE(better(values), best);
    // Playing is judged right unless fold is strictly better, so an "either" hand makes both
    // answers right; the next line is the mirror image for folding.
    QCOMPARE(practice::judge(values, true).isRight, best != QLatin1String("fold"));
    QCOMPARE(practice::judge(values, false).isRight, best != QLatin1String("play"));
    // The same hand and stakes go to the tool as command-line options, so its verdict is checked
    // against the one worked out in this process.
    const QJsonObject told = runOdds({QStringLiteral("--hand"), cards, QStringLiteral("--ante"), QString::number(ante),
                                      QStringLiteral("--pair-plus"), QString::number(pairPlus), QStringLiteral("--json")});
    QCOMPARE(told.value(QLatin1String("better")).toString(), best);
}
} // namespace

// Checks the practice drills, their verdicts and score, and the strategy card against the decision
// table, a whole enumeration of deals and the tcp-odds program.
class TestPracticeRules : public QObject
{
    Q_OBJECT

private slots:
    // Neighbouring hands on either side of the boundary, for each kind of suits.
    void playAndFoldChangePlaces_data()
    {
        addBestPlayColumns();
        // Each pair of rows keeps two cards and lowers the third by one: at an Ante of 10, Q-6-4
        // is played and Q-6-3 folded.
        QTest::newRow("Q-6-4 offsuit") << "Qh 6s 4d" << 10 << 0 << "play";
        QTest::newRow("Q-6-3 offsuit") << "Qh 6s 3d" << 10 << 0 << "fold";
        QTest::newRow("Q-6-4, Q and 6 suited") << "Qh 6h 4d" << 10 << 0 << "play";
        QTest::newRow("Q-6-3, Q and 6 suited") << "Qh 6h 3d" << 10 << 0 << "fold";
        QTest::newRow("Q-6-4, 6 and 4 suited") << "Qs 6h 4h" << 25 << 0 << "play";
        QTest::newRow("Q-6-2, 6 and 2 suited") << "Qs 6h 2h" << 25 << 0 << "fold";
        QTest::newRow("Q-7-2") << "Qh 7s 2d" << 5 << 5 << "play";
        QTest::newRow("Q-5-4") << "Qh 5s 4d" << 5 << 5 << "fold";
        QTest::newRow("K-3-2, the weakest King High") << "Kh 3s 2d" << 100 << 0 << "play";
        QTest::newRow("J-10-8, the strongest Jack High") << "Jh Ts 8d" << 100 << 0 << "fold";
        QTest::newRow("the weakest pair") << "2s 2h 3d" << 5 << 0 << "play";
    }

    // The rows come from the data function above; the checks are shared with
    // whereThePairPlusStakeDecides.
    void playAndFoldChangePlaces() { checkBestPlay(); }

    // A fold gives up the Pair Plus bet too, and it pays only on a Pair or better, which is
    // played anyway: with an Ante, the stake never decides. Only with no Ante does it: then
    // Play and Fold are alike without it, and a Pair Plus stake makes a pair worth playing.
    void whereThePairPlusStakeDecides_data()
    {
        addBestPlayColumns();
        // With no Ante and no Pair Plus nothing is at stake, so the values tie and either answer
        // is right.
        QTest::newRow("pair, no Ante, no Pair Plus") << "2s 2h 3d" << 0 << 0 << "either";
        QTest::newRow("pair, no Ante, Pair Plus 5") << "2s 2h 3d" << 0 << 5 << "play";
        QTest::newRow("Q-6-3, no Ante, Pair Plus 5") << "Qh 6s 3d" << 0 << 5 << "either";
        // A Pair Plus of 100 on a high card is lost whether the hand is played or folded, so only
        // the Ante counts and Q-6-3 is still folded.
        QTest::newRow("Q-6-3, Ante 5, Pair Plus 100") << "Qh 6s 3d" << 5 << 100 << "fold";
        QTest::newRow("Q-6-4, Ante 100, Pair Plus 100") << "Qh 6s 4d" << 100 << 100 << "play";
    }

    void whereThePairPlusStakeDecides() { checkBestPlay(); }

    void aPairPlusStakeMovesOnlyWhatAPairGivesUp()
    {
        // Worked number: moving the Pair Plus from 0 to 20 on a pair moves the margin by 40, the
        // 20 staked plus 20 won at even money, while the high card's margin does not move at all.
        const HandSlots pair = notation::hand("2s 2h 3d");
        const HandSlots highCard = notation::hand("Qh 6s 3d");
        // Folding a pair gives up the stake and its even-money winnings on top.
        QCOMPARE(decisions().values(RuleSet{}, pair, {5, 20}).margin() - decisions().values(RuleSet{}, pair, {5, 0}).margin(), 40.0);
        QCOMPARE(decisions().values(RuleSet{}, highCard, {5, 20}).margin(), decisions().values(RuleSet{}, highCard, {5, 0}).margin());
        // The strategy card accordingly lists no hand whose play a Pair Plus stake changes.
        QVERIFY(odds::strategyCard(deck(), counted(), RuleSet{}).pairPlusChanges.empty());
    }

    // The drills' verdicts and values agree with tcp-odds --hand, close calls and any hand alike.
    void drillsAgreeWithTheOddsTool()
    {
        // Seed 11 and 24 drills, alternating close calls and any hand, so 12 of each are checked.
        practice::DrillDealer dealer = seededDealer(11);
        for (int i = 0; i < 24; ++i) {
            const practice::Drill drill = i % 2 == 0 ? dealer.closeCall() : dealer.anyHand();
            // Drill stakes are multiples of 5: the Ante from 5 to 100, the Pair Plus from 0 to
            // 100.
            QVERIFY(drill.stakes.ante >= 5 && drill.stakes.ante <= 100 && drill.stakes.ante % 5 == 0);
            QVERIFY(drill.stakes.pairPlus >= 0 && drill.stakes.pairPlus <= 100 && drill.stakes.pairPlus % 5 == 0);
            const odds::DecisionValues values = decisions().values(RuleSet{}, drill.cards, drill.stakes);
            const QJsonObject told = runOdds({QStringLiteral("--hand"), cardsText(drill.cards), QStringLiteral("--ante"),
                                              QString::number(drill.stakes.ante), QStringLiteral("--pair-plus"),
                                              QString::number(drill.stakes.pairPlus), QStringLiteral("--json")});
            // Totals are compared exactly as integers; the average values are doubles, which
            // QCOMPARE compares with a fuzzy tolerance.
            QCOMPARE(told.value(QLatin1String("playTotal")).toInteger(), values.playTotal);
            QCOMPARE(told.value(QLatin1String("foldTotal")).toInteger(), values.foldTotal);
            QCOMPARE(told.value(QLatin1String("play")).toDouble(), values.play());
            QCOMPARE(told.value(QLatin1String("fold")).toDouble(), values.fold());
            const QString best = told.value(QLatin1String("better")).toString();
            QCOMPARE(practice::judge(values, true).isRight, best != QLatin1String("fold"));
            QCOMPARE(practice::judge(values, false).isRight, best != QLatin1String("play"));
        }
    }

    void closeCallsAreTheNearestHands()
    {
        // The dealer's list of close calls does not depend on draws, so any seed gives the same
        // list here.
        practice::DrillDealer dealer = seededDealer(5);
        const std::vector<HandSlots>& hands = dealer.closeCallHands();
        // At least 40 hands in the list; widest is the largest margin among them at an Ante of 1
        // and no Pair Plus.
        QVERIFY(hands.size() >= 40);
        double widest = 0.0;
        for (const HandSlots& hand : hands)
            widest = std::max(widest, decisions().values(RuleSet{}, hand, {1, 0}).margin());
        // Every other hand lies at least as far from even.
        for (const odds::HandClass& handClass : counted().classes) {
            // Each class is stood for by one representative hand; any representative not in the
            // list must be at least as far from even as the widest close call.
            const HandSlots& hand = counted().hands[handClass.representative].cards;
            if (std::find(hands.begin(), hands.end(), hand) == hands.end())
                QVERIFY(decisions().values(RuleSet{}, hand, {1, 0}).margin() >= widest);
        }
        // Q-6-4, the weakest hand worth playing, must be among the close calls.
        QVERIFY(std::any_of(hands.begin(), hands.end(),
                            [](const HandSlots& hand) { return odds::handWords(deck(), hand) == "Queen-Six-Four"; }));
    }

    void verdictsInTheCoachsWords_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("ante");
        QTest::addColumn<bool>("isPlayed");
        QTest::addColumn<QString>("said");
        // At an Ante of 100, Q-6-3 averages -100.5 played and -100 folded, so Fold is better by
        // 0.5 and only folding is right.
        QTest::newRow("played below the edge") << "Qh 6s 3d" << 100 << true
                                               << "Wrong. Play: -100.5 credits on average; Fold: -100. "
                                                  "Fold is better by 0.5.";
        QTest::newRow("folded below the edge") << "Qh 6s 3d" << 100 << false
                                               << "Right. Play: -100.5 credits on average; Fold: -100. "
                                                  "Fold is better by 0.5.";
        // At an Ante of 10 both values round to -10, but Play is ahead by 0.04, so folding is
        // still wrong and the text calls it almost equal.
        QTest::newRow("a close call at a small Ante") << "Qh 6s 4d" << 10 << false
                                                      << "Wrong. Play: -10 credits on average; Fold: -10. "
                                                         "Play and Fold are almost equal (Play by 0.04).";
    }

    void verdictsInTheCoachsWords()
    {
        QFETCH(QString, cards);
        QFETCH(int, ante);
        QFETCH(bool, isPlayed);
        QFETCH(QString, said);
        const odds::DecisionValues values = decisions().values(RuleSet{}, notation::hand(cards.toStdString()), {ante, 0});
        const practice::Verdict verdict = practice::judge(values, isPlayed);
        QCOMPARE(verdictText(verdict.isRight, verdict.values), said);
        // A right answer costs nothing; a wrong one costs the hand's margin.
        QCOMPARE(verdict.cost, verdict.isRight ? 0.0 : values.margin());
    }

    // Four answers at an Ante of 100: one right and one wrong on a hand worth playing, then the
    // same on a hand worth folding.
    void theScoreCountsWhatWrongAnswersGaveUp()
    {
        practice::Score score;
        // With no drills yet, the text stops after the counts.
        QCOMPARE(practice::scoreText(score), QStringLiteral("Drills: 0. Right: 0."));
        const odds::DecisionValues playBetter = decisions().values(RuleSet{}, notation::hand("Qh 6s 4d"), {100, 0});
        const odds::DecisionValues foldBetter = decisions().values(RuleSet{}, notation::hand("Qh 6s 3d"), {100, 0});
        score.add(practice::judge(playBetter, true));
        score.add(practice::judge(playBetter, false)); // gives up 0.38
        score.add(practice::judge(foldBetter, false));
        score.add(practice::judge(foldBetter, true)); // gives up 0.54
        QCOMPARE(score.drills, 4);
        QCOMPARE(score.right, 2);
        QCOMPARE(score.accuracy(), 0.5);
        // Only the two wrong answers enter the average: 7000/18424 is about 0.380 and 9900/18424
        // about 0.537, so the mean is about 0.459, which the text prints as 0.5.
        QCOMPARE(score.averageGivenUp(), (7000.0 + 9900.0) / 18424.0 / 2.0);
        QCOMPARE(practice::scoreText(score),
                 QStringLiteral("Drills: 4. Right: 2. Accuracy: 50%. Wrong answers gave up 0.5 credits on average."));
        practice::Score allRight;
        allRight.add(practice::judge(playBetter, true));
        // With no wrong answer, the sentence about credits given up is left out.
        QCOMPARE(practice::scoreText(allRight),
                 QStringLiteral("Drills: 1. Right: 1. Accuracy: 100%."));
    }

    // The card is worked out from the class counts; the full enumeration of every hand
    // agrees with it, and so does every hand class's own best play.
    void theStrategyCardAgreesWithTheWholeEnumeration()
    {
        // The card comes from the counted classes; the report comes from enumerating every deal, a
        // separate path to the same numbers.
        const odds::StrategyCard card = odds::strategyCard(deck(), counted(), RuleSet{});
        const odds::OddsReport report = odds::summarize(deck(), odds::enumerateDeals(deck()), RuleSet{});
        QCOMPARE(card.weakestKey, report.bestRule.weakestKey);
        QCOMPARE(static_cast<int>(card.exceptions.size()), report.classesAgainstBestRule);
        QCOMPARE(odds::weakestHandText(card), std::string("Queen-Six-Four"));
        QCOMPARE(odds::bestPlayText(card), std::string("Play Queen-Six-Four or better; fold the rest."));
        // Classes are compared index by index, so both paths must list them in the same order as
        // well as with the same counts.
        QCOMPARE(counted().classes.size(), report.classes.size());
        for (std::size_t i = 0; i < report.classes.size(); ++i)
            QCOMPARE(counted().classes[i].counts, report.classes[i].counts);
    }

    // Each cell of the boundary is the lowest third card worth playing, hand class by hand class.
    void theBoundaryHoldsForEveryHighCardHand()
    {
        const odds::StrategyCard card = odds::strategyCard(deck(), counted(), RuleSet{});
        int checked = 0;
        for (const odds::HandClass& handClass : counted().classes) {
            // Categories above Ace High are pairs and better, which this boundary does not cover;
            // only high-card classes are checked.
            if (handClass.category > HandCategory::AceHigh)
                continue;
            // The representative's card values, sorted high to low, give the cell's high card,
            // second card and the third card compared with the cell.
            std::array<int, 3> values{};
            for (std::size_t slot = 0; slot < 3; ++slot)
                values[slot] = deck()[counted().hands[handClass.representative].cards[slot]].getValue();
            std::sort(values.begin(), values.end(), std::greater<>());
            const auto cell = std::find_if(card.boundary.begin(), card.boundary.end(), [&](const odds::BoundaryCell& c) {
                return c.high == values[0] && c.second == values[1];
            });
            QVERIFY(cell != card.boundary.end());
            // A lowestThird of 0 marks a cell where no third card is worth playing; otherwise any
            // third card at or above it is played.
            const bool isPlayedByCard = cell->lowestThird != 0 && values[2] >= cell->lowestThird;
            QCOMPARE(isPlayedByCard, odds::isWorthPlaying(RuleSet{}, handClass.counts, handClass.category));
            ++checked;
        }
        // Guards against a loop that skipped every class and so checked nothing.
        QVERIFY(checked > 0);
        // Worked case: in the cell with a high of 12 and a second card of 6, the lowest third card
        // played is 4, the Queen-Six-Four of the card's text.
        const auto queenSix = std::find_if(card.boundary.begin(), card.boundary.end(),
                                           [](const odds::BoundaryCell& c) { return c.high == 12 && c.second == 6; });
        QCOMPARE(queenSix->lowestThird, 4);
    }

    // The tool's JSON fields and its plain-text card must match what this process works out from
    // the same rules.
    void theOddsToolPrintsTheSameCard()
    {
        const odds::StrategyCard card = odds::strategyCard(deck(), counted(), RuleSet{});
        const QJsonObject json = runOdds({QStringLiteral("--strategy"), QStringLiteral("--json")});
        QCOMPARE(json.value(QLatin1String("bestPlay")).toString().toStdString(), odds::bestPlayText(card));
        QCOMPARE(json.value(QLatin1String("pairPlus")).toString().toStdString(), odds::pairPlusText(card));
        QCOMPARE(json.value(QLatin1String("exceptions")).toArray().size(), static_cast<qsizetype>(card.exceptions.size()));
        const QJsonArray boundary = json.value(QLatin1String("boundary")).toArray();
        QCOMPARE(boundary.size(), static_cast<qsizetype>(card.boundary.size()));
        const ProgramRun text = runProgram(QStringLiteral(TCP_ODDS_PROGRAM), {QStringLiteral("--strategy")}, 120000);
        QCOMPARE(text.status, 0);
        QStringList expected;
        for (const std::string& line : odds::strategyCardText(card))
            expected << QString::fromStdString(line);
        // The plain output is the card's lines, each ended by a newline, the last one included.
        QCOMPARE(text.output, expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        // Asking for the strategy card and a single hand at once is refused with exit status 2.
        QCOMPARE(runProgram(QStringLiteral(TCP_ODDS_PROGRAM), {QStringLiteral("--strategy"), QStringLiteral("--hand"),
                                                               QStringLiteral("Qh 6s 4d")}, 120000).status, 2);
    }
};

// The checks need no windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPracticeRules)
#include "test_practice_rules.moc"
