// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "play/rule_set.h"

#include <QWidget>

// The felt's pay tables for rules other than this table's own, painted over the panel the
// felt's picture carries, with the name of the rules in its head. Painted, not a picture, so
// it is crisp at every scale. Hidden for this table's rules where the felt's picture already
// says them in the player's language.
class RulesPayTable : public QWidget
{
public:
    explicit RulesPayTable(QWidget& felt);

    void showRules(const RuleSet& rules);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RuleSet rules;
};
