// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "language/language_choice.h"
#include "language/translators.h"
#include "support/memory_settings_store.h"

#include <QTest>

// The language the game speaks: the player's stored choice first, then the system's locale
// variables read as every other program reads them, and English when neither names one of ours.
class TestLanguageChoice : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the stored choice, then the variables LANGUAGE, LC_ALL, LC_MESSAGES and LANG,
    // and the two-letter language expected.
    void choosesTheLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("language"); // LANGUAGE
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");

        // A null QString stands for a choice never stored or a variable not set. The "stored
        // empty" row passes "" instead, and expects the same result as no choice.
        const QString none;
        // The system alone.
        QTest::newRow("nothing set: English") << none << none << none << none << none << "en";
        QTest::newRow("LANG German") << none << none << none << none << "de_DE.UTF-8" << "de";
        // The region, the codeset and the modifier are all cut away, leaving just fr.
        QTest::newRow("LANG with region and modifier") << none << none << none << none << "fr_BE.UTF-8@euro" << "fr";
        QTest::newRow("LANG language alone") << none << none << none << none << "es" << "es";
        QTest::newRow("LANG English") << none << none << none << none << "en_GB.UTF-8" << "en";
        // pt is not among the languages these rows expect, so the answer is English rather than
        // the nearest language.
        QTest::newRow("LANG not ours: English") << none << none << none << none << "pt_BR.UTF-8" << "en";
        // Among the locale variables, LC_ALL comes first, then LC_MESSAGES, then LANG.
        QTest::newRow("LC_ALL before LANG") << none << none << "es_ES.UTF-8" << none << "de_DE.UTF-8" << "es";
        QTest::newRow("LC_MESSAGES before LANG") << none << none << none << "fr_FR.UTF-8" << "de_DE.UTF-8" << "fr";
        QTest::newRow("LC_ALL before LC_MESSAGES") << none << none << "de_DE" << "fr_FR" << none << "de";
        // LANGUAGE is a colon-separated list that outranks the locale. Its first entry the game
        // speaks wins, here fr over de.
        QTest::newRow("LANGUAGE before the locale") << none << "fr:de" << none << none << "de_DE.UTF-8" << "fr";
        QTest::newRow("LANGUAGE skips what is not ours") << none << "pt_BR:es" << none << none << "de_DE.UTF-8" << "es";
        QTest::newRow("LANGUAGE English first") << none << "en:de" << none << none << "de_DE.UTF-8" << "en";
        // When no entry of LANGUAGE is ours, the locale decides, not English.
        QTest::newRow("LANGUAGE none of ours: the locale") << none << "pt:it" << none << none << "de_DE.UTF-8" << "de";
        // Empty entries between colons are passed over, so de is the first real entry.
        QTest::newRow("LANGUAGE empty entries") << none << "::de::" << none << none << "fr_FR.UTF-8" << "de";
        // A C or POSIX locale switches LANGUAGE off entirely. LC_ALL=C also outranks LANG, so the
        // answer is English even though LANG is French.
        QTest::newRow("C locale ignores LANGUAGE") << none << "de" << "C" << none << "fr_FR.UTF-8" << "en";
        QTest::newRow("C.UTF-8 locale ignores LANGUAGE") << none << "de" << none << none << "C.UTF-8" << "en";
        QTest::newRow("POSIX locale ignores LANGUAGE") << none << "de" << none << none << "POSIX" << "en";
        // A missing locale switches LANGUAGE off just as the C locale does.
        QTest::newRow("no locale ignores LANGUAGE") << none << "de" << none << none << none << "en";
        // The language part is matched without regard to case.
        QTest::newRow("upper-case locale") << none << none << none << none << "DE_de" << "de";
        // The stored choice over the system.
        QTest::newRow("stored over LANG") << "fr" << none << none << none << "de_DE.UTF-8" << "fr";
        // A usable stored choice outranks every variable, LANGUAGE included.
        QTest::newRow("stored over LANGUAGE and LC_ALL") << "es" << "de" << "fr_FR" << none << none << "es";
        QTest::newRow("stored English over German") << "en" << none << none << none << "de_DE.UTF-8" << "en";
        QTest::newRow("stored over the C locale") << "de" << none << "C" << none << none << "de";
        // The stored value is trimmed and lower-cased before it is checked.
        QTest::newRow("stored with spaces and capitals") << " DE " << none << none << none << "fr_FR" << "de";
        // Nothing stored, or a value the game cannot use: the system's language.
        QTest::newRow("stored empty") << "" << none << none << none << "fr_FR.UTF-8" << "fr";
        // "system" is not a language, so the system's locale decides.
        QTest::newRow("stored system") << "system" << none << none << none << "es_ES.UTF-8" << "es";
        QTest::newRow("stored damaged") << "d\u00e9utsch;%" << none << none << none << "fr_FR.UTF-8" << "fr";
        // A full locale name is not taken as a choice: only the bare language code is.
        QTest::newRow("stored locale name") << "de_DE" << none << none << none << "es_ES.UTF-8" << "es";
        QTest::newRow("stored not ours") << "it" << none << none << none << "de_DE.UTF-8" << "de";
        // Neither the stored value nor the environment gives a language, so the answer falls
        // through to English.
        QTest::newRow("stored damaged, no locale") << "xx" << none << none << none << none << "en";
    }

    // The four variables go to chooseLanguage as a braced list in precedence order: LANGUAGE,
    // LC_ALL, LC_MESSAGES, LANG.
    void choosesTheLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        QCOMPARE(chooseLanguage(stored, {language, lcAll, lcMessages, lang}), expected);
    }

    // The choice is read from a group of its own in the settings, beside the process's locale.
    void readsTheChoiceFromItsOwnGroup()
    {
        // qputenv changes this process's environment for the rest of the run. An empty LANGUAGE
        // gives no entry, so LC_ALL alone yields the French below.
        qputenv("LANGUAGE", "");
        qputenv("LC_ALL", "fr_FR.UTF-8");
        // The store starts empty, so the first answer comes from the environment alone.
        MemorySettingsStore settings;
        QCOMPARE(languageToSpeak(settings), QStringLiteral("fr"));

        // The key joins the game application, the language section and the choice name. This is
        // the only place the choice is read from.
        settings.values.insert(MemorySettingsStore::path(storedKeys::gameApplication, storedKeys::languageSection,
                                                         storedKeys::languageChoice),
                               QStringLiteral("es"));
        QCOMPARE(languageToSpeak(settings), QStringLiteral("es"));

        // The same value among the table's own keys is not the choice.
        settings.values.clear();
        // setGame writes among the table's own keys. The same key name there is not read as the
        // choice, so the answer stays French.
        settings.setGame(storedKeys::languageChoice, QStringLiteral("de"));
        QCOMPARE(languageToSpeak(settings), QStringLiteral("fr"));
    }
};

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "test_language_choice.moc"
