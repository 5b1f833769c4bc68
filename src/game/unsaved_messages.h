// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>

struct SettingsWrite;

// What the player reads when the settings store refused a value: what was not saved, in
// which file and why, and what the table does instead. CR LF line breaks, as every message
// of the game.

// The Reset Balance dialog could not hand over its new balance; the table takes it anyway.
QString resetNotSavedMessage(std::int32_t newBalance, const SettingsWrite& handOver);

// Cash Out could not store the balance, the sound level or both; the table stays open.
QString cashOutNotSavedMessage(const SettingsWrite& balance, const SettingsWrite& soundLevel);
