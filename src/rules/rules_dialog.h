// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/class_counts.h"
#include "odds/rule_figures.h"
#include "play/rule_set.h"

#include <QDialog>
#include <QFutureWatcher>

#include <memory>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The Rules dialog: a named set to start from, or any number changed. Under the entries it
// shows what the rules cost, worked out off the UI thread each time an entry changes. An
// entry it cannot read says so, and OK stays closed: nothing bad is ever stored.
class RulesDialog : public QDialog
{
    Q_OBJECT

public:
    RulesDialog(const RuleSet& current, QWidget* parent = nullptr);
    ~RulesDialog() override;

    // The rules as entered; none while an entry cannot be read.
    const std::optional<RuleSet>& rules() const { return entered; }
    // The figures on show are those of these rules (for tests and the benchmark).
    bool areFiguresShownFor(const RuleSet& rules) const { return shownFor == rules; }

signals:
    void figuresShown();

private:
    void showRules(const RuleSet& rules);
    void onNamedChosen(int index);
    void onEntryChanged();
    void startFigures();
    void showFigures(const RuleSet& rules, const odds::RuleFigures& figures);

    QComboBox* named = nullptr;
    QComboBox* ties = nullptr;
    QComboBox* bonusPaid = nullptr;
    QComboBox* pairPlusOnFold = nullptr;
    QLineEdit* anteBonus = nullptr;
    QLineEdit* pairPlus = nullptr;
    QLineEdit* miniRoyal = nullptr;
    QLabel* figures = nullptr;
    QLabel* problem = nullptr;
    QDialogButtonBox* buttons = nullptr;

    std::optional<RuleSet> entered;
    std::optional<RuleSet> shownFor;
    bool isShowingRules = false;
    bool isWorking = false;
    std::shared_ptr<const odds::ClassCounts> counted; // made on the first figures
    QFutureWatcher<std::pair<std::shared_ptr<const odds::ClassCounts>, odds::RuleFigures>> watcher;
    RuleSet working; // the rules being worked out
};
