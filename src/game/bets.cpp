// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The disabled buttons are what keep a stake within 0 to 100: there is no other bound.
void stepStake(std::int16_t& stake, int step, QLabel& label, QPushButton& up, QPushButton& down)
{
    stake = static_cast<std::int16_t>(stake + step);
    label.setText(QString::number(stake));
    if (step > 0) {
        if (stake == 100)
            up.setEnabled(false);
        down.setEnabled(true);
    } else {
        if (stake == 0)
            down.setEnabled(false);
        up.setEnabled(true);
    }
}
} // namespace

void MainWindow::onAnteUpClicked()
{
    stepStake(anteBet, 5, *ui.lblAnteBet, *ui.cmdAnteUp, *ui.cmdAnteDown);
}

void MainWindow::onAnteDownClicked()
{
    stepStake(anteBet, -5, *ui.lblAnteBet, *ui.cmdAnteUp, *ui.cmdAnteDown);
}

void MainWindow::onPairPlusUpClicked()
{
    stepStake(pairPlusBet, 5, *ui.lblPairPlusBet, *ui.cmdPairPlusUp, *ui.cmdPairPlusDown);
}

void MainWindow::onPairPlusDownClicked()
{
    stepStake(pairPlusBet, -5, *ui.lblPairPlusBet, *ui.cmdPairPlusUp, *ui.cmdPairPlusDown);
}

// Max Bet is a deal, not only a setting: it takes 200 credits and deals at once, and the
// stakes stay at 100 for the hands that follow.
void MainWindow::onMaxBetClicked()
{
    if (!creditLimitAllowsHand())
        return;
    anteBet = 100;
    pairPlusBet = 100;
    takeStakes(anteBet + pairPlusBet);
    ui.lblAnteBet->setText(QString::number(anteBet));
    ui.lblPairPlusBet->setText(QString::number(pairPlusBet));
    ui.lblPlayBet->setText(QStringLiteral("0"));
    ui.lblBet->setText(QString::number(anteBet + pairPlusBet));
    for (QPushButton* button : {ui.cmdPairPlusUp, ui.cmdPairPlusDown, ui.cmdAnteUp,
                                ui.cmdAnteDown, ui.cmdDeal})
        button->setEnabled(false);
    startHand();
}
