// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What became of one write. A value that did not reach the store says where it belonged and
// why it is not there, in words a player can act on.
struct SettingsWrite
{
    bool isSaved = true;
    QString location; // where the value belongs, such as the settings file's path
    QString reason;   // empty when saved

    static SettingsWrite saved() { return {}; }
    static SettingsWrite failed(const QString& location, const QString& reason)
    {
        return {false, location, reason};
    }
};

// The per-user settings store: string values by application name, section and key, read
// with a default. The game reads and writes only through this interface, so tests can
// put an in-memory store in its place.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // The value as stored, wherever the rest of the store is damaged; the fallback only for
    // a key that is not there.
    virtual QString read(const QString& application, const QString& section, const QString& key,
                         const QString& fallback) const = 0;
    // Reports whether the value reached the store; a failure never throws.
    [[nodiscard]] virtual SettingsWrite write(const QString& application, const QString& section,
                                              const QString& key, const QString& value) = 0;
    // Where an application's values live, as the player would look for them (a file's path).
    virtual QString location(const QString& application) const = 0;
};

// Every stored name, once. These are an on-disk format: never rename them.
namespace storedKeys {
inline const QString gameApplication = QStringLiteral("Trivela Three Card Poker");
inline const QString gameSection = QStringLiteral("Game");
inline const QString balance = QStringLiteral("Fsec");
inline const QString soundLevel = QStringLiteral("Fsound");
inline const QString startupCounter = QStringLiteral("startup\\");
inline const QString quittingCounter = QStringLiteral("quitting\\");
// The coach keeps its own switch beside the table's keys, in a section of its own.
inline const QString coachSection = QStringLiteral("Coach");
inline const QString coachEnabled = QStringLiteral("enabled");
// "1" beside enabled=1: the coach asks before a mistake rather than noting it after. A game
// that knows only enabled reads such a file as coach mode on.
inline const QString coachAsks = QStringLiteral("asks");
// The session's own settings, in a group of their own; none of them is there until the player
// sets them, and each one absent or damaged is off.
inline const QString sessionSection = QStringLiteral("Session");
inline const QString realityCheckMinutes = QStringLiteral("RealityCheckMinutes");
inline const QString lossLimit = QStringLiteral("LossLimit");
inline const QString sessionInTitle = QStringLiteral("ShowInTitle");
// The player's choice of language, in a group of its own: "de", "fr", "es" or "en"; absent,
// empty or damaged, the game follows the system's language.
inline const QString languageSection = QStringLiteral("Language");
inline const QString languageChoice = QStringLiteral("language");
// The table's zoom in percent, in a group of its own: absent or damaged, 100.
inline const QString viewSection = QStringLiteral("View");
inline const QString zoom = QStringLiteral("zoom");
// The Reset Balance dialog hands its new balance to the table under names of its own.
inline const QString resetApplication = QStringLiteral("TRV3C");
inline const QString resetSection = QStringLiteral("Fsec");
inline const QString resetBalance = QStringLiteral("Fset");
} // namespace storedKeys
