// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/rules_caption.h"

#include <QCoreApplication>

QString rulesCaption(const RuleSet& rules)
{
    const std::optional<NamedRules> name = nameOf(rules);
    // This table's own rules get an empty caption.
    if (name == NamedRules::ThisTable)
        return {};
    if (name == NamedRules::Casino)
        return QCoreApplication::translate("Rules", "Casino rules");
    // Rules with no name (an empty optional) fail both comparisons and land here.
    return QCoreApplication::translate("Rules", "Custom rules");
}

QString namedRulesTitle(NamedRules name)
{
    // Every name but Casino gets the title "This table".
    return name == NamedRules::Casino ? QCoreApplication::translate("Rules", "Casino")
                                      : QCoreApplication::translate("Rules", "This table");
}
