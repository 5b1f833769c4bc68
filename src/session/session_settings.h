// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <array>
#include <cstdint>

class SettingsStore;

// What the player set for the session, as the settings file keeps it:
//   [Session]  RealityCheckMinutes=60  LossLimit=300  ShowInTitle=1
// Everything is off until set; a value absent or damaged is off.
struct SessionSettings
{
    int realityCheckMinutes = 0; // 0 (off) or one of realityCheckChoices
    std::int64_t lossLimit = 0;  // credits; 0: off
    bool isShownInTitle = false;

    bool operator==(const SessionSettings&) const = default;
};

inline constexpr std::array<int, 3> realityCheckChoices{30, 60, 120};
inline constexpr std::int64_t largestLossLimit = 1'000'000'000;

SessionSettings readSessionSettings(const SettingsStore& settings);
// Writes every key; the reason of the first that did not reach the store, empty when all did.
QString writeSessionSettings(SettingsStore& settings, const SessionSettings& session);
