// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "app/table_ledger.h"

#include "odds/decision_values.h"
#include "play/hand_settlement.h"

#include <QDateTime>

#include <exception>
#include <string>

TableLedger::TableLedger(const Deck& deck, QObject* parent) : QObject(parent), deck(deck) {}

TableLedger::~TableLedger() = default;

void TableLedger::onStartedUp(qint32 credits, bool isFallback, qint64 timeMs)
{
    RecordRow row;
    row.event = isFallback ? RecordEvent::StartUpFallback : RecordEvent::StartUp;
    row.timeMs = timeMs;
    recordedBalance = credits;
    send(row, credits);
}

// A fold pays nothing and shows no names; the record names both hands all the same, so the
// history shows what was given up.
void TableLedger::onHandSettled(const SettledHand& hand)
{
    RecordRow row;
    row.event = RecordEvent::Hand;
    row.anteBet = hand.anteBet;
    row.pairPlusBet = hand.pairPlusBet;
    row.playBet = hand.playBet;
    for (std::size_t i = 0; i < row.playerCards.size(); ++i) {
        row.playerCards[i] = hand.playerCards[i];
        row.dealerCards[i] = hand.dealerCards[i];
    }
    row.playerHand = std::string(categoryName(hand.playerCategory));
    row.dealerHand = std::string(categoryName(hand.dealerCategory));
    row.dealerQualified = hand.dealerCategory != HandCategory::None && hand.isDealerQualified();
    fillDecisionValues(row, hand);
    row.isPlayed = hand.isPlayed;
    row.rules = hand.rules;
    row.coachQuestion = hand.warning;
    // A fold returns nothing, except the Pair Plus under rules that still pay it.
    row.pairPlusReturned = hand.pairPlusReturned;
    row.anteReturned = hand.anteReturned;
    row.playReturned = hand.playReturned;
    row.lastWin = hand.lastWin;
    send(row, hand.credits);
}

// The reset starts from the balance on the screen, which the stakes of a hand waiting for Play
// or Fold have already left: the hand's row, when it comes, carries the rest.
void TableLedger::onBalanceReset(qint32 before, qint32 credits)
{
    RecordRow row;
    row.event = RecordEvent::Reset;
    recordedBalance = before;
    send(row, credits);
}

void TableLedger::onCashedOut(qint32 credits)
{
    RecordRow row;
    row.event = RecordEvent::CashOut;
    send(row, credits);
}

void TableLedger::send(RecordRow row, std::int32_t balanceAfter)
{
    if (row.timeMs == 0)
        row.timeMs = QDateTime::currentMSecsSinceEpoch();
    row.balanceBefore = recordedBalance;
    row.balanceAfter = balanceAfter;
    recordedBalance = balanceAfter;
    emit rowMade(row);
}

// Whatever goes wrong in the odds tables, the row goes out without the two values.
void TableLedger::fillDecisionValues(RecordRow& row, const SettledHand& hand)
{
    if (isDecisionTableBroken)
        return;
    try {
        if (!decisions)
            decisions = std::make_unique<odds::DecisionTable>(deck);
        const odds::DecisionValues values = decisions->values(hand.rules, hand.playerCards, {hand.anteBet, hand.pairPlusBet});
        row.playValue = values.play();
        row.foldValue = values.fold();
    } catch (const std::exception&) {
        isDecisionTableBroken = true;
    }
}
