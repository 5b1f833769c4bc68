// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "soak_table.h"

#include "play/balance.h"
#include "support/modal.h"

#include <QLineEdit>
#include <QMessageBox>

namespace {
template <typename Control>
Control* control(QWidget* dialog, const char* name)
{
    return dialog->findChild<Control*>(QLatin1String(name));
}

// Closes a message box with its OK button and keeps its text.
std::function<void(QWidget*)> closeMessage(std::shared_ptr<QString> text)
{
    return [text](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        if (message == nullptr) {
            box->close();
            return;
        }
        *text = message->text();
        message->button(QMessageBox::Ok)->click();
    };
}
} // namespace

// The Reset Balance button, answered by a player who types a balance, cancels, or types
// something the dialog refuses first.
void SoakTable::resetBalance(Entry entry)
{
    bool isOpened = false;
    whenModalOpens([this, entry](QWidget* dialog) { answerDialog(dialog, entry); }, &isOpened);
    click("cmdReset");
    expect(isOpened, QStringLiteral("the Reset Balance dialog did not open"));
    ++figures.resets;
    checkTable("Reset Balance");
}

// Below the credit limit Deal and Max Bet show their message, then the Reset Balance dialog,
// and deal nothing; the stakes stay as they were.
void SoakTable::creditStop(bool isMaxBet)
{
    const Entry entry = chance(0.5) ? Entry::Cancel : Entry::NewBalance;
    auto message = std::make_shared<QString>();
    auto isDialogOpened = std::make_shared<bool>(false);
    bool isMessageOpened = false;
    whenModalOpens(
        [this, message, isDialogOpened, entry](QWidget* box) {
            whenModalOpens([this, entry](QWidget* dialog) { answerDialog(dialog, entry); },
                           isDialogOpened.get());
            closeMessage(message)(box);
        },
        &isMessageOpened);
    draws.clear();
    click(isMaxBet ? "cmdMaxBet" : "cmdDeal");
    expect(isMessageOpened && message->contains(QStringLiteral("reached your credit limit")),
           QStringLiteral("below the credit limit the message was: ") + *message);
    expect(*isDialogOpened, QStringLiteral("the credit limit did not open Reset Balance"));
    expect(draws.list().empty(), QStringLiteral("a hand was dealt below the credit limit"));
    ++figures.creditStops;
    ++figures.resets;
    isInDebtRun = account.credits < creditLimit;
    checkTable(isMaxBet ? "Max Bet below the credit limit" : "Deal below the credit limit");
}

SoakTable::Entry SoakTable::chooseEntry()
{
    const int choice = uniform(0, 9);
    if (choice < 6)
        return Entry::NewBalance;
    if (choice < 8)
        return Entry::Cancel;
    return choice == 8 ? Entry::NotANumber : Entry::Negative;
}

void SoakTable::answerDialog(QWidget* dialog, Entry entry)
{
    auto* txtCreds = control<QLineEdit>(dialog, "txtCreds");
    auto* cmdCancel = control<QPushButton>(dialog, "cmdCancel");
    expect(txtCreds != nullptr && cmdCancel != nullptr,
           QStringLiteral("the modal window is not the Reset Balance dialog"));
    if (txtCreds == nullptr || cmdCancel == nullptr) {
        dialog->close();
        return;
    }
    if (entry == Entry::NotANumber || entry == Entry::Negative) {
        refuseEntry(dialog, entry);
        entry = chance(0.5) ? Entry::Cancel : Entry::NewBalance;
    }
    if (entry == Entry::NewBalance)
        return enterNewBalance(dialog);
    QTest::keyClicks(txtCreds, QString::number(uniform(0, 9999)));
    QTest::mouseClick(cmdCancel, Qt::LeftButton);
}

// An entry the dialog answers with a message; the dialog stays open.
void SoakTable::refuseEntry(QWidget* dialog, Entry entry)
{
    auto* txtCreds = control<QLineEdit>(dialog, "txtCreds");
    const bool isNotANumber = entry == Entry::NotANumber;
    QTest::keyClicks(txtCreds, isNotANumber ? QStringLiteral("lots")
                                            : QStringLiteral("-") + QString::number(uniform(1, 500)));
    auto message = std::make_shared<QString>();
    bool isMessageOpened = false;
    whenModalOpens(closeMessage(message), &isMessageOpened);
    QTest::mouseClick(control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    const QString expected = isNotANumber ? QStringLiteral("try entering a number")
                                          : QStringLiteral("Think positive");
    expect(isMessageOpened && message->contains(expected),
           QStringLiteral("a refused entry gave the message: ") + *message);
    expect(dialog->isVisible(), QStringLiteral("the dialog closed on a refused entry"));
    txtCreds->clear();
    ++figures.refusedEntries;
}

// Mostly a plain number; now and then one with a half, one beyond 32 bits, or one so close to
// the 32-bit limit that a win would carry the balance past it.
void SoakTable::enterNewBalance(QWidget* dialog)
{
    const int kind = isInDebtRun ? 0 : uniform(0, 99);
    const int whole = uniform(0, isInDebtRun ? 1000 : 50000);
    QString entry = QString::number(whole);
    std::int64_t balance = whole;
    if (kind == 97) {
        entry = QStringLiteral("3000000000");
        balance = 10000;
    } else if (kind == 98) {
        entry = QStringLiteral("2147483000");
        balance = 2147483000;
    } else if (kind == 99) {
        entry = QStringLiteral(" ") + entry + QStringLiteral(".5 ");
        balance = whole % 2 == 0 ? whole : whole + 1;
    }
    QTest::keyClicks(control<QLineEdit>(dialog, "txtCreds"), entry);
    QTest::mouseClick(control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    account.credits = balance;
    showCredits();
    account.sounds << QStringLiteral("reset creds");
    ++figures.newBalances;
    // The table stores the row once the dialog has closed: the next check looks for it.
    isResetRowDue = true;
}
