// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_accessibility.h"

#include "eval/hand_category.h"
#include "game/accessible_interfaces.h"
#include "game/table_controls.h"
#include "platform/read_out_name.h"
#include "game/rules_caption.h"
#include "play/rule_set.h"
#include "words/hand_names.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace {
// The names and descriptions below are marked for the translators under this context.
QString said(const char* text)
{
    // An empty source gives an empty string without a lookup, so the "" descriptions passed below
    // leave a control with no description.
    return *text ? QCoreApplication::translate("TableAccessibility", text) : QString();
}

void describe(QWidget* control, const char* name, const char* description)
{
    control->setAccessibleName(said(name));
    control->setAccessibleDescription(said(description));
}

// A read-out keeps no fixed name: its interface reads "meaning: value" from the label's
// text at each query, and the label reports each new text itself.
void describeReadOut(QLabel* readOut, const char* meaning, const char* description)
{
    markReadOut(*readOut, said(meaning));
    readOut->setAccessibleDescription(said(description));
}

// "Straight Flush 40 to 1, ..." for the hands a table pays: the rows painted on the felt,
// taken from the rules that pay them, so the two cannot drift apart.
template <typename PaysPerUnit>
QStringList payRows(PaysPerUnit pays)
{
    // Walks categoriesBestFirst, so the rows run from the best hand down; a hand paying 0 or less
    // gets no row, and a hand paying 40 gives "<hand name> 40 to 1".
    QStringList rows;
    for (const HandCategory hand : categoriesBestFirst) {
        const int odds = pays(hand);
        if (odds > 0)
            //: A row of a pay table: %1 names the hand, %2 is what it pays for each credit.
            rows << QCoreApplication::translate("TableAccessibility", "%1 %2 to 1").arg(words::handName(hand)).arg(odds);
    }
    return rows;
}
} // namespace

