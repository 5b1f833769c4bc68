// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "game/table_news.h"

#include <QDateTime>
#include <QMetaObject>

// The table tells whoever listens (the hand record's ledger, the coach) what happened, in its
// own terms. It never waits for an answer: what a listener does cannot stop a hand.

// Start-up runs inside the constructor, before anyone can connect: its news goes out when the
// event loop first runs, or just before any other news, whichever comes first.
void MainWindow::reportStartUp(bool isFallback)
{
    untoldStartUp = StartUpNews{state.credits(), isFallback, QDateTime::currentMSecsSinceEpoch()};
    QMetaObject::invokeMethod(this, &MainWindow::tellStartUp, Qt::QueuedConnection);
}

void MainWindow::tellStartUp()
{
    if (!untoldStartUp)
        return;
    const StartUpNews startUp = *untoldStartUp;
    untoldStartUp.reset();
    emit tableNews->startedUp(startUp.credits, startUp.isFallback, startUp.timeMs);
}

void MainWindow::reportHand(const SettledHand& hand)
{
    tellStartUp();
    emit tableNews->handSettled(hand);
}

void MainWindow::reportBalanceReset(const BalanceChange& change)
{
    tellStartUp();
    emit tableNews->balanceReset(change.before, change.after);
}

void MainWindow::reportCashOut()
{
    tellStartUp();
    emit tableNews->cashedOut(state.credits());
}
