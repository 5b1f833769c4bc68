// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "dialogs/about_dialog.h"
#include "dialogs/reset_balance_dialog.h"
#include "game/stored_values.h"
#include "game/unsaved_messages.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "sound/sound_manager.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// Deal and Max Bet start no hand below the credit limit: the player is sent to the Reset
// Balance dialog instead, and has to press Deal or Max Bet again afterwards.
void MainWindow::refuseBelowCreditLimit()
{
    showGameMessage(this, tr("Sorry... you've reached your credit limit!\r\n\r\nTime to hit the ATM!\r\n\r\n"
                             "Please add some funds to your balance."));
    resetBalance();
}

void MainWindow::onResetClicked()
{
    resetBalance();
}

// The new balance replaces the old one at once; it reaches the stored balance only with the
// next Cash Out.
void MainWindow::resetBalance()
{
    frmResetBalance dialog(settings, this);
    dialog.exec();
    if (dialog.m_reallyReset) {
        if (dialog.handOver.isSaved)
            takeHandedOverBalance();
        else
            takeNewBalance(dialog.confirmedBalance);
    }
    render();
    // A refused hand-over would read back as the default 0, a balance nobody typed: the
    // table took the player's number from the dialog and says what could not be saved.
    if (dialog.m_reallyReset && !dialog.handOver.isSaved)
        showGameMessage(this, resetNotSavedMessage(dialog.confirmedBalance, dialog.handOver));
}

void MainWindow::takeHandedOverBalance()
{
    const QString handedOver = settings.read(storedKeys::resetApplication, storedKeys::resetSection,
                                             storedKeys::resetBalance, QStringLiteral("0"));
    try {
        takeNewBalance(storedInt32(handedOver));
    } catch (const StoredValueError&) {
        // The dialog writes only whole numbers; if the store lost it, keep the balance.
    }
}

void MainWindow::takeNewBalance(std::int32_t balance)
{
    state.takeNewBalance(balance);
    requestSound(QStringLiteral("reset creds"));
}

// The only moment the balance and the sound level are stored: the goodbye sound plays to its
// end first, then the table closes and the program ends. A value the store refuses keeps the
// table open, so that the player can make room and cash out again.
void MainWindow::cashOut()
{
    runClickHandler(&MainWindow::onCashOutClicked);
}

void MainWindow::onCashOutClicked()
{
    if (!state.canCashOut())
        return;
    requestSound(QStringLiteral("quitting"));
    const SettingsWrite balance = settings.write(storedKeys::gameApplication, storedKeys::gameSection,
                                                 storedKeys::balance, QString::number(state.credits()));
    const SettingsWrite level =
        settings.write(storedKeys::gameApplication, storedKeys::gameSection, storedKeys::soundLevel,
                       QString::number(ui.cboPlaySounds->currentIndex()));
    if (!balance.isSaved || !level.isSaved) {
        showGameMessage(this, cashOutNotSavedMessage(balance, level));
        return;
    }
    state.cashOut();
    close();
}

void MainWindow::onAboutClicked()
{
    requestSound(QStringLiteral("about"));
    frmAbout about(this);
    about.exec();
}

// Closing the table, by Cash Out or by its close box, unloads the sound manager: a sound still
// playing on its worker stops. Nothing is stored on this way out.
void MainWindow::closeEvent(QCloseEvent* event)
{
    soundManager.reset();
    event->accept();
}
