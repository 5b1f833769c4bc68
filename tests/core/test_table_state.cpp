// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/card_text.h"
#include "play/balance.h"
#include "play/table_look.h"
#include "play/table_state.h"
#include "support/card_notation.h"

#include <QTest>

#include <deque>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {
// A table opened as start-up opens it: the balance, stakes of 5 and 5, the 200 ms pause.
TableState openTable(std::int32_t balance)
{
    // The balance and stakes are set before openForHands, because opening is the step that
    // announces start-up. Each call to stepSpeed moves the deal delay, which stays at 0, 200 or
    // 400 ms; two steps from a fresh state land on the 200 ms pause.
    TableState state;
    state.takeStoredBalance(balance);
    state.setFirstStakes();
    state.openForHands();
    state.stepSpeed();
    state.stepSpeed();
    return state;
}

// Draws the given hands, then counts on from 0.
DrawFunction scripted(const std::string& player, const std::string& dealer)
{
    // The queue is held through a shared pointer, so every copy of the returned function draws
    // from the same script. It holds the three player positions, then the three dealer positions.
    auto script = std::make_shared<std::deque<std::int16_t>>();
    for (const std::string& hand : {player, dealer}) {
        const HandSlots cards = notation::hand(hand);
        // Only the first three slots of each parsed hand are queued.
        script->insert(script->end(), cards.begin(), cards.begin() + 3);
    }
    // The fallback counter is shared across copies in the same way, so copies continue one count
    // rather than restarting.
    return [script, next = std::make_shared<int>(0)](std::int16_t n) {
        // Once the script runs out, draws count upward modulo n + 1 and so stay within 0..n. For
        // example, with n = 10 the twelfth extra draw gives 12 % 11 = 1.
        if (script->empty())
            return static_cast<std::int16_t>((*next)++ % (n + 1));
        // Scripted values are returned whatever n is asked for. The hands come out as written only
        // if the table draws the player's three cards before the dealer's and uses each draw as a
        // deck position, which is what the playerCards check in refusedCommandsChangeNothing
        // expects.
        const std::int16_t value = script->front();
        script->pop_front();
        return value;
    };
}

// Gives the three cards in the form that the "decision opened" lines use, such as "5s 6h 7d".
std::string cardsText(const HandSlots& cards)
{
    return shortCardText(cards[0]) + " " + shortCardText(cards[1]) + " " + shortCardText(cards[2]);
}

// Hears the table's news as lines of text, with no window anywhere.
class NewsLog : public TableListener
{
public:
    // The lines are kept in the order the table told them.
    std::vector<std::string> lines;

    void startedUp(std::int32_t credits, bool isFallback) override
    {
        // The credits are always shown; " by fallback" is added only when the flag is set.
        add("started up " + std::to_string(credits) + (isFallback ? " by fallback" : ""));
    }
    void handStarting() override { add("hand starting"); }
    void decisionOpened(const HandSlots& cards, std::int16_t ante, std::int16_t pairPlus, const RuleSet&) override
    {
        add("decision opened " + cardsText(cards) + " " + std::to_string(ante) + "+" + std::to_string(pairPlus));
    }
    void decisionMade(bool isPlayed) override { add(isPlayed ? "played" : "folded"); }
    void handSettled(const SettledHand& hand) override
    {
        // Settled hands are kept apart from the text lines, and take() does not clear them, so a
        // test can still read the last hand's figures after taking its lines.
        settled.push_back(hand);
        add("hand " + std::to_string(hand.dealNumber) + " settled, balance " + std::to_string(hand.credits));
    }
    void balanceReset(std::int32_t before, std::int32_t credits) override
    {
        add("balance reset " + std::to_string(before) + " to " + std::to_string(credits));
    }
    void rulesChosen(const RuleSet&) override { add("rules chosen"); }
    void cashedOut(std::int32_t credits) override { add("cashed out " + std::to_string(credits)); }

    // The lines heard since the last call.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
    std::vector<SettledHand> settled;

private:
    void add(std::string line) { lines.push_back(std::move(line)); }
};

// There is one command for each thing the random run can ask of the table.
enum class Command { Deal, MaxBet, Play, Fold, AnteUp, AnteDown, PairPlusUp, PairPlusDown, NewBalance, Speed, Rules };
// This must equal the number of enumerators in Command, because commands are drawn as
// 0..commandCount-1 and cast; a larger count would cast to values that are not enumerators.
constexpr int commandCount = 11;

