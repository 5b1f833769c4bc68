// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_accessibility.h"

#include "game/table_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// An empty name keeps the control's own text as its name: a read-out's number, so that a
// reader announces each new value.
void describe(QWidget* control, const char* name, const char* description)
{
    if (name[0] != '\0')
        control->setAccessibleName(QString::fromLatin1(name));
    control->setAccessibleDescription(QString::fromLatin1(description));
}
} // namespace

void nameTableControlsForScreenReaders(const TableControls& ui)
{
    describe(ui.cmdPairPlusUp, "Raise Pair Plus", "Add 5 to the Pair Plus stake");
    describe(ui.cmdPairPlusDown, "Lower Pair Plus", "Take 5 from the Pair Plus stake");
    describe(ui.cmdAnteUp, "Raise Ante", "Add 5 to the Ante stake");
    describe(ui.cmdAnteDown, "Lower Ante", "Take 5 from the Ante stake");
    describe(ui.lblPairPlusBet, "", "Pair Plus stake");
    describe(ui.lblAnteBet, "", "Ante stake");
    describe(ui.lblPlayBet, "", "Play stake");
    describe(ui.lblPairPlusWin, "", "Pair Plus return");
    describe(ui.lblAnteWin, "", "Ante return");
    describe(ui.lblPlayWin, "", "Play return");
    describe(ui.lblBet, "", "Total bet of the hand");
    describe(ui.lblLastWin, "", "Last win");
    describe(ui.lblCredits, "", "Balance");
    describe(ui.picPairPlusWin, "Pair Plus: WIN!", "The Pair Plus bet won");
    describe(ui.picAnteWin, "Ante: WIN!", "The Ante bet won");
    describe(ui.picAnteBonus, "Ante: BONUS!", "The Ante bet won with a bonus");
    describe(ui.picAnteDNQ, "Ante: Dealer Did Not Qualify", "The Ante is paid even money");
    describe(ui.picPlayWin, "Play: WIN!", "The Play bet won");
    describe(ui.picPlayBonus, "Play: BONUS!", "");
    describe(ui.picPlayDNQ, "Play: Dealer Did Not Qualify", "The Play stake is returned");
    // An editable list is announced by the level it shows; the description says what it is.
    describe(ui.cboPlaySounds, "", "Play sounds: how often the game plays its sounds");
    for (std::size_t i = 0; i < 3; ++i) {
        const QString place = QString::number(i + 1);
        ui.dealerHand[i]->setAccessibleDescription(QStringLiteral("Dealer's card ") + place);
        ui.playerHand[i]->setAccessibleDescription(QStringLiteral("Your card ") + place);
    }
}

void nameCardBox(QLabel& box, const QString& shownCard)
{
    box.setAccessibleName(shownCard.isEmpty() ? QStringLiteral("Face-down card") : shownCard);
}

void nameBanner(QLabel& banner, const QString& handName)
{
    const bool isDealer = banner.objectName() == QLatin1String("dealerResults");
    banner.setAccessibleName((isDealer ? QStringLiteral("Dealer: ") : QStringLiteral("Player: ")) + handName);
}
