// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/table_scale.h"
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
    // Lies over the felt's panel at the table's zoom; its letters are drawn at their size.
    void setScale(const TableScale& scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RuleSet rules;
    qreal zoom = 1.0;
};
