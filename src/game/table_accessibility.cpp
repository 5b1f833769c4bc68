// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_accessibility.h"

#include "eval/hand_category.h"
#include "game/accessible_interfaces.h"
#include "game/table_controls.h"
#include "platform/read_out_name.h"
#include "words/rules_caption.h"
#include "play/rule_set.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace {
void describe(QWidget* control, const char* name, const char* description)
{
    control->setAccessibleName(QString::fromLatin1(name));
    control->setAccessibleDescription(QString::fromLatin1(description));
}

// A read-out keeps no fixed name: its interface reads "meaning: value" from the label's
// text at each query, and the label reports each new text itself.
void describeReadOut(QLabel* readOut, const char* meaning, const char* description)
{
    markReadOut(*readOut, QString::fromLatin1(meaning));
    readOut->setAccessibleDescription(QString::fromLatin1(description));
}

// "Straight Flush 40 to 1, ..." for the hands a table pays: the rows painted on the felt,
// taken from the rules that pay them, so the two cannot drift apart.
template <typename PaysPerUnit>
QStringList payRows(PaysPerUnit pays)
{
    QStringList rows;
    for (const HandCategory hand : categoriesBestFirst) {
        const int odds = pays(hand);
        if (odds > 0)
            rows << QString::fromUtf8(categoryName(hand)) + QStringLiteral(" %1 to 1").arg(odds);
    }
    return rows;
}
} // namespace

void nameTableControlsForScreenReaders(const TableControls& ui)
{
    describe(ui.cmdPairPlusUp, "Raise Pair Plus", "Add 5 to the Pair Plus stake");
    describe(ui.cmdPairPlusDown, "Lower Pair Plus", "Take 5 from the Pair Plus stake");
    describe(ui.cmdAnteUp, "Raise Ante", "Add 5 to the Ante stake");
    describe(ui.cmdAnteDown, "Lower Ante", "Take 5 from the Ante stake");
    markReadOut(*ui.lblPairPlusBet, pairPlusStakeMeaning());
    markReadOut(*ui.lblAnteBet, anteStakeMeaning());
    describeReadOut(ui.lblPlayBet, "Play stake", "");
    describeReadOut(ui.lblPairPlusWin, "Pair Plus win", "What the Pair Plus bet returned");
    describeReadOut(ui.lblAnteWin, "Ante win", "What the Ante bet returned");
    describeReadOut(ui.lblPlayWin, "Play win", "What the Play bet returned");
    describeReadOut(ui.lblBet, "Bet", "Total bet of the hand");
    describeReadOut(ui.lblLastWin, "Last win", "What the last hand returned");
    describeReadOut(ui.lblCredits, "Balance", "");
    describe(ui.picPairPlusWin, "Pair Plus: WIN!", "The Pair Plus bet won");
    describe(ui.picAnteWin, "Ante: WIN!", "The Ante bet won");
    describe(ui.picAnteBonus, "Ante: BONUS!", "The Ante bet won with a bonus");
    describe(ui.picAnteDNQ, "Ante: Dealer Did Not Qualify", "The Ante is paid even money");
    describe(ui.picPlayWin, "Play: WIN!", "The Play bet won");
    describe(ui.picPlayBonus, "Play: BONUS!", "");
    describe(ui.picPlayDNQ, "Play: Dealer Did Not Qualify", "The Play stake is returned");
    // The list's value is the level it shows; its text field is where a level is typed.
    giveListAFixedName(*ui.cboPlaySounds, QStringLiteral("Play sounds"));
    ui.cboPlaySounds->setAccessibleDescription(QStringLiteral("How often the game plays its sounds"));
    if (QLineEdit* field = ui.cboPlaySounds->lineEdit())
        describe(field, "Play sounds level", "Type or choose a level from 0 - Mute to 5 - Always!");
    ui.cmdSpeed->setAccessibleDescription(
        QStringLiteral("Each press shortens the pause; after no pause it starts again at 400 ms"));
    describe(ui.cmdTest3, "TEST", "Runs the hand evaluation self-test");
    for (std::size_t i = 0; i < 3; ++i) {
        const QString place = QString::number(i + 1);
        ui.dealerHand[i]->setAccessibleDescription(QStringLiteral("Dealer's card ") + place);
        ui.playerHand[i]->setAccessibleDescription(QStringLiteral("Your card ") + place);
    }
}

void describeFelt(QWidget& window, const RuleSet& rules)
{
    auto* felt = window.findChild<QLabel*>(QStringLiteral("tableBackground"));
    if (felt == nullptr)
        return;
    QStringList pairPlusRows = payRows([&rules](HandCategory hand) { return pairPlusPay(rules, hand, false); });
    if (rules.miniRoyal > 0)
        pairPlusRows.prepend(QStringLiteral("Mini-royal %1 to 1").arg(rules.miniRoyal));
    const QStringList bonusRows = payRows([&rules](HandCategory hand) { return anteBonusPay(rules, hand); });
    const QString whenPaid = rules.anteBonusPaid == AnteBonusRule::WheneverPlayed
        ? QStringLiteral(". Paid whenever the player plays.")
        : QStringLiteral(". Paid when player has a winning hand and the Dealer Qualifies with a"
                         " hand of Queen High or better.");
    const QString name = rulesCaption(rules);
    felt->setAccessibleName(QStringLiteral("Table felt: Pay Table and Ante Bet Bonus")
                            + (name.isEmpty() ? QString() : QStringLiteral(", ") + name));
    felt->setAccessibleDescription(QStringLiteral("Pay Table: ") + pairPlusRows.join(QStringLiteral(", "))
                                   + QStringLiteral(". Ante Bet Bonus: ") + bonusRows.join(QStringLiteral(", "))
                                   + whenPaid);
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

void nameSpeedButton(QPushButton& button, std::int16_t dealDelay)
{
    button.setAccessibleName(dealDelay <= 0
                                 ? QStringLiteral("Speed: no pause between cards")
                                 : QStringLiteral("Speed: pause %1 ms between cards").arg(dealDelay));
}

void announceOn(QWidget& control, const QString& message)
{
    control.setAccessibleDescription(message);
}
