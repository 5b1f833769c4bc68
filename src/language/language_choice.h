// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The languages the game speaks, by their two-letter codes; English is the game's own and the
// default.
inline const QString defaultLanguage = QStringLiteral("en");
const QStringList& gameLanguages();

// The locale variables that name the system's language, as the C library reads them.
struct LanguageEnvironment
{
    QString language;   // LANGUAGE: a list of languages in order of preference, "de:fr"
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG
};

// This process's own locale variables.
LanguageEnvironment systemLanguageEnvironment();

// The language the game speaks: the stored choice when it names one of the game's languages;
// otherwise (absent, empty, "system" or damaged) the system's language when the game speaks
// it; otherwise English. The system's language is that of LC_ALL, else LC_MESSAGES, else
// LANG; a LANGUAGE list comes before it, unless that locale is "C" or "POSIX" (or unset), which
// means English, as it does to every other program.
QString chooseLanguage(const QString& storedChoice, const LanguageEnvironment& environment);
