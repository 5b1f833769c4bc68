// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "language/language_choice.h"

#include <QtGlobal>

namespace {

// "de_AT.UTF-8@euro" names German; "C", "POSIX" and "" name none.
QString languageOfLocale(const QString& locale)
{
    qsizetype end = 0;
    // Only the leading letters count: "de_AT.UTF-8@euro" stops at "_" and gives "de", and
    // "C.UTF-8" gives "c", which is no game language.
    while (end < locale.size() && locale.at(end).isLetter())
        ++end;
    return locale.left(end).toLower();
}

bool isGameLanguage(const QString& language)
{
    return gameLanguages().contains(language);
}

} // namespace

const QStringList& gameLanguages()
{
    static const QStringList languages{defaultLanguage, QStringLiteral("de"), QStringLiteral("fr"),
                                       QStringLiteral("es")};
    return languages;
}

LanguageEnvironment systemLanguageEnvironment()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QString chooseLanguage(const QString& storedChoice, const LanguageEnvironment& environment)
{
    // A stored " DE " is trimmed and lowered to "de" before it is checked.
    const QString chosen = storedChoice.trimmed().toLower();
    if (isGameLanguage(chosen))
        return chosen;

    QString locale = environment.lcAll;
    if (locale.isEmpty())
        locale = environment.lcMessages;
    if (locale.isEmpty())
        locale = environment.lang;
    // A C or POSIX locale, "C.UTF-8" included, gives English even when LANGUAGE lists other
    // languages.
    if (locale.isEmpty() || locale == QLatin1String("C") || locale.startsWith(QLatin1String("C.")) || locale == QLatin1String("POSIX"))
        return defaultLanguage;

    QStringList preferred = environment.language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // LANGUAGE entries are tried first, in their order, and the locale last: LANGUAGE "it:fr" with
    // LANG "de_DE" gives "fr".
    preferred.append(locale);
    for (const QString& each : std::as_const(preferred)) {
        const QString language = languageOfLocale(each);
        if (isGameLanguage(language))
            return language;
    }
    return defaultLanguage;
}
