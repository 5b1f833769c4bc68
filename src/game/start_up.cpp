// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "art/picture_loader.h"
#include "game/start_up_notice.h"
#include "game/stored_values.h"
#include "platform/message_box.h"
#include "platform/data_folder.h"
#include "platform/settings_store.h"
#include "sound/sound_manager.h"
#include "words/amount_text.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <future>

namespace {
// The levels in the list's order, "0 - Mute" to "5 - Always!"; the list's index is the stored
// level. Only the word is the language's: the narrow list has no room to spare.
constexpr const char* soundLevelNames[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Mute"), QT_TRANSLATE_NOOP("MainWindow", "Little"),
    QT_TRANSLATE_NOOP("MainWindow", "A Bit"), QT_TRANSLATE_NOOP("MainWindow", "Some"),
    QT_TRANSLATE_NOOP("MainWindow", "More"),  QT_TRANSLATE_NOOP("MainWindow", "Always!"),
};

// The text stored under key, converted; text that does not convert throws, naming the key.
template <typename Convert>
auto converted(const QString& key, const QString& text, Convert convert)
{
    try {
        return convert(text);
    } catch (const StoredValueError&) {
        throw UnusableStoredValue(key, text);
    }
}
} // namespace

// One guard covers the whole start-up: whatever fails, the player gets 1000 credits and
// the steps after the failing one do not run. A stored value that could not be used is told
// once, when the table is on the screen: it cost the player the stored balance.
void MainWindow::startUp()
{
    try {
        runStartUpSteps();
        state.openForHands();
        render();
    } catch (const UnusableStoredValue& value) {
        const std::optional<std::int32_t> storedBalance =
            value.key == storedKeys::balance ? std::nullopt : std::optional(state.credits());
        fallBack();
        const QString message =
            unusableValueMessage(settings.location(storedKeys::gameApplication), value, storedBalance);
        QTimer::singleShot(0, this, [this, message] { showGameMessage(this, message); });
    } catch (const std::exception&) {
        fallBack();
    }
}

void MainWindow::fallBack()
{
    state.fallBack(isTableReady);
    offerOnlyWhatStartUpMade();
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
    // The back and the faces are read on worker threads while the sound manager starts.
    const QString cardsFolder = gameDataFolder(QStringLiteral("Cards"));
    cardBackFile = cardsFolder + QStringLiteral("back.gif");
    const qreal zoom = scale.zoom;
    std::future<QImage> back = std::async(std::launch::async, readPictureForScreen, cardBackFile,
                                          devicePixelRatio(), zoom);
    FaceFiles faces(state.deck(), cardsFolder, devicePixelRatio(), zoom);
    soundManager = makeSoundManager();
    isDeckBuilt = true; // the shared deck, built once for the whole game
    cardBack = pictureOrFail(back.get(), cardBackFile);
    showCardBacks();
    cardManager = std::make_unique<cCardManager>();
    cardManager->init(faces);
    isTableReady = true;
}

void MainWindow::readStoredValues()
{
    state.takeStoredBalance(
        converted(storedKeys::balance, readStored(storedKeys::balance, QStringLiteral("0")), startingBalance));
    ui.lblCredits->setText(words::tableAmountText(state.credits()));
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

// The text stored under one of the table's keys.
QString MainWindow::readStored(const QString& key, const QString& fallback) const
{
    return settings.read(storedKeys::gameApplication, storedKeys::gameSection, key, fallback);
}

// Filling the list selects nothing: its text stays as built until a level is selected.
void MainWindow::fillSoundList()
{
    QComboBox& list = *ui.cboPlaySounds;
    const QString text = list.currentText();
    for (const char* level : soundLevelNames)
        list.addItem(QStringLiteral("%1 - %2").arg(list.count()).arg(tr(level)));
    list.setCurrentIndex(-1);
    list.setEditText(text);
}

// The stored level selects an item of the list; an index the list does not have fails.
void MainWindow::readSoundLevel()
{
    const QString text = readStored(storedKeys::soundLevel, QStringLiteral("1"));
    const std::int16_t stored = converted(storedKeys::soundLevel, text, storedInt16);
    if (stored < -1 || stored >= ui.cboPlaySounds->count())
        throw UnusableStoredValue(storedKeys::soundLevel, text);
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