// Any rule set: each part drawn, the pays from 0 to the largest, most of them small.
RuleSet randomRules(std::mt19937& chance)
{
    const auto coin = [&chance] { return std::uniform_int_distribution<int>(0, 1)(chance) == 1; };
    const auto pay = [&chance] {
        // One pay in ten may go up to largestPay; the other nine stay within 0..50.
        const int top = std::uniform_int_distribution<int>(0, 9)(chance) == 0 ? largestPay : 50;
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, top)(chance));
    };
    RuleSet rules;
    rules.ties = coin() ? TieRule::Push : TieRule::Lose;
    rules.anteBonusPaid = coin() ? AnteBonusRule::WheneverPlayed : AnteBonusRule::OnBeatingDealer;
    rules.pairPlusOnFold = coin() ? PairPlusOnFold::Paid : PairPlusOnFold::Lost;
    for (auto& each : rules.anteBonus)
        each = pay();
    for (auto& each : rules.pairPlus)
        each = pay();
    // Half the time there is no Mini Royal pay at all; otherwise it is drawn like the other pays.
    rules.miniRoyal = coin() ? pay() : std::int16_t{0};
    return rules;
}
} // namespace

class TestTableState : public QObject
{
    Q_OBJECT

private slots:
    // A command the phase does not allow is refused and changes nothing: a late Play after
    // the showdown, a Deal while a hand waits, a stake step in the middle of a hand.
    void refusedCommandsChangeNothing()
    {
        TableState state = openTable(100);
        // No hand has been dealt yet, so there is nothing to decide.
        QCOMPARE(state.play().refusal, Refusal::WrongPhase);
        QCOMPARE(state.fold().refusal, Refusal::WrongPhase);
        QVERIFY(state.deal(scripted("5s 6h 7d", "9s 9h 2c")).isDone());
        // The deal takes the 5 Ante and the 5 Pair Plus stakes: 100 - 10 = 90.
        QCOMPARE(state.credits(), 90);
        // A snapshot taken just after the deal, so the bet shown can be compared once the refused
        // commands have been tried.
        const TableLook dealt = lookOf(state);
        // Neither a second Deal nor Max Bet may replace the hand that is waiting for a decision,
        // even with a stronger script.
        QCOMPARE(state.deal(scripted("As Ah Ad", "2s 3h 5d")).refusal, Refusal::WrongPhase);
        QCOMPARE(state.maxBet(scripted("As Ah Ad", "2s 3h 5d")).refusal, Refusal::WrongPhase);
        QCOMPARE(state.stepAnte(5).refusal, Refusal::WrongPhase);
        QCOMPARE(state.stepPairPlus(-5).refusal, Refusal::WrongPhase);
        QVERIFY(!state.canCashOut());
        QCOMPARE(state.credits(), 90);
        QCOMPARE(state.anteBet(), 5);
        QCOMPARE(state.playerCards(), notation::hand("5s 6h 7d"));
        QCOMPARE(lookOf(state).hand->bet, dealt.hand->bet);

        const HandResult played = state.play();
        QVERIFY(played.isDone());
        QCOMPARE(played.hand.lastWin, 60);
        // Playing takes the 5 Play stake and returns 60: 90 - 5 + 60 = 145.
        QCOMPARE(state.credits(), 145);
        QCOMPARE(state.play().refusal, Refusal::WrongPhase);
        QCOMPARE(state.fold().refusal, Refusal::WrongPhase);
        QCOMPARE(state.credits(), 145);
        // The refused deals did not count, so only one deal number has been used.
        QCOMPARE(state.lastHand()->dealNumber, 1u);
    }

