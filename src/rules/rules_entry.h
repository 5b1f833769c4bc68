// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "play/rule_set.h"

#include <QObject>
#include <QPointer>

#include "rules/rules_dialog.h"

class MainWindow;
class QAction;
class SettingsStore;

// The table's "Rules…" entry (Ctrl+R): the rules stored in the settings go to the table at
// start-up (a damaged value: this table's rules, said once); the dialog lets the player
// choose others, which are stored and apply from the next deal.
class RulesEntry : public QObject
{
    Q_OBJECT

public:
    RulesEntry(MainWindow& table, SettingsStore& settings);

    QAction* action() const { return openAction; }
    RulesDialog* dialog() const { return rulesDialog; }

public slots:
    void open();

private:
    void take(const RuleSet& rules);

    MainWindow& table;
    SettingsStore& settings;
    QAction* openAction;
    QPointer<RulesDialog> rulesDialog;
};
