// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// Typed handles on the controls that buildTableControls made, found by their names.
struct TableControls
{
    std::array<QLabel*, 3> dealerHand{};
    std::array<QLabel*, 3> playerHand{};
    QLabel* dealerResults = nullptr;
    QLabel* playerResults = nullptr;

    QPushButton* cmdPairPlusUp = nullptr;
    QPushButton* cmdPairPlusDown = nullptr;
    QPushButton* cmdAnteUp = nullptr;
    QPushButton* cmdAnteDown = nullptr;
    QLabel* lblPairPlusBet = nullptr;
    QLabel* lblAnteBet = nullptr;
    QLabel* lblPlayBet = nullptr;
    QLabel* lblPairPlusWin = nullptr;
    QLabel* lblAnteWin = nullptr;
    QLabel* lblPlayWin = nullptr;
    QLabel* picPairPlusWin = nullptr;
    QLabel* picAnteWin = nullptr;
    QLabel* picAnteDNQ = nullptr;
    QLabel* picAnteBonus = nullptr;
    QLabel* picPlayWin = nullptr;
    QLabel* picPlayDNQ = nullptr;
    QLabel* picPlayBonus = nullptr;

    QLabel* lblBet = nullptr;
    QLabel* lblLastWin = nullptr;
    QLabel* lblCredits = nullptr;
    QComboBox* cboPlaySounds = nullptr;

    QPushButton* cmdMaxBet = nullptr;
    QPushButton* cmdDeal = nullptr;
    QPushButton* cmdFold = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdCashOut = nullptr;
    QPushButton* cmdSpeed = nullptr;
    QPushButton* cmdAbout = nullptr;
    QPushButton* cmdTest3 = nullptr;
    QPushButton* cmdTest = nullptr;
};

// Find every control by name; std::logic_error names a control that is missing.
TableControls findTableControls(QWidget& window);
