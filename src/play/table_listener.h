// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "play/hand_settlement.h"
#include "play/rule_set.h"

#include <cstdint>

// What the table tells of itself as its commands happen, in its own terms: to the window's
// news for the features beside it, to a test or a soak run. The table only tells; nothing a
// listener does can change or stop a hand. Each call does nothing unless a listener wants it.
class TableListener
{
public:
    virtual ~TableListener() = default;

    // Start-up has ended with this balance (isFallback: it failed and gave 1000 credits).
    virtual void startedUp(std::int32_t /*credits*/, bool /*isFallback*/) {}
    // A new hand is about to be dealt: the stakes are taken and the cards drawn.
    virtual void handStarting() {}
    // Play and Fold are open for these cards (deck positions) and stakes, under these rules.
    virtual void decisionOpened(const HandSlots& /*playerCards*/, std::int16_t /*anteBet*/,
                                std::int16_t /*pairPlusBet*/, const RuleSet& /*rules*/) {}
    // The player chose, before the hand is settled.
    virtual void decisionMade(bool /*isPlayed*/) {}
    // A hand ended, played or folded, with every amount and the balance after it.
    virtual void handSettled(const SettledHand& /*hand*/) {}
    // Reset Balance replaced the balance, also while a hand waits. before is the balance the
    // stakes of a waiting hand have already left.
    virtual void balanceReset(std::int32_t /*before*/, std::int32_t /*credits*/) {}
    // The rules for the hands to come were chosen; a hand on the table keeps its own.
    virtual void rulesChosen(const RuleSet& /*rules*/) {}
    // Cash Out stored the balance; the run is over.
    virtual void cashedOut(std::int32_t /*credits*/) {}
};
