// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "words/rules_caption.h"

#include <QCoreApplication>

namespace {
// Gives Rules::tr the translation context "Rules", and is used for nothing else.
struct Rules
{
    Q_DECLARE_TR_FUNCTIONS(Rules)
};
} // namespace

QString rulesCaption(const RuleSet& rules)
{
    const std::optional<NamedRules> name = nameOf(rules);
    // nameOf can give no name at all; an empty optional compares unequal to both names and so ends
    // at "Custom rules".
    if (name == NamedRules::ThisTable)
        return {};
    if (name == NamedRules::Casino)
        return Rules::tr("Casino rules");
    return Rules::tr("Custom rules");
}

QString namedRulesTitle(NamedRules name)
{
    return name == NamedRules::Casino ? Rules::tr("Casino")
                                      : Rules::tr("This table");
}