    // The state itself tells what happened, in order, whoever drives it: a run from start-up
    // to Cash Out with refused commands between, heard with no window.
    void theTableTellsItsNews()
    {
        NewsLog news;
        TableState state;
        state.tellTo(&news);
        state.takeStoredBalance(100);
        state.setFirstStakes();
        // Nothing is told before openForHands, even with a listener attached.
        QVERIFY(news.take().empty());
        state.openForHands();
        QCOMPARE(news.take(), std::vector<std::string>{"started up 100"});

        QVERIFY(state.deal(scripted("5s 6h 7d", "9s 9h 2c")).isDone());
        QCOMPARE(news.take(), (std::vector<std::string>{"hand starting", "decision opened 5s 6h 7d 5+5"}));
        // The refused Deal, stake step and Cash Out that follow tell nothing, as the empty take
        // below shows.
        state.deal(scripted("As Ah Ad", "2s 3h 5d"));
        state.stepAnte(5);
        QVERIFY(!state.canCashOut());
        state.cashOut();
        QVERIFY(news.take().empty());
        // A new balance is taken even in the middle of a hand, and it reports the 90 left after
        // the stakes.
        const BalanceChange reset = state.takeNewBalance(500);
        QCOMPARE(news.take(), std::vector<std::string>{"balance reset 90 to 500"});
        QCOMPARE(reset.before, 90);
        const HandResult played = state.play();
        // The hand settles against the new balance: 500 - 5 for Play + 60 = 555.
        QCOMPARE(news.take(), (std::vector<std::string>{"played", "hand 1 settled, balance 555"}));
        QCOMPARE(news.settled.back().lastWin, played.hand.lastWin);
        QCOMPARE(news.settled.back().playBet, 5);
        // The hand has already ended, so neither of these acts or tells anything.
        state.play();
        state.fold();
        QVERIFY(news.take().empty());

        // Stakes may be stepped between hands, and neither stepping them nor changing speed is
        // news.
        QVERIFY(state.stepPairPlus(-5).isDone());
        state.stepSpeed();
        QVERIFY(news.take().empty());
        // Max Bet puts 100 on Ante and Pair Plus whatever the stakes were before, as the 100+100
        // line shows.
        QVERIFY(state.maxBet(scripted("Kh 4s 2d", "Jc Td 8s")).isDone());
        QVERIFY(state.fold().isDone());
        // The fold loses both 100 stakes: 555 - 200 = 355.
        QCOMPARE(news.take(), (std::vector<std::string>{"hand starting", "decision opened Kh 4s 2d 100+100", "folded",
                                                        "hand 2 settled, balance 355"}));
        QCOMPARE(news.settled.back().playBet, 0);
        QCOMPARE(news.settled.back().lastWin, 0);
        state.cashOut();
        // Only the first Cash Out is told, as the single line below shows.
        state.cashOut();
        QCOMPARE(news.take(), std::vector<std::string>{"cashed out 355"});

        // A start-up that fails tells so; a table told to nobody goes on all the same.
        TableState failed;
        failed.tellTo(&news);
        // The fallback start-up announces 1000 credits; the table never reaches openForHands here.
        failed.fallBack(false);
        QCOMPARE(news.take(), std::vector<std::string>{"started up 1000 by fallback"});
        // Detaching the listener does not stop the table: the new balance still takes effect.
        failed.tellTo(nullptr);
        failed.takeNewBalance(5);
        QVERIFY(news.take().empty());
        QCOMPARE(failed.credits(), 5);
    }

    void closedTableDealsNothing()
    {
        TableState state;
        // After a fallback the table is never opened, so it stays closed to hands and stakes while
        // Cash Out remains possible.
        state.fallBack(false);
        QCOMPARE(state.credits(), 1000);
        QCOMPARE(state.deal(scripted("5s 6h 7d", "9s 9h 2c")).refusal, Refusal::WrongPhase);
        QCOMPARE(state.stepAnte(5).refusal, Refusal::WrongPhase);
        QVERIFY(state.canCashOut());
        QCOMPARE(state.credits(), 1000);
        const TableButtons buttons = buttonsOf(state);
        QVERIFY(!buttons.isDealOpen && !buttons.isMaxBetOpen && !buttons.isPlayOpen && !buttons.isAnteUpOpen);
        QVERIFY(buttons.isCashOutOpen);
    }

    void creditLimitRefusesTheHandAndKeepsTheStakes_data()
    {
        QTest::addColumn<int>("balance");
        QTest::addColumn<bool>("isDealt");
        // A balance of exactly -20000 may still be staked, down to -20200 after Max Bet. One
        // credit lower refuses the hand, so the limit is judged on the balance before the stakes
        // are taken.
        QTest::newRow("at the limit") << -20000 << true;
        QTest::newRow("one below") << -20001 << false;
    }

    void creditLimitRefusesTheHandAndKeepsTheStakes()
    {
        QFETCH(int, balance);
        QFETCH(bool, isDealt);
        TableState state = openTable(balance);
        const DealResult result = state.maxBet(scripted("5s 6h 7d", "9s 9h 2c"));
        QCOMPARE(result.isDone(), isDealt);
        QCOMPARE(result.refusal, isDealt ? Refusal::None : Refusal::CreditLimit);
        // A refused Max Bet leaves the stakes at 5; they are not raised to 100.
        QCOMPARE(state.anteBet(), isDealt ? 100 : 5);
        QCOMPARE(state.credits(), isDealt ? balance - 200 : balance);
    }

