// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "play/hand_settlement.h"
#include "play/table_listener.h"
#include "play/rule_set.h"

#include <cstdint>
#include <functional>
#include <optional>

// Where the table stands. Closed: start-up has not made what a deal needs (or has not run);
// Between hands: the stakes can be set and a hand dealt; Awaiting decision: a hand is dealt
// and only Play or Fold ends it; Cashed out: the balance is stored and the run is over.
enum class TablePhase { Closed, BetweenHands, AwaitingDecision, CashedOut };

// Why a command did nothing.
enum class Refusal {
    None,
    WrongPhase,  // the table is not where the command belongs (a late click, a closed table)
    CreditLimit, // the balance is below the credit limit: no hand starts
    StakeLimit,  // a stake is already at 0 or 100
    Asked,       // the decision waits for the answer to a question about it
};

// Asked when Play or Fold is pressed and no question is open yet: true holds the decision
// for a question (the coach that asks before a mistake) and the hand waits.
using DecisionCheck = std::function<bool(bool isPlayed)>;

struct DealResult
{
    Refusal refusal = Refusal::None;
    bool isMaxBet = false;
    std::int32_t stakes = 0; // Ante plus Pair Plus, taken from the balance
    bool isDone() const { return refusal == Refusal::None; }
};

struct HandResult
{
    Refusal refusal = Refusal::None;
    SettledHand hand;
    bool isDone() const { return refusal == Refusal::None; }
};

struct StakeResult
{
    Refusal refusal = Refusal::None;
    std::int16_t stake = 0; // the stake after the step
    bool isDone() const { return refusal == Refusal::None; }
};

struct BalanceChange
{
    std::int32_t before = 0;
    std::int32_t after = 0;
};

// The state of the game table and the only way to change it. Every command checks the
// phase first: a command the phase does not allow changes nothing and says so, so a click
// that arrives after the hand has moved on (an access key's delayed click) finds nothing to do.
// Plain data: the window draws from it and the tests drive it without a window. What each
// command did is told to the listener, whoever drives the table.
class TableState
{
public:
    explicit TableState(const Deck& deck = standardDeck());

    // Tells the table's news to listener from now on (none: nullptr). The listener outlives
    // the state or is taken away first.
    void tellTo(TableListener* newListener);

    // Start-up, in its order: the stored balance, the first stakes, then the table opens.
    void takeStoredBalance(std::int32_t balance);
    void setFirstStakes();
    void openForHands();
    // A start-up that failed: 1000 credits; hands can be dealt only when the deck and the
    // pictures were made (canDeal), from whatever stakes start-up had reached.
    void fallBack(bool canDeal);

    // Deal: the Ante and Pair Plus stakes are taken and six cards dealt with draw.
    DealResult deal(const DrawFunction& draw);
    // Max Bet: both stakes to 100, taken, and dealt at once; they stay at 100 afterwards.
    DealResult maxBet(const DrawFunction& draw);
    // Play: the Play stake (the Ante again) is taken and the hand settled at the showdown.
    HandResult play();
    // Fold: the hand ends; nothing is paid but a Pair Plus the rules settle on a fold.
    HandResult fold();
    // Play and Fold ask check first (none: nothing is asked). A decision it holds is refused
    // as Asked and changes nothing; the next Play or Fold answers the question and ends the
    // hand, and the settled hand tells whether the decision was kept or changed. A check that
    // fails lets the decision go on.
    void checkDecisionsWith(DecisionCheck check);
    // The decision a question is open about, while the hand waits for its answer.
    const std::optional<bool>& heldDecision() const { return heldDecision_; }

    // The rules for the hands to come: they take effect at the next deal, never in the
    // middle of a hand. Allowed at any time.
    void chooseRules(const RuleSet& rules);
    const RuleSet& chosenRules() const { return chosenRules_; }
    // The rules of the hand on the table while it waits for Play or Fold, the chosen ones
    // otherwise.
    const RuleSet& rulesInForce() const
    {
        return phase_ == TablePhase::AwaitingDecision ? handRules_ : chosenRules_;
    }

    StakeResult stepAnte(int step);     // +5 or -5, between hands, within 0 to 100
    StakeResult stepPairPlus(int step);
    // Reset Balance: allowed in every phase, also while a hand waits. Replaces, never adds.
    BalanceChange takeNewBalance(std::int32_t balance);
    // The dealing pause cycles 200, 0, 400 ms; allowed at any time.
    std::int16_t stepSpeed();
    // Cash Out ends the run; never in the middle of a hand, and once only. The table asks
    // first, stores the balance, and ends the run only when the store took it.
    bool canCashOut() const
    {
        return phase_ == TablePhase::Closed || phase_ == TablePhase::BetweenHands;
    }
    void cashOut();

    TablePhase phase() const { return phase_; }
    const Deck& deck() const { return *deck_; }
    std::int32_t credits() const { return credits_; }
    std::int16_t anteBet() const { return anteBet_; }
    std::int16_t pairPlusBet() const { return pairPlusBet_; }
    std::int16_t dealDelay() const { return dealDelay_; }
    const HandSlots& playerCards() const { return playerCards_; }
    const HandSlots& dealerCards() const { return dealerCards_; }
    const DrawnSlots& drawnCards() const { return drawnCards_; }
    std::uint32_t dealNumber() const { return dealNumber_; }
    bool areStakesSet() const { return areStakesSet_; }
    // The last hand that ended, or none before the first.
    const std::optional<SettledHand>& lastHand() const { return lastHand_; }

private:
    DealResult startHand(const DrawFunction& draw, bool isMaxBet);
    StakeResult stepStake(std::int16_t& stake, int step);
    HandResult endHand(SettledHand hand);
    bool holdsForQuestion(bool isPlayed);

    const Deck* deck_;
    TablePhase phase_ = TablePhase::Closed;
    std::int32_t credits_ = 0;
    std::int16_t anteBet_ = 0;
    std::int16_t pairPlusBet_ = 0;
    std::int16_t dealDelay_ = 0;
    HandSlots playerCards_ = makeHand(noCard, noCard, noCard);
    HandSlots dealerCards_ = makeHand(noCard, noCard, noCard);
    DrawnSlots drawnCards_{noCard, noCard, noCard, noCard, noCard, noCard, noCard};
    std::uint32_t dealNumber_ = 0;
    bool areStakesSet_ = false; // start-up reached the stakes, or a fallback can deal
    std::optional<SettledHand> lastHand_;
    TableListener* listener; // never null: a listener that hears nothing stands in for none
    RuleSet chosenRules_;
    RuleSet handRules_; // those chosen when the hand on the table was dealt
    DecisionCheck decisionCheck;
    std::optional<bool> heldDecision_; // a question is open about this decision (isPlayed)
};
