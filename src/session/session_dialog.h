// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "session/session_settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// The Session dialog: this run's figures at the top, read first, then the reality check, the
// loss limit and the window title's read-out. Every entry has an access key and a name for
// screen readers.
class SessionDialog : public QDialog
{
    Q_OBJECT

public:
    SessionDialog(const QString& figures, const SessionSettings& current, QWidget* parent = nullptr);

    SessionSettings settings() const;

private:
    QLabel* figures;
    QComboBox* realityCheck;
    QSpinBox* lossLimit;
    QCheckBox* inTitle;
};
