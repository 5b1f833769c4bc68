// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "practice/practice_window.h"

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// The table's "Practice…" entry (Ctrl+P): it builds the Practice window on first use and
// afterwards shows or raises it. It adds its action to the table and nothing else: the
// table's controls, stakes and balance are never touched.
class PracticeEntry : public QObject
{
    Q_OBJECT

public:
    PracticeEntry(QWidget& table, PracticeSetup setup);
    ~PracticeEntry() override;

    QAction* action() const { return openAction; }
    // None until the entry is first used.
    PracticeWindow* window() const { return practiceWindow; }

public slots:
    void open();
    // The table's hand record has opened; see PracticeWindow::recordOpened.
    void recordOpened();

private:
    QWidget& table;
    PracticeSetup setup;
    QAction* openAction;
    QPointer<PracticeWindow> practiceWindow;
};