    void stakesStopAtTheirLimits()
    {
        TableState state = openTable(100);
        // The first step down from 5 reaches 0 and is reported. The second would go below 0, so it
        // is refused.
        QCOMPARE(state.stepAnte(-5).stake, 0);
        QCOMPARE(state.stepAnte(-5).refusal, Refusal::StakeLimit);
        QCOMPARE(state.anteBet(), 0);
        QVERIFY(!buttonsOf(state).isAnteDownOpen);
        // Nineteen steps of 5 take Pair Plus from 5 to exactly 100; the twentieth is refused.
        for (int i = 0; i < 19; ++i)
            QVERIFY(state.stepPairPlus(5).isDone());
        QCOMPARE(state.pairPlusBet(), 100);
        QCOMPARE(state.stepPairPlus(5).refusal, Refusal::StakeLimit);
        QVERIFY(!buttonsOf(state).isPairPlusUpOpen);
    }

    // Long random runs of every command, those the phase refuses included, new rules among
    // them at any moment. After each command: the balance is the start plus every stake taken,
    // every return and every new balance; each deal ends exactly once, settled under the rules
    // chosen before it was dealt; the stakes stay 0 to 100 in steps of 5; no card shows twice
    // in a deal; the buttons open are exactly the commands that can act. With a check that
    // asks before decisions, at random (and one that also fails at random), a held Play or Fold
    // changes nothing, the next one answers the question, and the hand tells how it was answered.
    void randomCommandsKeepTheBooks_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<QString>("check");
        for (unsigned seed : {1u, 2u, 3u, 17u, 2026u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << QStringLiteral("none");
        for (unsigned seed : {4u, 30u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1, asks").arg(seed))) << seed << QStringLiteral("asks");
        for (unsigned seed : {5u, 31u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1, asks or fails").arg(seed)))
                << seed << QStringLiteral("asks or fails");
    }

    void randomCommandsKeepTheBooks()
    {
        QFETCH(unsigned, seed);
        QFETCH(QString, check);
        std::mt19937 chance(seed);
        // Each draw is uniform over 0..n inclusive, the same range that scripted keeps to once its
        // script runs out.
        const DrawFunction draw = [&chance](std::int16_t n) {
            return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, n)(chance));
        };
        TableState state = openTable(100);
        NewsLog news;
        state.tellTo(&news);
        int checksMade = 0;
        int questionsAnswered = 0;
        if (check != QLatin1String("none")) {
            const bool canFail = check == QLatin1String("asks or fails");
            // The check answers true on one roll in three. In the "asks or fails" rows another
            // roll in three throws instead, and the bookkeeping below must still hold after such a
            // throw.
            state.checkDecisionsWith([&chance, &checksMade, canFail](bool) {
                ++checksMade;
                const int roll = std::uniform_int_distribution<int>(0, 2)(chance);
                if (roll == 0 && canFail)
                    throw std::runtime_error("the check broke");
                return roll == 1;
            });
        }
        // Held as 64 bits so the running sum over 20000 steps is exact and cannot overflow.
        std::int64_t expected = state.credits();
        std::uint32_t deals = 0;
        // The numbers of the deals that have settled. Inserting a number twice flags a deal that
        // ended twice.
        std::set<std::uint32_t> ended;
        RuleSet dealtRules; // the rules chosen when the hand on the table was dealt
        for (int step = 0; step < 20000; ++step) {
            const auto command = static_cast<Command>(std::uniform_int_distribution<int>(0, commandCount - 1)(chance));
            // A copy taken before the command, so a refused command can be compared field by field
            // against the state it left.
            const TableState before = state;
            // The buttons are read before the command, because they decide whether it should act.
            const TableButtons open = buttonsOf(state);
            bool isDone = false;
            switch (command) {
            case Command::Deal:
            case Command::MaxBet: {
                const DealResult dealt = command == Command::Deal ? state.deal(draw) : state.maxBet(draw);
                isDone = dealt.isDone();
                // A deal acts exactly when its button was open and the balance before the deal was
                // within the credit limit. The open button alone is not enough, so the buttons do
                // not take the credit limit into account.
                QCOMPARE(isDone, command == Command::Deal ? open.isDealOpen && isWithinCreditLimit(before.credits())
                                                          : open.isMaxBetOpen && isWithinCreditLimit(before.credits()));
                if (isDone) {
                    // The hand is dealt under the rules chosen before it, and they are in force at
                    // once.
                    dealtRules = before.chosenRules();
                    QCOMPARE(state.rulesInForce(), dealtRules);
                    expected -= dealt.stakes;
                    // Only Ante and Pair Plus are taken at the deal; the Play stake comes at the
                    // decision.
                    QCOMPARE(dealt.stakes, state.anteBet() + state.pairPlusBet());
                    // Deal numbers count up by one from 1, with refused deals skipped.
                    QCOMPARE(state.dealNumber(), ++deals);
                    std::set<DeckPosition> cards;
                    for (std::size_t i = 0; i < 3; ++i) {
                        cards.insert(state.playerCards()[i]);
                        cards.insert(state.dealerCards()[i]);
                    }
                    QCOMPARE(cards.size(), std::size_t{6});
                    // The set is ordered, so checking its first and last elements bounds all six
                    // positions within 0..deckSize-1.
                    QVERIFY(*cards.begin() >= 0 && *cards.rbegin() < deckSize);
                    QCOMPARE(news.take(), (std::vector<std::string>{
                                              "hand starting", "decision opened " + cardsText(state.playerCards()) + " "
                                                  + std::to_string(state.anteBet()) + "+" + std::to_string(state.pairPlusBet())}));
                }
                break;
            }
            case Command::Play:
            case Command::Fold: {
                const int checksBefore = checksMade;
                const HandResult result = command == Command::Play ? state.play() : state.fold();
                isDone = result.isDone();
                const bool isOpen = command == Command::Play ? open.isPlayOpen : open.isFoldOpen;
                // The check is asked only on a decision, and only while no question is open.
                QCOMPARE(checksMade - checksBefore, isOpen && check != QLatin1String("none") && !before.heldDecision() ? 1 : 0);
                // An Asked refusal holds the decision: true for Play, false for Fold.
                if (result.refusal == Refusal::Asked) {
                    QVERIFY(isOpen && !before.heldDecision());
                    QCOMPARE(state.heldDecision(), std::optional<bool>(command == Command::Play));
                } else {
                    // Otherwise a decision acts exactly when its button was open.
                    QCOMPARE(isDone, isOpen);
                }
                if (isDone) {
                    // No held question gives None. If the answer matches the held decision the
                    // warning is Kept; a different answer gives Changed. For example, a held Play
                    // answered by Fold is Changed.
                    const DecisionWarning warned = !before.heldDecision() ? DecisionWarning::None
                        : *before.heldDecision() == result.hand.isPlayed ? DecisionWarning::Kept
                                                                          : DecisionWarning::Changed;
                    QCOMPARE(result.hand.warning, warned);
                    QVERIFY(!state.heldDecision());
                    questionsAnswered += warned != DecisionWarning::None;
                    QVERIFY2(ended.insert(result.hand.dealNumber).second, "a deal ended twice");
                    QCOMPARE(result.hand.dealNumber, deals);
                    // At the decision the Play stake leaves the balance and the whole return comes
                    // back.
                    expected += result.hand.lastWin - result.hand.playBet;
                    QCOMPARE(result.hand.credits, state.credits());
                    const SettledHand& hand = result.hand;
                    QCOMPARE(hand.playBet, hand.isPlayed ? hand.anteBet : 0);
                    // Only the Play stake is taken here, because Ante and Pair Plus already left
                    // at the deal.
                    QCOMPARE(hand.creditsAfterStakes, before.credits() - hand.playBet);
                    // Widened to 64 bits so the sum cannot overflow before it is compared.
                    QCOMPARE(std::int64_t{hand.credits}, std::int64_t{hand.creditsAfterStakes} + hand.lastWin);
                    QCOMPARE(news.take(), (std::vector<std::string>{
                                              hand.isPlayed ? "played" : "folded",
                                              "hand " + std::to_string(deals) + " settled, balance " + std::to_string(state.credits())}));
                    QCOMPARE(hand.rules, dealtRules);
                    // Settling the same cards and stakes again with the free functions must give
                    // the same return, so the table's result depends only on the rules, cards and
                    // stakes it was dealt with.
                    const SettledHand replayed = hand.isPlayed
                        ? playedHand(dealtRules, standardDeck(), hand.playerCards, hand.dealerCards, hand.anteBet,
                                     hand.pairPlusBet)
                        : foldedHand(dealtRules, standardDeck(), hand.playerCards, hand.dealerCards, hand.anteBet,
                                     hand.pairPlusBet);
                    QCOMPARE(hand.lastWin, replayed.lastWin);
                    // The whole return is the sum of its three parts.
                    QCOMPARE(hand.lastWin, hand.pairPlusReturned + hand.anteReturned + hand.playReturned);
                    if (!hand.isPlayed && dealtRules.pairPlusOnFold == PairPlusOnFold::Lost)
                        QCOMPARE(hand.lastWin, 0);
                    // Once the hand ends, the rules in force catch up with any rules chosen during
                    // it.
                    QCOMPARE(state.rulesInForce(), state.chosenRules());
                }
                break;
            }
            case Command::AnteUp:
            case Command::AnteDown:
            case Command::PairPlusUp:
            case Command::PairPlusDown: {
                const bool isUp = command == Command::AnteUp || command == Command::PairPlusUp;
                const bool isAnte = command == Command::AnteUp || command == Command::AnteDown;
                const StakeResult result = isAnte ? state.stepAnte(isUp ? 5 : -5) : state.stepPairPlus(isUp ? 5 : -5);
                isDone = result.isDone();
                const bool isButtonOpen = isAnte ? (isUp ? open.isAnteUpOpen : open.isAnteDownOpen)
                                                 : (isUp ? open.isPairPlusUpOpen : open.isPairPlusDownOpen);
                // A stake step acts exactly when its button was open, whether the refusal is for
                // the phase or for a limit.
                QCOMPARE(isDone, isButtonOpen);
                break;
            }
            case Command::NewBalance: {
                // The range reaches below the -20000 credit limit, so refused deals do occur.
                const auto balance = std::uniform_int_distribution<std::int32_t>(-25000, 5000)(chance);
                const BalanceChange change = state.takeNewBalance(balance);
                QCOMPARE(change.before, before.credits());
                QCOMPARE(news.take(), std::vector<std::string>{"balance reset " + std::to_string(change.before) + " to "
                                                               + std::to_string(balance)});
                // The new balance replaces the running sum rather than adding to it.
                expected = balance;
                isDone = true;
                break;
            }
            case Command::Speed:
                state.stepSpeed();
                isDone = true;
                break;
            case Command::Rules: {
                // One time in four the default rules are chosen, so they are tested as well as
                // random ones.
                const RuleSet rules = std::uniform_int_distribution<int>(0, 3)(chance) == 0 ? RuleSet{}
                                                                                             : randomRules(chance);
                state.chooseRules(rules);
                QCOMPARE(state.chosenRules(), rules);
                QCOMPARE(news.take(), std::vector<std::string>{"rules chosen"});
                // A hand on the table keeps the rules it was dealt under.
                if (before.phase() == TablePhase::AwaitingDecision)
                    QCOMPARE(state.rulesInForce(), dealtRules);
                isDone = true;
                break;
            }
            }
            // A command that did nothing must leave the balance, phase, stakes and deal number
            // exactly as they were.
            if (!isDone) {
                QCOMPARE(state.credits(), before.credits());
                QCOMPARE(state.phase(), before.phase());
                QCOMPARE(state.anteBet(), before.anteBet());
                QCOMPARE(state.pairPlusBet(), before.pairPlusBet());
                QCOMPARE(state.dealNumber(), before.dealNumber());
            }
            QCOMPARE(std::int64_t{state.credits()}, expected);
            for (const std::int16_t stake : {state.anteBet(), state.pairPlusBet()})
                QVERIFY(stake >= 0 && stake <= 100 && stake % 5 == 0);
            // Each case took its own news, so anything left over is news the command should not
            // have told.
            QVERIFY2(news.take().empty(), "news of a command that did nothing, or more than it did");
            QVERIFY(state.dealDelay() == 0 || state.dealDelay() == 200 || state.dealDelay() == 400);
            // Between hands every deal has ended; during a hand exactly one deal is still open.
            if (state.phase() == TablePhase::BetweenHands)
                QCOMPARE(std::uint32_t(ended.size()), deals);
            else
                QCOMPARE(std::uint32_t(ended.size()) + 1, deals);
        }
        // These thresholds make sure the run really dealt and answered many hands, rather than
        // passing by refusing almost everything.
        QVERIFY(deals > 1000);
        if (check != QLatin1String("none"))
            QVERIFY(questionsAnswered > 100);
    }
};

QTEST_MAIN(TestTableState)
#include "test_table_state.moc"