// Every handle in ui is used without a null check, so ui must come from findTableControls, which
// throws rather than return a missing control.
void nameTableControlsForScreenReaders(const TableControls& ui)
{
    describe(ui.cmdPairPlusUp, QT_TRANSLATE_NOOP("TableAccessibility", "Raise Pair Plus"),
             QT_TRANSLATE_NOOP("TableAccessibility", "Add 5 to the Pair Plus stake"));
    describe(ui.cmdPairPlusDown, QT_TRANSLATE_NOOP("TableAccessibility", "Lower Pair Plus"),
             QT_TRANSLATE_NOOP("TableAccessibility", "Take 5 from the Pair Plus stake"));
    describe(ui.cmdAnteUp, QT_TRANSLATE_NOOP("TableAccessibility", "Raise Ante"),
             QT_TRANSLATE_NOOP("TableAccessibility", "Add 5 to the Ante stake"));
    describe(ui.cmdAnteDown, QT_TRANSLATE_NOOP("TableAccessibility", "Lower Ante"),
             QT_TRANSLATE_NOOP("TableAccessibility", "Take 5 from the Ante stake"));
    // The two stake read-outs take their meanings from pairPlusStakeMeaning() and
    // anteStakeMeaning() and get no description here.
    markReadOut(*ui.lblPairPlusBet, pairPlusStakeMeaning());
    markReadOut(*ui.lblAnteBet, anteStakeMeaning());
    // The empty description gives this read-out none.
    describeReadOut(ui.lblPlayBet, QT_TRANSLATE_NOOP("TableAccessibility", "Play stake"), "");
    describeReadOut(ui.lblPairPlusWin, QT_TRANSLATE_NOOP("TableAccessibility", "Pair Plus win"),
                    QT_TRANSLATE_NOOP("TableAccessibility", "What the Pair Plus bet returned"));
    describeReadOut(ui.lblAnteWin, QT_TRANSLATE_NOOP("TableAccessibility", "Ante win"),
                    QT_TRANSLATE_NOOP("TableAccessibility", "What the Ante bet returned"));
    describeReadOut(ui.lblPlayWin, QT_TRANSLATE_NOOP("TableAccessibility", "Play win"),
                    QT_TRANSLATE_NOOP("TableAccessibility", "What the Play bet returned"));
    describeReadOut(ui.lblBet, QT_TRANSLATE_NOOP("TableAccessibility", "Bet"),
                    QT_TRANSLATE_NOOP("TableAccessibility", "Total bet of the hand"));
    describeReadOut(ui.lblLastWin, QT_TRANSLATE_NOOP("TableAccessibility", "Last win"),
                    QT_TRANSLATE_NOOP("TableAccessibility", "What the last hand returned"));
    // The balance read-out, like the Play stake, has a meaning but no description.
    describeReadOut(ui.lblCredits, QT_TRANSLATE_NOOP("TableAccessibility", "Balance"), "");
    describe(ui.picPairPlusWin, QT_TRANSLATE_NOOP("TableAccessibility", "Pair Plus: WIN!"),
             QT_TRANSLATE_NOOP("TableAccessibility", "The Pair Plus bet won"));
    describe(ui.picAnteWin, QT_TRANSLATE_NOOP("TableAccessibility", "Ante: WIN!"),
             QT_TRANSLATE_NOOP("TableAccessibility", "The Ante bet won"));
    describe(ui.picAnteBonus, QT_TRANSLATE_NOOP("TableAccessibility", "Ante: BONUS!"),
             QT_TRANSLATE_NOOP("TableAccessibility", "The Ante bet won with a bonus"));
    describe(ui.picAnteDNQ, QT_TRANSLATE_NOOP("TableAccessibility", "Ante: Dealer Did Not Qualify"),
             QT_TRANSLATE_NOOP("TableAccessibility", "The Ante is paid even money"));
    describe(ui.picPlayWin, QT_TRANSLATE_NOOP("TableAccessibility", "Play: WIN!"),
             QT_TRANSLATE_NOOP("TableAccessibility", "The Play bet won"));
    // The Play bonus tag gets a name but no description.
    describe(ui.picPlayBonus, QT_TRANSLATE_NOOP("TableAccessibility", "Play: BONUS!"), "");
    describe(ui.picPlayDNQ, QT_TRANSLATE_NOOP("TableAccessibility", "Play: Dealer Did Not Qualify"),
             QT_TRANSLATE_NOOP("TableAccessibility", "The Play stake is returned"));
    // The list's value is the level it shows; its text field is where a level is typed.
    giveListAFixedName(*ui.cboPlaySounds, said(QT_TRANSLATE_NOOP("TableAccessibility", "Play sounds")));
    ui.cboPlaySounds->setAccessibleDescription(
        said(QT_TRANSLATE_NOOP("TableAccessibility", "How often the game plays its sounds")));
    // lineEdit() gives a field only for an editable list; the field gets its own name and
    // description, apart from the list's.
    if (QLineEdit* field = ui.cboPlaySounds->lineEdit())
        describe(field, QT_TRANSLATE_NOOP("TableAccessibility", "Play sounds level"),
             QT_TRANSLATE_NOOP("TableAccessibility", "Type or choose a level from 0 - Mute to 5 - Always!"));
    // Only a description is set here; the button's name follows the pause through nameSpeedButton.
    ui.cmdSpeed->setAccessibleDescription(said(QT_TRANSLATE_NOOP(
        "TableAccessibility", "Each press shortens the pause; after no pause it starts again at 400 ms")));
    describe(ui.cmdTest3, QT_TRANSLATE_NOOP("TableAccessibility", "TEST"),
             QT_TRANSLATE_NOOP("TableAccessibility", "Runs the hand evaluation self-test"));
    // Three boxes in each row, numbered 1 to 3 for i from 0 to 2; this sets their descriptions,
    // while nameCardBox sets their names to the card shown.
    for (std::size_t i = 0; i < 3; ++i) {
        const QString place = QString::number(i + 1);
        ui.dealerHand[i]->setAccessibleDescription(said(QT_TRANSLATE_NOOP("TableAccessibility", "Dealer's card %1")).arg(place));
        ui.playerHand[i]->setAccessibleDescription(said(QT_TRANSLATE_NOOP("TableAccessibility", "Your card %1")).arg(place));
    }
}

