// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "eval/classify.h"
#include "play/hand_settlement.h"
#include "play/payouts.h"
#include "record/record_row.h"
#include "support/all_hands.h"
#include "support/card_notation.h"

#include <string>
#include <vector>

// Hand-record rows for scripted sessions, settled by the game's own rules, so that every
// amount and balance is what the table would have written.
class RecordScript
{
public:
    // Starts at balance 1000 and the given time in milliseconds; each row after the first is
    // stamped 15 seconds later than the one before.
    explicit RecordScript(std::int32_t balance = 1000, std::int64_t startMs = 1'797'000'000'000)
        : balance(balance), timeMs(startMs)
    {
    }

    RecordScript& startUp(std::int32_t storedBalance)
    {
        return event(RecordEvent::StartUp, storedBalance);
    }

    RecordScript& reset(std::int32_t newBalance)
    {
        return event(RecordEvent::Reset, newBalance);
    }

    // Writes the current balance as the new one, so a cash-out row has the same balance before and
    // after.
    RecordScript& cashOut()
    {
        return event(RecordEvent::CashOut, balance);
    }

    // "Play" or "Fold" with the player's and the dealer's cards, "As Kd 10c".
    RecordScript& hand(int ante, int pairPlus, const std::string& player, const std::string& dealer, bool isPlayed)
    {
        RecordRow row = next(RecordEvent::Hand);
        row.anteBet = static_cast<std::int16_t>(ante);
        row.pairPlusBet = static_cast<std::int16_t>(pairPlus);
        // The play bet always equals the ante on a played hand and is 0 on a fold.
        row.playBet = static_cast<std::int16_t>(isPlayed ? ante : 0);
        const HandSlots playerCards = notation::hand(player);
        const HandSlots dealerCards = notation::hand(dealer);
        for (std::size_t i = 0; i < 3; ++i) {
            row.playerCards[i] = playerCards[i];
            row.dealerCards[i] = dealerCards[i];
        }
        row.isPlayed = isPlayed;
        // Both categories come from the standard deck, the same one the settlement below is given,
        // so the names and qualification match the amounts.
        const HandCategory playerHand = evaluateHand(standardDeck(), playerCards);
        const HandCategory dealerHand = evaluateHand(standardDeck(), dealerCards);
        row.playerHand = categoryName(playerHand);
        row.dealerHand = categoryName(dealerHand);
        row.dealerQualified = dealerQualifies(dealerHand);
        row.rules = rules;
        // Settles under the rules set by the last under(), or a default RuleSet if none was set.
        const SettledHand settled = isPlayed
            ? playedHand(rules, standardDeck(), playerCards, dealerCards, row.anteBet, row.pairPlusBet)
            : foldedHand(rules, standardDeck(), playerCards, dealerCards, row.anteBet, row.pairPlusBet);
        row.pairPlusReturned = settled.pairPlusReturned;
        row.anteReturned = settled.anteReturned;
        row.playReturned = settled.playReturned;
        row.lastWin = settled.lastWin;
        // Takes back every stake and adds the win, e.g. ante 10, pair plus 5, played (play 10),
        // lastWin 40: 1000 + 40 − 10 − 5 − 10 = 1015.
        balance += row.lastWin - row.anteBet - row.pairPlusBet - row.playBet;
        row.balanceAfter = balance;
        rows.push_back(row);
        return *this;
    }

    // The rules of the hands that follow (This table until set).
    RecordScript& under(const RuleSet& newRules)
    {
        // Affects only hands added after this call; rows already written keep their rules.
        rules = newRules;
        return *this;
    }

    RecordScript& play(int ante, int pairPlus, const std::string& player, const std::string& dealer)
    {
        return hand(ante, pairPlus, player, dealer, true);
    }

    RecordScript& fold(int ante, int pairPlus, const std::string& player, const std::string& dealer)
    {
        return hand(ante, pairPlus, player, dealer, false);
    }

    std::vector<RecordRow> rows;

private:
    RecordRow next(RecordEvent kind)
    {
        RecordRow row;
        // Ids count every row, events and hands alike, from 1, as a new record file numbers them.
        row.id = static_cast<std::int64_t>(rows.size()) + 1;
        row.timeMs = timeMs;
        timeMs += 15'000;
        row.event = kind;
        // Taken before the event or hand changes the balance, so each row's balanceBefore equals
        // the previous row's balanceAfter.
        row.balanceBefore = balance;
        return row;
    }

    RecordScript& event(RecordEvent kind, std::int32_t newBalance)
    {
        RecordRow row = next(kind);
        // Sets the balance outright rather than adding to it, so a reset or start-up may jump to
        // any value.
        balance = newBalance;
        row.balanceAfter = newBalance;
        rows.push_back(row);
        return *this;
    }

    std::int32_t balance;
    std::int64_t timeMs;
    RuleSet rules;
};
