// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "session/session_settings.h"

#include "platform/settings_store.h"

#include <algorithm>

namespace {
// An absent key reads as an empty string, which no check below accepts, so it counts as off.
QString readKey(const SettingsStore& settings, const QString& key)
{
    return settings.read(storedKeys::gameApplication, storedKeys::sessionSection, key, QString());
}
} // namespace

SessionSettings readSessionSettings(const SettingsStore& settings)
{
    SessionSettings session;
    bool isNumber = false;
    const int minutes = readKey(settings, storedKeys::realityCheckMinutes).toInt(&isNumber);
    // Only an exact choice is kept. A stored 45 or a non-number leaves the check off.
    if (isNumber && std::find(realityCheckChoices.begin(), realityCheckChoices.end(), minutes) != realityCheckChoices.end())
        session.realityCheckMinutes = minutes;
    const qlonglong limit = readKey(settings, storedKeys::lossLimit).toLongLong(&isNumber);
    // Zero, negative and too-large limits all leave the limit off.
    if (isNumber && limit > 0 && limit <= largestLossLimit)
        session.lossLimit = limit;
    // Only the exact text "1" turns the title read-out on.
    session.isShownInTitle = readKey(settings, storedKeys::sessionInTitle) == QLatin1String("1");
    return session;
}

QString writeSessionSettings(SettingsStore& settings, const SessionSettings& session)
{
    const auto write = [&settings](const QString& key, const QString& value) {
        return settings.write(storedKeys::gameApplication, storedKeys::sessionSection, key, value);
    };
    // All three writes run while the list is built, before the loop looks at any result. So every
    // key is written even when an earlier one fails, and the first failure in list order gives the
    // reason.
    for (const SettingsWrite& written :
         {write(storedKeys::realityCheckMinutes, QString::number(session.realityCheckMinutes)),
          write(storedKeys::lossLimit, QString::number(session.lossLimit)),
          write(storedKeys::sessionInTitle, session.isShownInTitle ? QStringLiteral("1") : QStringLiteral("0"))}) {
        if (!written.isSaved)
            return written.reason;
    }
    return {};
}
