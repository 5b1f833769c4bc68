// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "eval/classify.h"
#include "game/picture_box.h"
#include "game/table_accessibility.h"
#include "platform/data_folder.h"
#include "play/balance.h"
#include "play/end_of_hand.h"
#include "play/payouts.h"
#include "sound/sound_manager.h"

#include <QLabel>

// Settles a dealt hand in a fixed order: the dealer's cards are turned, each side's banner is
// shown, Pair Plus and then Ante and Play are paid into lastWin, lastWin goes into the credits,
// and only then are the sound, the announcement, the report and the end of the hand done. Both
// payouts add to lastWin as it stands on entry rather than setting it.
void MainWindow::settleHand()
{
    showDealerCards();
    // The category's name drives both the banner and the payouts below; an empty name shows no
    // player banner.
    const std::string playerName(categoryName(evaluateHand(deck, playerCards)));
    if (!playerName.empty())
        showBanner(*ui.playerResults, playerName);
    // The dealer's category is kept as well as its name, since the banner text comes from
    // dealerBannerName(dealerHand) while the check and the payouts use the plain name.
    const HandCategory dealerHand = evaluateHand(deck, dealerCards);
    const std::string dealerName(categoryName(dealerHand));
    if (!dealerName.empty())
        showBanner(*ui.dealerResults, dealerBannerName(dealerHand));

    const std::int16_t pairPlusReturned = payPairPlus(playerName);
    const AnteAndPlaySettlement antePlay = payAnteAndPlay(playerName, dealerName);
    // Written after both payouts, so it shows their sum.
    ui.lblLastWin->setText(QString::number(lastWin));
    // The balance changes once per hand, by the whole of lastWin.
    credits = addToBalance(credits, lastWin);
    ui.lblCredits->setText(QString::number(credits));
    requestEndOfHandSound();
    announceShowdown(playerName, dealerName, anteBet + playBet + pairPlusBet);
    reportPlayedHand(playerName, dealerName, pairPlusReturned, antePlay);
    endHand();
}

// Banners are read from their files at each showdown. A banner that cannot be read leaves
// its box hidden: the hand is settled all the same.
void MainWindow::showBanner(QLabel& banner, const std::string& name)
{
    // The banner file is the name with ".gif" in the Cards folder: a name "X" reads "X.gif".
    const QString path = gameDataFolder(QStringLiteral("Cards")) + QString::fromStdString(name)
        + QStringLiteral(".gif");
    if (!showPictureFile(banner, path))
        return;
    nameBanner(banner, QString::fromStdString(name));
    // The box gets a size of 329 by 57, whatever the picture's own size.
    banner.resize(329, 57);
    banner.show();
}

std::int16_t MainWindow::payPairPlus(const std::string& playerName)
{
    // A name that gives no category settles Pair Plus as HandCategory::None.
    const PairPlusSettlement pairPlus =
        settlePairPlus(categoryFromName(playerName).value_or(HandCategory::None), pairPlusBet);
    if (pairPlus.isWon) {
        ui.picPairPlusWin->show();
        ui.lblPairPlusWin->setText(QString::number(pairPlus.returned));
    }
    lastWin = static_cast<std::int16_t>(lastWin + pairPlus.returned);
    return pairPlus.returned;
}

AnteAndPlaySettlement MainWindow::payAnteAndPlay(const std::string& playerName,
                                                const std::string& dealerName)
{
    const AnteAndPlaySettlement antePlay = settleAnteAndPlay(
        deck, playerCards, categoryFromName(playerName).value_or(HandCategory::None), dealerCards,
        categoryFromName(dealerName).value_or(HandCategory::None), anteBet);
    // Both "did not qualify" tags follow the same flag.
    ui.picAnteDNQ->setVisible(antePlay.showDidNotQualify);
    ui.picPlayDNQ->setVisible(antePlay.showDidNotQualify);
    ui.picAnteBonus->setVisible(antePlay.showAnteBonus);
    ui.picAnteWin->setVisible(antePlay.showAnteWin);
    ui.picPlayWin->setVisible(antePlay.showPlayWin);
    // When the settlement writes no labels, the Ante and Play win labels keep their earlier text.
    if (antePlay.labelsWritten) {
        ui.lblAnteWin->setText(QString::number(antePlay.anteLabel));
        ui.lblPlayWin->setText(QString::number(antePlay.playLabel));
    }
    lastWin = static_cast<std::int16_t>(lastWin + antePlay.returned);
    return antePlay;
}

void MainWindow::requestEndOfHandSound()
{
    const auto totalStake = static_cast<std::int16_t>(anteBet + playBet + pairPlusBet);
    const std::string category = endOfHandSound(lastWin, totalStake, soundLevel, draw);
    // An empty category means no sound is requested for this hand.
    if (!category.empty())
        requestSound(QString::fromStdString(category));
}
