// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "play/rule_set.h"

#include <QString>

// The name of the rules a table plays, as a player reads it: "Casino rules", "Custom rules";
// empty for this table's own, which need no saying.
QString rulesCaption(const RuleSet& rules);
// "This table", "Casino": the named sets as the Rules dialog lists them.
QString namedRulesTitle(NamedRules name);
