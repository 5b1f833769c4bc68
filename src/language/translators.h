// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QCoreApplication;
class SettingsStore;

// The language the player chose in the settings ([Language] language=de), or the system's.
QString languageToSpeak(const SettingsStore& settings);

// Makes the application speak the language: the game's own translations, and Qt's for its
// standard buttons and dialogs. English installs nothing, so every text stays as written. A
// translation that cannot be loaded leaves those texts in English and never stops the game.
void speakLanguage(QCoreApplication& application, const QString& language);
