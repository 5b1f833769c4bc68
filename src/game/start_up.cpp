// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "game/stored_values.h"
#include "platform/data_folder.h"
#include "platform/settings_store.h"
#include "sound/sound_manager.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

namespace {
const QStringList soundLevelNames = {
    QStringLiteral("0 - Mute"), QStringLiteral("1 - Little"), QStringLiteral("2 - A Bit"),
    QStringLiteral("3 - Some"), QStringLiteral("4 - More"),   QStringLiteral("5 - Always!"),
};
} // namespace

// One guard covers the whole start-up: whatever fails, the player gets 1000 credits and
// the steps after the failing one do not run. Nothing is reported.
void MainWindow::startUp()
{
    try {
        runStartUpSteps();
        state.openForHands();
        render();
    } catch (const std::exception&) {
        state.fallBack(isTableReady);
        offerOnlyWhatStartUpMade();
    }
}

// The order of these steps is the game's: a failure leaves everything after it undone.
void MainWindow::runStartUpSteps()
{
    makeSoundDeckAndPictures();
    readStoredValues();
    setTableForTheFirstHand();
}

void MainWindow::makeSoundDeckAndPictures()
{
    soundManager = makeSoundManager();
    isDeckBuilt = true; // the shared deck, built once for the whole game
    const QString cardsFolder = gameDataFolder(QStringLiteral("Cards"));
    cardBackFile = cardsFolder + QStringLiteral("back.gif");
    cardBack = loadPictureOrFail(cardBackFile, devicePixelRatio());
    showCardBacks();
    cardManager = std::make_unique<cCardManager>();
    cardManager->init(state.deck(), cardsFolder, devicePixelRatio());
    isTableReady = true;
}

void MainWindow::readStoredValues()
{
    state.takeStoredBalance(startingBalance(settings.read(storedKeys::gameApplication, storedKeys::gameSection,
                                                          storedKeys::balance, QStringLiteral("0"))));
    ui.lblCredits->setText(QString::number(state.credits()));
    ui.dealerResults->hide();
    ui.playerResults->hide();
    fillSoundList();
    readSoundLevel();
    soundManager->setPlayStatus(soundLevel > 0);
    soundManager->pumpTheJam(QStringLiteral("startup"));
}

void MainWindow::setTableForTheFirstHand()
{
    // Play and Fold close, and the stakes of 5 show, when the open table is drawn.
    state.setFirstStakes();
    for (QLabel* picture : {ui.picPairPlusWin, ui.picAnteWin, ui.picPlayWin, ui.picAnteDNQ,
                            ui.picPlayDNQ, ui.picAnteBonus})
        picture->hide();
    // From 0 as built, two presses leave the pause at 200 ms.
    onSpeedClicked();
    onSpeedClicked();
}

// Filling the list selects nothing: its text stays as built until a level is selected.
void MainWindow::fillSoundList()
{
    QComboBox& list = *ui.cboPlaySounds;
    const QString text = list.currentText();
    list.addItems(soundLevelNames);
    list.setCurrentIndex(-1);
    list.setEditText(text);
}

// The stored level selects an item of the list; an index the list does not have fails.
void MainWindow::readSoundLevel()
{
    const std::int16_t stored = storedInt16(settings.read(
        storedKeys::gameApplication, storedKeys::gameSection, storedKeys::soundLevel,
        QStringLiteral("1")));
    if (stored < -1 || stored >= ui.cboPlaySounds->count())
        throw StoredValueError("no sound level " + std::to_string(stored));
    ui.cboPlaySounds->setCurrentIndex(stored);
    soundLevel = static_cast<std::int16_t>(ui.cboPlaySounds->currentIndex());
}

// A failed start-up never reaches the stakes (they stay 0) and may lack the sound manager,
// the deck or the pictures. When the deck and every picture were made, only a stored value
// was unreadable: the table deals as usual, from stakes of 0, rather than leave the player
// stuck. Without them no hand can be dealt. Play and Fold wait for a dealt hand either way;
// Reset Balance, Cash Out, About, the speed button and the sound list need none of this.
void MainWindow::offerOnlyWhatStartUpMade()
{
    render();
    ui.cmdTest3->setEnabled(isDeckBuilt);
}
