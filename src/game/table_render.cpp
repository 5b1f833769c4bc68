// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "game/picture_box.h"
#include "game/rules_pay_table.h"
#include "game/table_accessibility.h"
#include "game/table_layout.h"
#include "platform/data_folder.h"
#include "play/table_look.h"

#include <QLabel>
#include <QPushButton>

// The one place that draws the state: which buttons are open, every read-out, the tags and
// the banners. Drawing a state twice changes nothing on screen. A part the look leaves
// empty is not touched: before the first hand the layout's captions stay.
// The felt changes only when the rules in force do: between hands those chosen for the next
// deal, during a hand those it was dealt under.
void MainWindow::showRulesInForce()
{
    if (state.rulesInForce() == feltRules)
        return;
    feltRules = state.rulesInForce();
    describeFelt(*this, feltRules);
    if (!rulesPayTable) {
        rulesPayTable = new RulesPayTable(*this);
        rulesPayTable->setScale(scale);
    }
    rulesPayTable->showRules(feltRules);
}

void MainWindow::render()
{
    const TableLook look = lookOf(state);
    showRulesInForce();
    renderButtons(look.buttons);
    renderStakes(look);
    if (look.lastWin)
        ui.lblLastWin->setText(QString::number(*look.lastWin));
    if (!look.hand)
        return;
    renderHandStakes(*look.hand);
    renderWins(*look.hand);
    renderTags(*look.hand);
    renderBanners(*look.hand);
}

void MainWindow::renderButtons(const TableButtons& buttons)
{
    ui.cmdDeal->setEnabled(buttons.isDealOpen);
    ui.cmdMaxBet->setEnabled(buttons.isMaxBetOpen);
    ui.cmdCashOut->setEnabled(buttons.isCashOutOpen);
    ui.cmdPlay->setEnabled(buttons.isPlayOpen);
    ui.cmdFold->setEnabled(buttons.isFoldOpen);
    ui.cmdPairPlusUp->setEnabled(buttons.isPairPlusUpOpen);
    ui.cmdPairPlusDown->setEnabled(buttons.isPairPlusDownOpen);
    ui.cmdAnteUp->setEnabled(buttons.isAnteUpOpen);
    ui.cmdAnteDown->setEnabled(buttons.isAnteDownOpen);
}

void MainWindow::renderStakes(const TableLook& look)
{
    ui.lblCredits->setText(QString::number(look.credits));
    if (look.anteBet)
        ui.lblAnteBet->setText(QString::number(*look.anteBet));
    if (look.pairPlusBet)
        ui.lblPairPlusBet->setText(QString::number(*look.pairPlusBet));
}

// More arrows, shorter pause; the two shorter captions keep their trailing blanks. Drawn
// only when the pause changes: renaming the button is news to a screen reader.
void MainWindow::renderSpeed(std::int16_t dealDelay)
{
    if (dealDelay == 0)
        ui.cmdSpeed->setText(QStringLiteral("Speed >>>"));
    else if (dealDelay == 200)
        ui.cmdSpeed->setText(QStringLiteral("Speed >>   "));
    else
        ui.cmdSpeed->setText(QStringLiteral("Speed >    "));
    nameSpeedButton(*ui.cmdSpeed, dealDelay);
}

void MainWindow::renderHandStakes(const HandLook& hand)
{
    ui.lblBet->setText(QString::number(hand.bet));
    ui.lblPlayBet->setText(QString::number(hand.playBet));
}

void MainWindow::renderWins(const HandLook& hand)
{
    ui.lblPairPlusWin->setText(QString::number(hand.pairPlusWin));
    ui.lblAnteWin->setText(QString::number(hand.anteWin));
    ui.lblPlayWin->setText(QString::number(hand.playWin));
}

void MainWindow::renderTags(const HandLook& hand)
{
    ui.picPairPlusWin->setVisible(hand.isPairPlusWinShown);
    ui.picAnteWin->setVisible(hand.isAnteWinShown);
    ui.picPlayWin->setVisible(hand.isPlayWinShown);
    ui.picAnteDNQ->setVisible(hand.isDidNotQualifyShown);
    ui.picPlayDNQ->setVisible(hand.isDidNotQualifyShown);
    ui.picAnteBonus->setVisible(hand.isAnteBonusShown);
}

// Banners are read from their files once a showdown, when they first show.
void MainWindow::renderBanners(const HandLook& hand)
{
    if (hand.playerBanner == HandCategory::None) {
        ui.dealerResults->hide();
        ui.playerResults->hide();
        bannersShownFor = 0;
        return;
    }
    if (bannersShownFor == state.dealNumber())
        return;
    bannersShownFor = state.dealNumber();
    showBanner(*ui.playerResults, std::string(categoryName(hand.playerBanner)));
    if (hand.dealerBanner != HandCategory::None)
        showBanner(*ui.dealerResults, hand.isDealerQualified ? std::string(categoryName(hand.dealerBanner))
                                                             : std::string("Did Not Qualify"));
}

// A banner that cannot be read leaves its box hidden: the hand is settled all the same.
void MainWindow::showBanner(QLabel& banner, const std::string& name)
{
    const QString path = gameDataFolder(QStringLiteral("Cards")) + QString::fromStdString(name)
        + QStringLiteral(".gif");
    if (!showPictureFile(banner, path, scale.zoom))
        return;
    nameBanner(banner, QString::fromStdString(name));
    banner.resize(scale.size({shownBannerWidth, shownBannerHeight}));
    banner.show();
}
