// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "play/rule_set.h"

#include <optional>
#include <string>
#include <string_view>

namespace odds {

// The rules chosen on the command line: a named set (This table when none is named) with any
// of its parts changed, whatever the order of the options.
struct RuleOptions
{
    std::optional<NamedRules> named;
    std::optional<TieRule> ties;
    std::optional<AnteBonusRule> anteBonusPaid;
    std::optional<PairPlusOnFold> pairPlusOnFold;
    std::optional<AnteBonusTable> anteBonus;
    std::optional<PairPlusTable> pairPlus;
    std::optional<std::int16_t> miniRoyal;

    RuleSet rules() const;
};

enum class RuleOptionRead { NotARuleOption, Read, Bad };

// Reads `option` with its `value` when it is one of the rule options; a value it cannot take
// leaves `error` saying why. `--pair-plus` is a rule option only with a pay table ("40-30-6-4-1"):
// a plain number stays the Pair Plus stake of --hand.
RuleOptionRead readRuleOption(RuleOptions& options, std::string_view option, std::string_view value,
                              std::string& error);

extern const char* const ruleOptionsUsage;

} // namespace odds
