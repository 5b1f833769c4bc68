// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "rule_options.h"

#include "play/rule_set_text.h"

namespace odds {

// Printed after the main usage text for --help.
const char* const ruleOptionsUsage =
    "Rules (every figure follows them; the options change the named set, This table by default):\n"
    "  --rules table|casino         This table: a tie loses, the bonus only on beating a qualifying\n"
    "                               dealer, a fold loses the Pair Plus; Casino: ties push, the bonus\n"
    "                               whenever played, the Pair Plus paid on a fold too; both 5-4-1\n"
    "                               and 40-30-6-3-1\n"
    "  --ties push|lose             a complete tie\n"
    "  --bonus beating|always       when the ante bonus is paid\n"
    "  --pair-plus-on-fold lost|paid\n"
    "  --ante-bonus A-B-C           Straight Flush, Three of a Kind, Straight, to 1 (0 to 1000)\n"
    "  --pair-plus A-B-C-D-E        Straight Flush, Three of a Kind, Straight, Flush, Pair\n"
    "  --mini-royal N               a suited Ace-King-Queen on the Pair Plus instead of the\n"
    "                               Straight Flush pay (0: none)\n";

// Starts from the named set (This table unless --rules was given), then lets every single option
// override its field. Flag order therefore does not matter: "--ties push --rules table" still
// pushes ties.
RuleSet RuleOptions::rules() const
{
    RuleSet rules = namedRules(named.value_or(NamedRules::ThisTable));
    rules.ties = ties.value_or(rules.ties);
    rules.anteBonusPaid = anteBonusPaid.value_or(rules.anteBonusPaid);
    rules.pairPlusOnFold = pairPlusOnFold.value_or(rules.pairPlusOnFold);
    rules.anteBonus = anteBonus.value_or(rules.anteBonus);
    rules.pairPlus = pairPlus.value_or(rules.pairPlus);
    rules.miniRoyal = miniRoyal.value_or(rules.miniRoyal);
    return rules;
}

namespace {
// The parser's empty optional marks text it rejected. In that case the message names the option,
// what it takes and the value given, and `into` keeps its earlier value.
template <typename T>
RuleOptionRead take(std::optional<T>& into, std::optional<T> read, std::string_view option,
                    std::string_view value, std::string_view expected, std::string& error)
{
    if (!read) {
        error = std::string(option) + " takes " + std::string(expected) + ", not \"" + std::string(value) + "\"";
        return RuleOptionRead::Bad;
    }
    into = read;
    return RuleOptionRead::Read;
}
} // namespace

// NotARuleOption lets the caller try its own flags. For --pair-plus, only a '-' after the first
// character makes a pay table: "40-30-6-3-1" goes to the table parser, while "3" and "-3" are left
// to the caller as stakes.
RuleOptionRead readRuleOption(RuleOptions& options, std::string_view option, std::string_view value,
                              std::string& error)
{
    if (option == "--rules")
        return take(options.named, namedRulesFromText(value), option, value, "table or casino", error);
    if (option == "--ties")
        return take(options.ties, tieRuleFromText(value), option, value, "push or lose", error);
    if (option == "--bonus")
        return take(options.anteBonusPaid, anteBonusRuleFromText(value), option, value, "beating or always", error);
    if (option == "--pair-plus-on-fold")
        return take(options.pairPlusOnFold, pairPlusOnFoldFromText(value), option, value, "lost or paid", error);
    if (option == "--ante-bonus")
        return take(options.anteBonus, anteBonusTableFromText(value), option, value,
                    "three pays from 0 to 1000 joined by '-', such as 5-4-1", error);
    // A pay table joins pays with '-'; a leading minus is a (wrong) stake, not a table.
    if (option == "--pair-plus" && value.find('-', 1) != std::string_view::npos)
        return take(options.pairPlus, pairPlusTableFromText(value), option, value,
                    "five pays from 0 to 1000 joined by '-', such as 40-30-6-3-1", error);
    // 0 turns the mini-royal pay off, as the usage text says.
    if (option == "--mini-royal")
        return take(options.miniRoyal, payFromText(value), option, value, "a pay from 0 to 1000", error);
    return RuleOptionRead::NotARuleOption;
}

} // namespace odds
