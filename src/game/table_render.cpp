// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "game/language_pictures.h"
#include "game/picture_box.h"
#include "game/rules_pay_table.h"
#include "game/table_accessibility.h"
#include "platform/data_folder.h"
#include "play/table_look.h"
#include "words/amount_text.h"
#include "words/hand_names.h"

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
    if (!rulesPayTable)
        rulesPayTable = new RulesPayTable(*this);
    rulesPayTable->showRules(feltRules);
}

void MainWindow::render()
{
    const TableLook look = lookOf(state);
    showRulesInForce();
    renderButtons(look.buttons);
    renderStakes(look);
    if (look.lastWin)
        ui.lblLastWin->setText(words::tableAmountText(*look.lastWin));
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
    ui.lblCredits->setText(words::tableAmountText(look.credits));
    if (look.anteBet)
        ui.lblAnteBet->setText(words::tableAmountText(*look.anteBet));
    if (look.pairPlusBet)
        ui.lblPairPlusBet->setText(words::tableAmountText(*look.pairPlusBet));
}

// More arrows, shorter pause; the two shorter captions keep their trailing blanks. Drawn
// only when the pause changes: renaming the button is news to a screen reader.
void MainWindow::renderSpeed(std::int16_t dealDelay)
{
    if (dealDelay == 0)
        ui.cmdSpeed->setText(tr("Speed >>>"));
    else if (dealDelay == 200)
        ui.cmdSpeed->setText(tr("Speed >>   "));
    else
        ui.cmdSpeed->setText(tr("Speed >    "));
    nameSpeedButton(*ui.cmdSpeed, dealDelay);
}

void MainWindow::renderHandStakes(const HandLook& hand)
{
    ui.lblBet->setText(words::tableAmountText(hand.bet));
    ui.lblPlayBet->setText(words::tableAmountText(hand.playBet));
}

void MainWindow::renderWins(const HandLook& hand)
{
    ui.lblPairPlusWin->setText(words::tableAmountText(hand.pairPlusWin));
    ui.lblAnteWin->setText(words::tableAmountText(hand.anteWin));
    ui.lblPlayWin->setText(words::tableAmountText(hand.playWin));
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
    showBanner(*ui.playerResults, hand.playerBanner, true);
    if (hand.dealerBanner != HandCategory::None)
        showBanner(*ui.dealerResults, hand.dealerBanner, hand.isDealerQualified);
}

// A banner that cannot be read leaves its box hidden: the hand is settled all the same. The
// pictures' files are named by the hands' English names, whatever the language.
void MainWindow::showBanner(QLabel& banner, HandCategory hand, bool isQualified)
{
    const std::string_view name = isQualified ? categoryName(hand) : std::string_view("Did Not Qualify");
    const QString path = picturePathInLanguage(gameDataFolder(QStringLiteral("Cards"))
                                               + QString::fromUtf8(name.data(), qsizetype(name.size()))
                                               + QStringLiteral(".gif"));
    if (!showPictureFile(banner, path))
        return;
    nameBanner(banner, words::dealerHandName(hand, isQualified));
    banner.resize(329, 57);
    banner.show();
}
