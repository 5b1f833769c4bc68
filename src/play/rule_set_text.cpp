// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/rule_set_text.h"

#include <charconv>
#include <span>
#include <utility>

namespace {
// Linear search for an exact, case-sensitive match; any other text gives nullopt.
template <typename Rule, std::size_t N>
std::optional<Rule> fromWords(const std::array<std::pair<Rule, std::string_view>, N>& words, std::string_view text)
{
    for (const auto& [rule, word] : words) {
        if (word == text)
            return rule;
    }
    return std::nullopt;
}

// Falls back to the table's first word when the value has no entry, so writing always yields one
// of the table's words.
template <typename Rule, std::size_t N>
std::string_view toWords(const std::array<std::pair<Rule, std::string_view>, N>& words, Rule rule)
{
    for (const auto& [each, word] : words) {
        if (each == rule)
            return word;
    }
    return words[0].second;
}

// Each table lists both values of its enum with their words, in the enum's order; the first pair
// is toWords' fallback.
constexpr std::array<std::pair<TieRule, std::string_view>, 2> tieWords{
    {{TieRule::Lose, "lose"}, {TieRule::Push, "push"}}};
constexpr std::array<std::pair<AnteBonusRule, std::string_view>, 2> bonusWords{
    {{AnteBonusRule::OnBeatingDealer, "beating"}, {AnteBonusRule::WheneverPlayed, "always"}}};
constexpr std::array<std::pair<PairPlusOnFold, std::string_view>, 2> foldWords{
    {{PairPlusOnFold::Lost, "lost"}, {PairPlusOnFold::Paid, "paid"}}};
constexpr std::array<std::pair<NamedRules, std::string_view>, 2> nameWords{
    {{NamedRules::ThisTable, "table"}, {NamedRules::Casino, "casino"}}};

// Puts '-' only between pays: {5, 4, 1} gives "5-4-1".
std::string joined(std::span<const std::int16_t> pays)
{
    std::string text;
    for (const std::int16_t pay : pays) {
        if (!text.empty())
            text += '-';
        text += std::to_string(pay);
    }
    return text;
}

// Reads exactly N pays: each but the last must end at a dash, and the last takes the rest of the
// text. "5-4-1" splits into 5, 4, 1; "5-4" leaves an empty last pay and "5-4-1-" a last pay of
// "1-", and payFromText refuses both, as it does the empty piece in "5--1".
template <std::size_t N>
std::optional<std::array<std::int16_t, N>> split(std::string_view text)
{
    std::array<std::int16_t, N> pays{};
    for (std::size_t i = 0; i < N; ++i) {
        // The last pay does not look for a dash, so any dash left in the text falls into it.
        const std::size_t dash = i + 1 < N ? text.find('-') : std::string_view::npos;
        if (i + 1 < N && dash == std::string_view::npos)
            return std::nullopt;
        const auto pay = payFromText(text.substr(0, dash));
        if (!pay)
            return std::nullopt;
        pays[i] = *pay;
        text = dash == std::string_view::npos ? std::string_view{} : text.substr(dash + 1);
    }
    return pays;
}
} // namespace

// Thin wrappers that bind each enum to its word table.
std::string_view tieRuleText(TieRule rule) { return toWords(tieWords, rule); }
std::string_view anteBonusRuleText(AnteBonusRule rule) { return toWords(bonusWords, rule); }
std::string_view pairPlusOnFoldText(PairPlusOnFold rule) { return toWords(foldWords, rule); }
std::string_view namedRulesText(NamedRules name) { return toWords(nameWords, name); }
std::optional<TieRule> tieRuleFromText(std::string_view text) { return fromWords(tieWords, text); }
std::optional<AnteBonusRule> anteBonusRuleFromText(std::string_view text) { return fromWords(bonusWords, text); }
std::optional<PairPlusOnFold> pairPlusOnFoldFromText(std::string_view text) { return fromWords(foldWords, text); }
std::optional<NamedRules> namedRulesFromText(std::string_view text) { return fromWords(nameWords, text); }

std::optional<std::int16_t> payFromText(std::string_view text)
{
    // Allowing digits only rules out signs and blanks; at most four of them keep the value below
    // 10000, so from_chars cannot fail or overflow int.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int pay = 0;
    std::from_chars(text.data(), text.data() + text.size(), pay);
    if (pay > largestPay)
        return std::nullopt;
    return static_cast<std::int16_t>(pay);
}

std::string payTableText(const AnteBonusTable& pays) { return joined(pays); }
std::string payTableText(const PairPlusTable& pays) { return joined(pays); }
std::optional<AnteBonusTable> anteBonusTableFromText(std::string_view text) { return split<3>(text); }
std::optional<PairPlusTable> pairPlusTableFromText(std::string_view text) { return split<5>(text); }

// The fields come in the order ruleSetFromText expects; the default set gives the line shown in
// the header.
std::string ruleSetText(const RuleSet& rules)
{
    std::string text = "ties=";
    text += tieRuleText(rules.ties);
    text += " bonus=";
    text += anteBonusRuleText(rules.anteBonusPaid);
    text += " fold=";
    text += pairPlusOnFoldText(rules.pairPlusOnFold);
    text += " ante=" + payTableText(rules.anteBonus);
    text += " pairplus=" + payTableText(rules.pairPlus);
    text += " miniroyal=" + std::to_string(rules.miniRoyal);
    return text;
}

std::optional<RuleSet> ruleSetFromText(std::string_view text)
{
    // Written by ruleSetText only: the same six fields in the same order.
    constexpr std::array<std::string_view, 6> keys{"ties=", "bonus=", "fold=", "ante=", "pairplus=", "miniroyal="};
    std::array<std::string_view, 6> values;
    // Each key must come next in order; fields are parted by single blanks, since a second blank
    // makes the next key fail to match.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!text.starts_with(keys[i]))
            return std::nullopt;
        text.remove_prefix(keys[i].size());
        const std::size_t blank = text.find(' ');
        // Every field but the last must be followed by a blank and the last must not, so a
        // trailing blank refuses the line.
        if ((i + 1 < keys.size()) == (blank == std::string_view::npos))
            return std::nullopt;
        values[i] = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
    }
    const auto ties = tieRuleFromText(values[0]);
    const auto bonus = anteBonusRuleFromText(values[1]);
    const auto fold = pairPlusOnFoldFromText(values[2]);
    const auto ante = anteBonusTableFromText(values[3]);
    const auto pairPlus = pairPlusTableFromText(values[4]);
    const auto miniRoyal = payFromText(values[5]);
    // Any field that fails its own reading refuses the whole line.
    if (!ties || !bonus || !fold || !ante || !pairPlus || !miniRoyal)
        return std::nullopt;
    // Initialised in RuleSet's member order: ties, bonus, fold, both tables, miniRoyal.
    return RuleSet{*ties, *bonus, *fold, *ante, *pairPlus, *miniRoyal};
}
