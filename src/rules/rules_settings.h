// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "play/rule_set.h"

#include <QString>
#include <QStringList>

class SettingsStore;

// The rules as the settings file keeps them, in a group of their own:
//   [Rules]  Ties=lose  AnteBonusPaid=beating  PairPlusOnFold=lost
//            AnteBonus=5-4-1  PairPlus=40-30-6-3-1  MiniRoyal=0
// No group: this table's rules. Nothing is written until the player chooses rules.
struct StoredRules
{
    RuleSet rules;
    // The keys whose values could not be read ("Ties", "PairPlus"); when any is, the whole
    // set falls back to this table's rules.
    QStringList damagedKeys;
};

StoredRules readStoredRules(const SettingsStore& settings);
// Writes every key; false when any did not reach the store, with its reason.
bool writeStoredRules(SettingsStore& settings, const RuleSet& rules, QString* reason);
