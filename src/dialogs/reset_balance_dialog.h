// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class SettingsStore;

// Asks the player for a new balance. A confirmed balance is handed to the table through
// the settings store (the reset hand-over value) and m_reallyReset says that one was.
class frmResetBalance : public QDialog
{
    Q_OBJECT

public:
    explicit frmResetBalance(SettingsStore& store, QWidget* parent = nullptr);

    // Read by the table once the dialog has closed.
    bool m_reallyReset = false;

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
