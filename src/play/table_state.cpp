// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/table_state.h"

#include "play/balance.h"

namespace {
constexpr std::int16_t maxStake = 100;
constexpr std::int16_t firstStake = 5;

TableListener& nobody()
{
    static TableListener deaf;
    return deaf;
}
} // namespace

TableState::TableState(const Deck& deck) : deck_(&deck), listener(&nobody()) {}

void TableState::tellTo(TableListener* newListener)
{
    listener = newListener ? newListener : &nobody();
}

void TableState::takeStoredBalance(std::int32_t balance)
{
    credits_ = balance;
}

void TableState::setFirstStakes()
{
    anteBet_ = firstStake;
    pairPlusBet_ = firstStake;
    areStakesSet_ = true;
}

void TableState::openForHands()
{
    phase_ = TablePhase::BetweenHands;
    listener->startedUp(credits_, false);
}

void TableState::fallBack(bool canDeal)
{
    credits_ = 1000;
    phase_ = canDeal ? TablePhase::BetweenHands : TablePhase::Closed;
    areStakesSet_ = areStakesSet_ || canDeal;
    listener->startedUp(credits_, true);
}

DealResult TableState::deal(const DrawFunction& draw)
{
    return startHand(draw, false);
}

DealResult TableState::maxBet(const DrawFunction& draw)
{
    return startHand(draw, true);
}

// The credit limit is tested before anything changes: below it the stakes stay as they
// were, even for Max Bet.
DealResult TableState::startHand(const DrawFunction& draw, bool isMaxBet)
{
    DealResult result;
    result.isMaxBet = isMaxBet;
    if (phase_ != TablePhase::BetweenHands) {
        result.refusal = Refusal::WrongPhase;
        return result;
    }
    if (!isWithinCreditLimit(credits_)) {
        result.refusal = Refusal::CreditLimit;
        return result;
    }
    if (isMaxBet) {
        anteBet_ = maxStake;
        pairPlusBet_ = maxStake;
    }
    result.stakes = anteBet_ + pairPlusBet_;
    credits_ = addToBalance(credits_, -result.stakes);
    handRules_ = chosenRules_;
    resetHands(playerCards_, dealerCards_, drawnCards_);
    dealCards(playerCards_, dealerCards_, drawnCards_, draw);
    ++dealNumber_;
    phase_ = TablePhase::AwaitingDecision;
    listener->handStarting();
    listener->decisionOpened(playerCards_, anteBet_, pairPlusBet_, handRules_);
    return result;
}

void TableState::chooseRules(const RuleSet& rules)
{
    chosenRules_ = rules;
    listener->rulesChosen(rules);
}

void TableState::checkDecisionsWith(DecisionCheck check)
{
    decisionCheck = std::move(check);
}

// The first press of Play or Fold is asked about; the press that follows a question answers it.
bool TableState::holdsForQuestion(bool isPlayed)
{
    if (heldDecision_ || !decisionCheck)
        return false;
    bool isHeld = false;
    try {
        isHeld = decisionCheck(isPlayed);
    } catch (...) {
        // A check that fails never stops a hand.
        isHeld = false;
    }
    if (isHeld)
        heldDecision_ = isPlayed;
    return isHeld;
}

HandResult TableState::play()
{
    if (phase_ != TablePhase::AwaitingDecision)
        return {Refusal::WrongPhase, {}};
    if (holdsForQuestion(true))
        return {Refusal::Asked, {}};
    listener->decisionMade(true);
    // The Play stake (the Ante again) leaves the balance, then the hand's whole return comes
    // back: both live in the settled hand, not in the table, so between hands they are gone.
    SettledHand hand = playedHand(handRules_, *deck_, playerCards_, dealerCards_, anteBet_, pairPlusBet_);
    credits_ = addToBalance(credits_, -hand.playBet);
    hand.creditsAfterStakes = credits_;
    credits_ = addToBalance(credits_, hand.lastWin);
    return endHand(hand);
}

HandResult TableState::fold()
{
    if (phase_ != TablePhase::AwaitingDecision)
        return {Refusal::WrongPhase, {}};
    if (holdsForQuestion(false))
        return {Refusal::Asked, {}};
    listener->decisionMade(false);
    SettledHand hand = foldedHand(handRules_, *deck_, playerCards_, dealerCards_, anteBet_, pairPlusBet_);
    hand.creditsAfterStakes = credits_;
    // A fold returns nothing, unless the rules pay the Pair Plus on the player's cards alone.
    credits_ = addToBalance(credits_, hand.lastWin);
    return endHand(hand);
}

HandResult TableState::endHand(SettledHand hand)
{
    hand.dealNumber = dealNumber_;
    hand.credits = credits_;
    if (heldDecision_)
        hand.warning = *heldDecision_ == hand.isPlayed ? DecisionWarning::Kept : DecisionWarning::Changed;
    heldDecision_.reset();
    phase_ = TablePhase::BetweenHands;
    lastHand_ = hand;
    listener->handSettled(hand);
    return {Refusal::None, hand};
}

StakeResult TableState::stepAnte(int step)
{
    return stepStake(anteBet_, step);
}

StakeResult TableState::stepPairPlus(int step)
{
    return stepStake(pairPlusBet_, step);
}

StakeResult TableState::stepStake(std::int16_t& stake, int step)
{
    if (phase_ != TablePhase::BetweenHands)
        return {Refusal::WrongPhase, stake};
    const int stepped = stake + (step > 0 ? firstStake : -firstStake);
    if (stepped < 0 || stepped > maxStake)
        return {Refusal::StakeLimit, stake};
    stake = static_cast<std::int16_t>(stepped);
    return {Refusal::None, stake};
}

BalanceChange TableState::takeNewBalance(std::int32_t balance)
{
    const BalanceChange change{credits_, balance};
    credits_ = balance;
    listener->balanceReset(change.before, change.after);
    return change;
}

std::int16_t TableState::stepSpeed()
{
    dealDelay_ = static_cast<std::int16_t>(dealDelay_ - 200);
    if (dealDelay_ < 0)
        dealDelay_ = 400;
    return dealDelay_;
}

void TableState::cashOut()
{
    if (!canCashOut())
        return;
    phase_ = TablePhase::CashedOut;
    listener->cashedOut(credits_);
}
