// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "soak_table.h"

#include <QComboBox>

#include <set>

namespace {
// Up and down buttons come in a fixed order: even indexes raise a stake, odd ones lower it, and
// the first two act on the ante while the last two act on Pair Plus. checkButtons depends on this
// order to pair each button with its stake and limit.
const char* const stepButtons[] = {"cmdAnteUp", "cmdAnteDown", "cmdPairPlusUp", "cmdPairPlusDown"};
// These are the picture labels whose visibility is compared with account.shown. A picture missing
// from this list is never checked.
const char* const shownPictures[] = {"dealerResults", "playerResults", "picPairPlusWin",
                                     "picAnteWin", "picAnteBonus", "picAnteDNQ",
                                     "picPlayWin", "picPlayBonus", "picPlayDNQ"};

// This is the caption the speed button must show for a given pause. A pause of 0 gets three
// arrows, 200 gets two, and any other value, such as 400, gets one.
QString speedCaption(std::int16_t dealDelay)
{
    if (dealDelay == 0)
        return QStringLiteral("Speed >>>");
    return dealDelay == 200 ? QStringLiteral("Speed >>   ") : QStringLiteral("Speed >    ");
}

// Builds the prefix of every failure message, for example "after Fold: ".
QString after(const char* action)
{
    return QStringLiteral("after ") + QLatin1String(action) + QStringLiteral(": ");
}
} // namespace

void SoakTable::checkTable(const char* action)
{
    // Only the first failure is kept, so once there is one the checks stop. Later steps then leave
    // the sound lists and the new record rows as they were.
    if (!figures.failure.isEmpty())
        return;
    checkLabels(action);
    checkButtons(action);
    checkFields(action);
    checkShown(action);
    checkSounds(action);
    checkCards(action);
    checkRecord(action);
}

void SoakTable::checkLabels(const char* action)
{
    // Only labels the account knows are compared, each against the window label with the same
    // object name.
    for (auto label = account.labels.cbegin(); label != account.labels.cend(); ++label) {
        const QString shown = text(qPrintable(label.key()));
        expect(shown == label.value(), after(action) + label.key() + QStringLiteral(" shows \"")
                                           + shown + QStringLiteral("\", not \"") + label.value()
                                           + u'"');
    }
}

// Between hands Deal, Max Bet and Cash Out are open and the stakes can be stepped within
// 0 to 100; while a hand waits only Play and Fold are. Reset, About, the speed button and
// the sound list are open in both.
void SoakTable::checkButtons(const char* action)
{
    const bool isBetween = !account.isHandDealt;
    const auto expectOpen = [&](const char* name, bool isOpenByRule) {
        expect(isOpen(name) == isOpenByRule, after(action) + QLatin1String(name)
                                                 + (isOpenByRule ? QStringLiteral(" is closed")
                                                                 : QStringLiteral(" is open")));
    };
    for (const char* name : {"cmdDeal", "cmdMaxBet", "cmdCashOut"})
        expectOpen(name, isBetween);
    for (const char* name : {"cmdPlay", "cmdFold"})
        expectOpen(name, !isBetween);
    for (const char* name : {"cmdReset", "cmdAbout", "cmdSpeed"})
        expectOpen(name, true);
    const std::int16_t stakes[] = {account.anteBet, account.anteBet, account.pairPlusBet,
                                   account.pairPlusBet};
    for (int i = 0; i < 4; ++i) {
        // Up buttons close at 100 and down buttons at 0. With an ante of 100, cmdAnteUp must be
        // closed while cmdAnteDown stays open. Between hands the stakes move in steps of 5, so
        // they land on these limits exactly.
        const std::int16_t limit = i % 2 == 0 ? 100 : 0;
        expectOpen(stepButtons[i], isBetween && stakes[i] != limit);
    }
    expect(window->findChild<QComboBox*>(QStringLiteral("cboPlaySounds"))->isEnabled(),
           after(action) + QStringLiteral("the sound list is closed"));
    const QString caption = window->findChild<QPushButton*>(QStringLiteral("cmdSpeed"))->text();
    expect(caption == speedCaption(account.dealDelay),
           after(action) + QStringLiteral("the speed button reads ") + caption);
}

