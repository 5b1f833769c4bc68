// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "eval/classify.h"

#include <QDateTime>
#include <QMetaObject>

// The table tells whoever listens (the hand record) what moved its balance. It sends rows and
// never waits for an answer: what a listener does with a row cannot stop a hand.

// Start-up runs inside the constructor, before anyone can connect: its row goes out when the
// event loop first runs, or just before the first other row, whichever comes first.
void MainWindow::reportStartUp(RecordEvent event)
{
    RecordRow row;
    row.timeMs = QDateTime::currentMSecsSinceEpoch();
    row.event = event;
    row.balanceBefore = credits;
    row.balanceAfter = credits;
    recordedBalance = credits;
    unsentStartUpRow = row;
    QMetaObject::invokeMethod(this, &MainWindow::sendStartUpRow, Qt::QueuedConnection);
}

void MainWindow::sendStartUpRow()
{
    if (!unsentStartUpRow)
        return;
    const RecordRow row = *unsentStartUpRow;
    unsentStartUpRow.reset();
    emit tableEvent(row);
}

void MainWindow::reportBalanceEvent(RecordEvent event)
{
    RecordRow row;
    row.event = event;
    sendRow(row);
}

RecordRow MainWindow::handRow(const std::string& playerName, const std::string& dealerName) const
{
    RecordRow row;
    row.event = RecordEvent::Hand;
    row.anteBet = anteBet;
    row.pairPlusBet = pairPlusBet;
    row.playBet = playBet;
    for (std::size_t i = 0; i < row.playerCards.size(); ++i) {
        row.playerCards[i] = playerCards[i];
        row.dealerCards[i] = dealerCards[i];
    }
    row.playerHand = playerName;
    row.dealerHand = dealerName;
    row.dealerQualified = dealerQualifies(categoryFromName(dealerName).value_or(HandCategory::None));
    if (valueDecision) {
        if (const auto worth = valueDecision(playerCards, anteBet, pairPlusBet)) {
            row.playValue = worth->play;
            row.foldValue = worth->fold;
        }
    }
    return row;
}

void MainWindow::reportPlayedHand(const std::string& playerName, const std::string& dealerName,
                                  std::int16_t pairPlusReturned,
                                  const AnteAndPlaySettlement& antePlay)
{
    RecordRow row = handRow(playerName, dealerName);
    row.isPlayed = true;
    row.pairPlusReturned = pairPlusReturned;
    // The two line labels are written exactly when the Ante and Play lines return something.
    if (antePlay.labelsWritten) {
        row.anteReturned = antePlay.anteLabel;
        row.playReturned = antePlay.playLabel;
    }
    row.lastWin = lastWin;
    sendRow(row);
}

// A fold pays nothing and shows no names; the record names both hands all the same, so the
// history shows what was given up.
void MainWindow::reportFoldedHand()
{
    sendRow(handRow(std::string(categoryName(evaluateHand(deck, playerCards))),
                    std::string(categoryName(evaluateHand(deck, dealerCards)))));
}

void MainWindow::sendRow(RecordRow row)
{
    sendStartUpRow();
    row.timeMs = QDateTime::currentMSecsSinceEpoch();
    row.balanceBefore = recordedBalance;
    row.balanceAfter = credits;
    recordedBalance = credits;
    emit tableEvent(row);
}