void describeFelt(QWidget& window, const RuleSet& rules)
{
    // The felt is found by the object name that addBackground gives it; without it nothing is
    // described.
    auto* felt = window.findChild<QLabel*>(QStringLiteral("tableBackground"));
    if (felt == nullptr)
        return;
    // Pair Plus rows come from pairPlusPay with its last argument false, the same rule the payouts
    // use.
    QStringList pairPlusRows = payRows([&rules](HandCategory hand) { return pairPlusPay(rules, hand, false); });
    // The mini-royal row goes first only when the rules pay it: miniRoyal 50 gives "Mini-royal 50
    // to 1" ahead of the other rows.
    if (rules.miniRoyal > 0)
        pairPlusRows.prepend(said(QT_TRANSLATE_NOOP("TableAccessibility", "Mini-royal %1 to 1")).arg(rules.miniRoyal));
    const QStringList bonusRows = payRows([&rules](HandCategory hand) { return anteBonusPay(rules, hand); });
    // Any rule other than WheneverPlayed gets the text that requires a winning hand and a
    // qualifying dealer.
    const QString whenPaid = rules.anteBonusPaid == AnteBonusRule::WheneverPlayed
        ? said(QT_TRANSLATE_NOOP("TableAccessibility", "Paid whenever the player plays."))
        : said(QT_TRANSLATE_NOOP("TableAccessibility", "Paid when player has a winning hand and the Dealer "
                                                       "Qualifies with a hand of Queen High or better."));
    const QString name = rulesCaption(rules);
    const QString feltName = said(QT_TRANSLATE_NOOP("TableAccessibility", "Table felt: Pay Table and Ante Bet Bonus"));
    // An empty caption leaves the felt's fixed name alone; otherwise the name is "felt name,
    // caption".
    felt->setAccessibleName(name.isEmpty() ? feltName : said(QT_TRANSLATE_NOOP("TableAccessibility", "%1, %2")).arg(feltName, name));
    // The rows of each table are joined with ", " and the rule for when the bonus is paid comes
    // last.
    felt->setAccessibleDescription(
        said(QT_TRANSLATE_NOOP("TableAccessibility", "Pay Table: %1. Ante Bet Bonus: %2. %3"))
            .arg(pairPlusRows.join(QStringLiteral(", ")), bonusRows.join(QStringLiteral(", ")), whenPaid));
}

void nameCardBox(QLabel& box, const QString& shownCard)
{
    // An empty card text means the box shows a card back.
    box.setAccessibleName(shownCard.isEmpty() ? said(QT_TRANSLATE_NOOP("TableAccessibility", "Face-down card")) : shownCard);
}

void nameBanner(QLabel& banner, const QString& handName)
{
    // Only the box named "dealerResults" reads as the dealer's; every other banner reads as the
    // player's.
    const bool isDealer = banner.objectName() == QLatin1String("dealerResults");
    banner.setAccessibleName((isDealer ? said(QT_TRANSLATE_NOOP("TableAccessibility", "Dealer: %1"))
                                       : said(QT_TRANSLATE_NOOP("TableAccessibility", "Player: %1")))
                                 .arg(handName));
}

void nameSpeedButton(QPushButton& button, std::int16_t dealDelay)
{
    // A pause of 0 or less reads as no pause; 200 reads "Speed: pause 200 ms between cards".
    button.setAccessibleName(dealDelay <= 0
                                 ? said(QT_TRANSLATE_NOOP("TableAccessibility", "Speed: no pause between cards"))
                                 : said(QT_TRANSLATE_NOOP("TableAccessibility", "Speed: pause %1 ms between cards"))
                                       .arg(dealDelay));
}

void announceOn(QWidget& control, const QString& message)
{
    // The message replaces the control's description, so each message drops the one before it.
    control.setAccessibleDescription(message);
}
