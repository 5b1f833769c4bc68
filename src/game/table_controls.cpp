// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

namespace {
template <typename Control>
void find(QWidget& window, Control*& handle, const QString& name)
{
    // Only direct children of the window are searched: a control placed inside another widget is
    // not found and throws.
    handle = window.findChild<Control*>(name, Qt::FindDirectChildrenOnly);
    if (handle == nullptr)
        throw std::logic_error("the table has no control " + name.toStdString());
}

void findRow(QWidget& window, std::array<QLabel*, 3>& boxes, const QString& stem)
{
    // The boxes are named stem plus 0 to 2: "dealerHand0", "dealerHand1", "dealerHand2".
    for (std::size_t i = 0; i < boxes.size(); ++i)
        find(window, boxes[i], stem + QString::number(i));
}
} // namespace

// The member's name is turned into the object name searched for, so each member must be spelled
// exactly as the control's object name.
#define FIND(control) find(window, controls.control, QStringLiteral(#control))

TableControls findTableControls(QWidget& window)
{
    // The first missing control throws std::logic_error, so a caller never receives a half-filled
    // set of handles.
    TableControls controls;
    findRow(window, controls.dealerHand, QStringLiteral("dealerHand"));
    findRow(window, controls.playerHand, QStringLiteral("playerHand"));
    FIND(dealerResults);
    FIND(playerResults);
    FIND(cmdPairPlusUp);
    FIND(cmdPairPlusDown);
    FIND(cmdAnteUp);
    FIND(cmdAnteDown);
    FIND(lblPairPlusBet);
    FIND(lblAnteBet);
    FIND(lblPlayBet);
    FIND(lblPairPlusWin);
    FIND(lblAnteWin);
    FIND(lblPlayWin);
    FIND(picPairPlusWin);
    FIND(picAnteWin);
    FIND(picAnteDNQ);
    FIND(picAnteBonus);
    FIND(picPlayWin);
    FIND(picPlayDNQ);
    FIND(picPlayBonus);
    FIND(lblBet);
    FIND(lblLastWin);
    FIND(lblCredits);
    FIND(cboPlaySounds);
    FIND(cmdMaxBet);
    FIND(cmdDeal);
    FIND(cmdFold);
    FIND(cmdPlay);
    FIND(cmdReset);
    FIND(cmdCashOut);
    FIND(cmdSpeed);
    FIND(cmdAbout);
    FIND(cmdTest3);
    FIND(cmdTest);
    return controls;
}

#undef FIND
