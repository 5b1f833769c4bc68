// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ini_settings_store.h"
#include "platform/settings_store.h"

#include <QString>

// The settings of a table timed by a benchmark: silent, and rich enough never to reach the
// credit limit however many hands it deals. False when they could not be stored.
inline bool storeTimedTableSettings(IniSettingsStore& settings)
{
    return settings.write(storedKeys::gameApplication, storedKeys::gameSection, storedKeys::soundLevel,
                          QStringLiteral("0")).isSaved
        && settings.write(storedKeys::gameApplication, storedKeys::gameSection, storedKeys::balance,
                          QStringLiteral("1000000")).isSaved;
}
