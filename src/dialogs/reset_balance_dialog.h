// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/settings_store.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks the player for a new balance. A confirmed balance is handed to the table through
// the settings store (the reset hand-over value) and m_reallyReset says that one was.
// When the store refuses the hand-over, the table takes the confirmed number from here.
class frmResetBalance : public QDialog
{
    Q_OBJECT

public:
    explicit frmResetBalance(SettingsStore& store, QWidget* parent = nullptr);

    // Read by the table once the dialog has closed.
    bool m_reallyReset = false;
    std::int32_t confirmedBalance = 0;
    SettingsWrite handOver; // what became of the hand-over write

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onOkClicked();
    void onCancelClicked();

private:
    SettingsStore& store;
    QLabel* Label1;
    QLineEdit* txtCreds;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};