// The table's own fields against the account, and so against every label.
void SoakTable::checkFields(const char* action)
{
    // Every field is widened to 64 bits, so the 16-bit stakes and the credits compare without
    // narrowing.
    const TableSnapshot table = window->snapshot();
    const auto expectField = [&](std::int64_t field, std::int64_t accounted, const char* name) {
        expect(field == accounted, after(action) + QLatin1String(name) + QStringLiteral(" is ")
                                       + QString::number(field) + QStringLiteral(", not ")
                                       + QString::number(accounted));
    };
    expectField(table.credits, account.credits, "credits");
    expectField(table.anteBet, account.anteBet, "anteBet");
    expectField(table.pairPlusBet, account.pairPlusBet, "pairPlusBet");
    expectField(table.dealDelay, account.dealDelay, "dealDelay");
    expectField(table.soundLevel, account.soundLevel, "soundLevel");
    // No hand has been dealt yet, so there are no cards to compare.
    if (account.cardsUp == CardsUp::None)
        return;
    expect(table.playerCards == account.playerCards && table.dealerCards == account.dealerCards,
           after(action) + QStringLiteral("the hands are not the ones the draws dealt"));
    // The set drops repeats and anything isDeckPosition rejects. A size of 6 therefore means six
    // distinct valid cards in slots 0 to 2.
    std::set<DeckPosition> distinct;
    for (std::size_t i = 0; i < 3; ++i) {
        for (const DeckPosition card : {table.playerCards[i], table.dealerCards[i]}) {
            if (isDeckPosition(card))
                distinct.insert(card);
        }
    }
    // Slot 3 of each HandSlots is never dealt and must stay noCard.
    expect(distinct.size() == 6 && table.playerCards[3] == noCard && table.dealerCards[3] == noCard,
           after(action) + QStringLiteral("the two hands are not six distinct cards"));
}

void SoakTable::checkShown(const char* action)
{
    for (const char* name : shownPictures) {
        const bool isShown = window->findChild<QLabel*>(QLatin1String(name))->isVisible();
        expect(isShown == account.shown.contains(QLatin1String(name)),
               after(action) + QLatin1String(name)
                   + (isShown ? QStringLiteral(" is shown") : QStringLiteral(" is hidden")));
    }
}

void SoakTable::checkSounds(const char* action)
{
    // Sounds are compared as ordered lists of names. Both lists are then cleared, so each step is
    // checked against only the sounds it requested.
    expect(soundLog->requests == account.sounds,
           after(action) + QStringLiteral("sounds requested: ") + soundLog->requests.join(u',')
               + QStringLiteral("; by the rules: ") + account.sounds.join(u','));
    soundLog->requests.clear();
    account.sounds.clear();
}

void SoakTable::checkCards(const char* action)
{
    const CardsUp up = account.cardsUp;
    if (up == CardsUp::None)
        return;
    // A face-down box must show the card back. The player's cards are up after a deal, the
    // dealer's after a fold, and both after Play.
    checkRow("playerHand", account.playerCards, up == CardsUp::Player || up == CardsUp::Both, action);
    checkRow("dealerHand", account.dealerCards, up == CardsUp::Dealer || up == CardsUp::Both, action);
}

void SoakTable::checkRow(const char* row, const HandSlots& cards, bool isFaceUp, const char* action)
{
    for (std::size_t i = 0; i < 3; ++i)
        checkBox(QLatin1String(row) + QString::number(i), isFaceUp ? cards[i] : noCard, action);
}

// A picture is compared in full the first time a box shows it, later by its cache key alone.
void SoakTable::checkBox(const QString& box, DeckPosition card, const char* action)
{
    const QPixmap shown = window->findChild<QLabel*>(box)->pixmap();
    // lastCompared maps a box to the cache key of the pixmap it showed and the card that pixmap
    // was confirmed to be.
    const auto known = lastCompared.constFind(box);
    // If the box still holds the same pixmap, the pixel comparison is skipped and only the
    // expected card must equal the remembered one.
    if (known != lastCompared.cend() && known->first == shown.cacheKey()) {
        expect(known->second == card, after(action) + box + QStringLiteral(" shows the wrong card"));
        return;
    }
    const bool isSame = shown.toImage() == (card == noCard ? back : faces[std::size_t(card)]);
    expect(isSame, after(action) + box + QStringLiteral(" shows the wrong picture"));
    // Only a matching picture is remembered, so a wrong one is compared in full again at the next
    // check.
    if (isSame)
        lastCompared.insert(box, {shown.cacheKey(), card});
}

void SoakTable::expect(bool isTrue, const QString& what)
{
    // figures.hands counts finished hands, so the failing hand is reported one higher. The first
    // hand is hand 1.
    if (isTrue || !figures.failure.isEmpty())
        return;
    figures.failure = QStringLiteral("seed %1, hand %2: %3")
                          .arg(QString::number(seed), QString::number(figures.hands + 1), what);
}
