// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "dialogs/reset_balance_dialog.h"

#include "dialogs/fixed_dialog.h"
#include "platform/fitting_text.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "play/balance_entry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmResetBalance::frmResetBalance(SettingsStore& settings, QWidget* parent)
    : QDialog(parent)
    , store(settings)
    , Label1(new QLabel(tr("Enter your new balance:"), this))
    , txtCreds(new QLineEdit(this))
    , cmdOK(new QPushButton(tr("&OK"), this))
    , cmdCancel(new QPushButton(tr("&Cancel"), this))
{
    // The background colour is shared with every other dialog of this class, which is why the
    // class needs Q_OBJECT.
    makeFixedDialog(*this, tr("Reset Balance"), {190, 112}, QColor(192, 255, 255));
    placeControl(*Label1, "Label1", {23, 16, 129, 17});
    placeControl(*txtCreds, "txtCreds", {79, 40, 73, 19});
    placeControl(*cmdOK, "cmdOK", {120, 80, 57, 25});
    placeControl(*cmdCancel, "cmdCancel", {8, 80, 57, 25});

    cmdOK->setDefault(true);
    // Tab moves from the entry box to OK and then to Cancel. Focus starts in the box, so the
    // player can type at once.
    setTabOrder(txtCreds, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtCreds->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmResetBalance::onOkClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmResetBalance::onCancelClicked);
    keepTextsInBoxes(*this);
}

// Escape is swallowed; the close box still rejects the dialog through QDialog.
void frmResetBalance::keyPressEvent(QKeyEvent* event)
{
    // Escape is not a way out of this dialog: only Cancel and the close box are.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmResetBalance::onOkClicked()
{
    // The QByteArray stays alive for the whole function, so the string_view taken from it below
    // remains valid.
    const QByteArray text = txtCreds->text().toUtf8();
    const BalanceEntry entry = parseBalanceEntry(std::string_view(text.constData(), std::size_t(text.size())));
    switch (entry.verdict) {
    case BalanceEntryVerdict::NotANumber:
        showGameMessage(this, tr("Um... try entering a number!"));
        return;
    case BalanceEntryVerdict::Negative:
        showGameMessage(this, tr("     Think positive!     \r\n\r\nStart with a positive number!"));
        return;
    case BalanceEntryVerdict::Accepted:
    // A too-large entry is taken like an accepted one, with whatever balance the parse returned.
    case BalanceEntryVerdict::TooLarge:
        // The flag and the number are set before the store is written. The table then still has
        // the balance if the write is refused.
        m_reallyReset = true;
        confirmedBalance = entry.balance;
        handOver = store.write(storedKeys::resetApplication, storedKeys::resetSection,
                               storedKeys::resetBalance, QString::number(entry.balance));
        accept();
        return;
    }
}

void frmResetBalance::onCancelClicked()
{
    m_reallyReset = false;
    reject();
}
