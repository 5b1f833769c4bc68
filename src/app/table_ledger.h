// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"
#include "record/record_row.h"

#include <QObject>

#include <cstdint>
#include <memory>

struct SettledHand;
namespace odds {
class DecisionTable;
}

// Turns what the table tells of itself into hand-record rows. Rows chain: each row's
// balanceBefore is the previous row's balanceAfter, counted from the start-up row. A hand's
// row carries the expected net return of Play and of Fold at its stakes, from the odds
// tables; a hand whose values cannot be worked out is recorded without them.
class TableLedger : public QObject
{
    Q_OBJECT

public:
    explicit TableLedger(const Deck& deck = standardDeck(), QObject* parent = nullptr);
    ~TableLedger() override;

public slots:
    // timeMs: when start-up ended; its row is sent once someone listens.
    void onStartedUp(qint32 credits, bool isFallback, qint64 timeMs);
    void onHandSettled(const SettledHand& hand);
    void onBalanceReset(qint32 before, qint32 credits);
    void onCashedOut(qint32 credits);

signals:
    void rowMade(const RecordRow& row);

private:
    void send(RecordRow row, std::int32_t balanceAfter);
    void fillDecisionValues(RecordRow& row, const SettledHand& hand);

    const Deck& deck;
    std::int32_t recordedBalance = 0; // the balance after the last row sent
    std::unique_ptr<odds::DecisionTable> decisions; // built for the first hand
    bool isDecisionTableBroken = false;
};
