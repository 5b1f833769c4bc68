// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "play/balance.h"

#include <QLabel>
#include <QPushButton>

// Stakes leave the balance as they are placed; the settlement adds back the hand's return.
void MainWindow::takeStakes(std::int32_t stakes)
{
    credits = addToBalance(credits, -stakes);
    ui.lblCredits->setText(QString::number(credits));
}

void MainWindow::onDealClicked()
{
    if (!creditLimitAllowsHand())
        return;
    const std::int32_t stakes = anteBet + pairPlusBet;
    takeStakes(stakes);
    ui.lblBet->setText(QString::number(stakes));
    ui.lblPlayBet->setText(QStringLiteral("0"));
    ui.cmdDeal->setEnabled(false);
    startHand();
}

void MainWindow::startHand()
{
    emit handStarting();
    resetHands(playerCards, dealerCards, drawnCards);
    showCardBacks();
    prepareTable();
    // The cleared table is on screen before the first card is shown.
    repaint();
    dealCards(playerCards, dealerCards, drawnCards, draw);
    showPlayerCards();
    ui.cmdPlay->setEnabled(true);
    ui.cmdFold->setEnabled(true);
    for (QLabel* label : {ui.lblPairPlusWin, ui.lblAnteWin, ui.lblPlayWin})
        label->setText(QStringLiteral("0"));
    for (QPushButton* button :
         {ui.cmdPairPlusUp, ui.cmdPairPlusDown, ui.cmdAnteUp, ui.cmdAnteDown})
        button->setEnabled(false);
    announceDeal();
    // The button that started the hand is closed now; the keyboard goes on with the decision.
    ui.cmdPlay->setFocus();
    emit decisionOpened(playerCards, anteBet, pairPlusBet);
}

void MainWindow::prepareTable()
{
    ui.cmdCashOut->setEnabled(false);
    ui.cmdMaxBet->setEnabled(false);
    for (QLabel* shown : {ui.dealerResults, ui.playerResults, ui.picPairPlusWin, ui.picAnteWin,
                          ui.picPlayWin, ui.picAnteDNQ, ui.picPlayDNQ, ui.picAnteBonus})
        shown->hide();
}

void MainWindow::onPlayClicked()
{
    emit decisionMade(true);
    playBet = anteBet;
    ui.lblPlayBet->setText(QString::number(playBet));
    takeStakes(playBet);
    ui.lblBet->setText(QString::number(pairPlusBet + anteBet + playBet));
    settleHand();
}

// A fold shows the dealer's cards and pays nothing, whatever the two hands are.
void MainWindow::onFoldClicked()
{
    emit decisionMade(false);
    showCardBacks();
    showDealerCards();
    ui.cmdCashOut->setEnabled(true);
    ui.cmdPlay->setEnabled(false);
    ui.cmdFold->setEnabled(false);
    ui.cmdMaxBet->setEnabled(true);
    ui.cmdDeal->setEnabled(true);
    lastWin = 0;
    ui.lblLastWin->setText(QString::number(lastWin));
    reportFoldedHand();
    updateBetButtons();
    announceFold(anteBet + pairPlusBet);
    ui.cmdDeal->setFocus();
    // The game has always asked for a fold sound now and then; no such sound exists.
    if (draw(51) > 30)
        requestSound(QStringLiteral("fold"));
}

void MainWindow::endHand()
{
    playBet = 0;
    lastWin = 0;
    ui.cmdMaxBet->setEnabled(true);
    ui.cmdCashOut->setEnabled(true);
    ui.cmdDeal->setEnabled(true);
    ui.cmdPlay->setEnabled(false);
    ui.cmdFold->setEnabled(false);
    updateBetButtons();
    // Play is closed now; the keyboard goes on with the next deal.
    ui.cmdDeal->setFocus();
}

void MainWindow::updateBetButtons()
{
    ui.cmdPairPlusUp->setEnabled(pairPlusBet != 100);
    ui.cmdPairPlusDown->setEnabled(pairPlusBet != 0);
    ui.cmdAnteUp->setEnabled(anteBet != 100);
    ui.cmdAnteDown->setEnabled(anteBet != 0);
}
