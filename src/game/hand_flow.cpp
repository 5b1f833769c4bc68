// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "play/end_of_hand.h"
#include "play/table_look.h"
#include "words/amount_text.h"

#include <QLabel>
#include <QPushButton>

void MainWindow::chooseRules(const RuleSet& rules)
{
    state.chooseRules(rules);
    showRulesInForce();
}

// Each handler hands its command to the state first. A command the state refuses (a late
// click of an access key, after Enter has already moved the hand on) ends the handler there:
// nothing is shown, heard, reported or paid.

// A feature beside the table may ask before a hand is dealt; it is asked only when a hand
// could be dealt, and whatever goes wrong in it, the hand is dealt.
bool MainWindow::mayStartHand()
{
    if (!handCheck || state.phase() != TablePhase::BetweenHands)
        return true;
    try {
        return handCheck();
    } catch (...) {
        return true;
    }
}

void MainWindow::onDealClicked()
{
    if (!mayStartHand())
        return;
    const TableButtons before = buttonsOf(state);
    startHand(state.deal(draw), before);
}

// Max Bet is a deal, not only a setting: it takes 200 credits and deals at once, and the
// stakes stay at 100 for the hands that follow.
void MainWindow::onMaxBetClicked()
{
    if (!mayStartHand())
        return;
    const TableButtons before = buttonsOf(state);
    startHand(state.maxBet(draw), before);
}

// The cards are dealt already; they come on screen one by one. Until the last one has shown,
// the hand's buttons stay closed (Deal's stake buttons as they were, Max Bet's closed) and
// the win labels keep the last hand's amounts.
void MainWindow::startHand(const DealResult& dealt, const TableButtons& buttonsBefore)
{
    if (dealt.refusal == Refusal::CreditLimit)
        refuseBelowCreditLimit();
    if (!dealt.isDone())
        return;
    showCardBacks();
    const TableLook look = lookOf(state);
    TableButtons whileDealing;
    if (!dealt.isMaxBet) {
        whileDealing.isAnteUpOpen = buttonsBefore.isAnteUpOpen;
        whileDealing.isAnteDownOpen = buttonsBefore.isAnteDownOpen;
        whileDealing.isPairPlusUpOpen = buttonsBefore.isPairPlusUpOpen;
        whileDealing.isPairPlusDownOpen = buttonsBefore.isPairPlusDownOpen;
    }
    renderButtons(whileDealing);
    renderStakes(look);
    renderHandStakes(*look.hand);
    renderTags(*look.hand);
    renderBanners(*look.hand);
    // The cleared table is on screen before the first card is shown.
    repaint();
    showPlayerCards();
    render();
    announceDeal();
    // The button that started the hand is closed now; the keyboard goes on with the decision.
    ui.cmdPlay->setFocus();
}

// A decision held for a question waits with the keyboard on the other one: the question says
// which is better, and a second press of the same key is the player's answer, not a slip.
void MainWindow::onPlayClicked()
{
    const HandResult played = state.play();
    if (played.refusal == Refusal::Asked)
        ui.cmdFold->setFocus();
    if (!played.isDone())
        return;
    const SettledHand& hand = played.hand;
    // The Play stake is on the table while the dealer's cards come.
    ui.lblPlayBet->setText(words::tableAmountText(hand.playBet));
    ui.lblCredits->setText(words::tableAmountText(hand.creditsAfterStakes));
    ui.lblBet->setText(words::tableAmountText(hand.totalStake()));
    showDealerCards();
    render();
    requestEndOfHandSound(hand);
    announceShowdown(hand);
    // Play is closed now; the keyboard goes on with the next deal.
    ui.cmdDeal->setFocus();
}

// A fold shows the dealer's cards and pays nothing, whatever the two hands are.
void MainWindow::onFoldClicked()
{
    const HandResult folded = state.fold();
    if (folded.refusal == Refusal::Asked)
        ui.cmdPlay->setFocus();
    if (!folded.isDone())
        return;
    showCardBacks();
    showDealerCards();
    render();
    announceFold(folded.hand);
    ui.cmdDeal->setFocus();
    // The game has always asked for a fold sound now and then; no such sound exists.
    if (draw(51) > 30)
        requestSound(QStringLiteral("fold"));
}

void MainWindow::onAnteUpClicked()
{
    if (state.stepAnte(5).isDone())
        render();
}

void MainWindow::onAnteDownClicked()
{
    if (state.stepAnte(-5).isDone())
        render();
}

void MainWindow::onPairPlusUpClicked()
{
    if (state.stepPairPlus(5).isDone())
        render();
}

void MainWindow::onPairPlusDownClicked()
{
    if (state.stepPairPlus(-5).isDone())
        render();
}

void MainWindow::requestEndOfHandSound(const SettledHand& hand)
{
    const std::string category = endOfHandSound(hand.lastWin, hand.totalStake(), soundLevel, draw);
    if (!category.empty())
        requestSound(QString::fromStdString(category));
}
