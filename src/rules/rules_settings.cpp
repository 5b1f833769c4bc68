// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "rules/rules_settings.h"

#include "platform/settings_store.h"
#include "play/rule_set_text.h"

#include <functional>
#include <utility>
#include <vector>

namespace {
// All rule keys live under this settings group.
const QString rulesSection = QStringLiteral("Rules");

// Pairs a settings key with a writer that turns a RuleSet field into stored text, and a reader
// that parses text into that field. The reader returns false when the text cannot be read.
struct RuleKey
{
    QString key;
    std::function<std::string(const RuleSet&)> write;
    std::function<bool(RuleSet&, const std::string&)> read;
};

// Leaves into untouched when nothing was read, and reports whether something was.
template <typename Value>
bool assign(Value& into, const std::optional<Value>& read)
{
    if (read)
        into = *read;
    return read.has_value();
}

// Built once on first use. Its order sets the order in which keys are read and written, and so the
// order of damagedKeys.
const std::vector<RuleKey>& ruleKeys()
{
    static const std::vector<RuleKey> keys{
        {QStringLiteral("Ties"), [](const RuleSet& r) { return std::string(tieRuleText(r.ties)); },
         [](RuleSet& r, const std::string& v) { return assign(r.ties, tieRuleFromText(v)); }},
        {QStringLiteral("AnteBonusPaid"), [](const RuleSet& r) { return std::string(anteBonusRuleText(r.anteBonusPaid)); },
         [](RuleSet& r, const std::string& v) { return assign(r.anteBonusPaid, anteBonusRuleFromText(v)); }},
        {QStringLiteral("PairPlusOnFold"), [](const RuleSet& r) { return std::string(pairPlusOnFoldText(r.pairPlusOnFold)); },
         [](RuleSet& r, const std::string& v) { return assign(r.pairPlusOnFold, pairPlusOnFoldFromText(v)); }},
        {QStringLiteral("AnteBonus"), [](const RuleSet& r) { return payTableText(r.anteBonus); },
         [](RuleSet& r, const std::string& v) { return assign(r.anteBonus, anteBonusTableFromText(v)); }},
        {QStringLiteral("PairPlus"), [](const RuleSet& r) { return payTableText(r.pairPlus); },
         [](RuleSet& r, const std::string& v) { return assign(r.pairPlus, pairPlusTableFromText(v)); }},
        {QStringLiteral("MiniRoyal"), [](const RuleSet& r) { return std::to_string(r.miniRoyal); },
         [](RuleSet& r, const std::string& v) { return assign(r.miniRoyal, payFromText(v)); }},
    };
    return keys;
}
} // namespace

StoredRules readStoredRules(const SettingsStore& settings)
{
    StoredRules stored;
    const RuleSet thisTable;
    for (const RuleKey& each : ruleKeys()) {
        // A missing key keeps this table's value, written the way it is stored.
        const QString fallback = QString::fromStdString(each.write(thisTable));
        // A missing key falls back to the written default, which always parses. Only a key that is
        // present but unreadable counts as damaged.
        const QString value = settings.read(storedKeys::gameApplication, rulesSection, each.key, fallback);
        // Trimming lets "Ties= lose " read the same as "Ties=lose".
        if (!each.read(stored.rules, value.trimmed().toStdString()))
            stored.damagedKeys << each.key;
    }
    // All or nothing: one damaged key discards the readable ones too. For example, PairPlus=40-30
    // gives damagedKeys ["PairPlus"] and this table's whole rule set.
    if (!stored.damagedKeys.isEmpty())
        stored.rules = thisTable;
    return stored;
}

bool writeStoredRules(SettingsStore& settings, const RuleSet& rules, QString* reason)
{
    bool isSaved = true;
    // Keeps writing after a failure, so every writable key still reaches the store.
    for (const RuleKey& each : ruleKeys()) {
        const SettingsWrite written = settings.write(storedKeys::gameApplication, rulesSection, each.key,
                                                     QString::fromStdString(each.write(rules)));
        // Only the first failure's reason is kept; isSaved is already false for any later one.
        if (!written.isSaved && isSaved && reason != nullptr)
            *reason = written.reason;
        isSaved = isSaved && written.isSaved;
    }
    return isSaved;
}
