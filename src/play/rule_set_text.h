// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "play/rule_set.h"

#include <optional>
#include <string>
#include <string_view>

// The words a rule set is written with, wherever it is written as text: the settings file,
// the command line and the hand record. Each reading takes exactly what the writing gives
// and nothing else (no blanks, no other case).

std::string_view tieRuleText(TieRule rule);                  // "lose", "push"
std::string_view anteBonusRuleText(AnteBonusRule rule);      // "beating", "always"
std::string_view pairPlusOnFoldText(PairPlusOnFold rule);    // "lost", "paid"
std::string_view namedRulesText(NamedRules name);            // "table", "casino"
std::optional<TieRule> tieRuleFromText(std::string_view text);
std::optional<AnteBonusRule> anteBonusRuleFromText(std::string_view text);
std::optional<PairPlusOnFold> pairPlusOnFoldFromText(std::string_view text);
std::optional<NamedRules> namedRulesFromText(std::string_view text);

// A pay: a whole number from 0 to largestPay, in decimal digits.
std::optional<std::int16_t> payFromText(std::string_view text);
// A pay table, best hand first, the pays joined by '-': "5-4-1", "40-30-6-3-1".
std::string payTableText(const AnteBonusTable& pays);
std::string payTableText(const PairPlusTable& pays);
std::optional<AnteBonusTable> anteBonusTableFromText(std::string_view text);
std::optional<PairPlusTable> pairPlusTableFromText(std::string_view text);

// The whole set on one line, as the hand record keeps it:
// "ties=lose bonus=beating fold=lost ante=5-4-1 pairplus=40-30-6-3-1 miniroyal=0".
std::string ruleSetText(const RuleSet& rules);
std::optional<RuleSet> ruleSetFromText(std::string_view text);
