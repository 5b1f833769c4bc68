// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "language/translators.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// The translations reach the running game: English installs nothing, and every other language
// loads the game's own translations from the program's resources and Qt's translation of its
// standard buttons, so that no dialog mixes two languages. The functions run in order: a
// translator once installed stays.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void englishKeepsEveryTextAsWritten()
    {
        speakLanguage(*QCoreApplication::instance(), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("HelpEntry", "Help"), QStringLiteral("Help"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void aLanguageTheGameDoesNotSpeakInstallsNothing()
    {
        speakLanguage(*QCoreApplication::instance(), QStringLiteral("it"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void everyLanguageIsBuiltIntoTheProgram_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("help");
        QTest::newRow("German") << "de" << "Hilfe";
        QTest::newRow("French") << "fr" << "Aide";
        QTest::newRow("Spanish") << "es" << "Ayuda";
    }

    void everyLanguageIsBuiltIntoTheProgram()
    {
        // Each file checked on its own: the installed translators would answer for one another.
        QFETCH(QString, language);
        QFETCH(QString, help);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("help_") + language, QStringLiteral(":/i18n")));
        QCOMPARE(translator.translate("HelpEntry", "Help"), help);
        QCOMPARE(translator.language(), language);
    }

    void germanTranslatesTheGameAndQtsButtons()
    {
        speakLanguage(*QCoreApplication::instance(), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("HelpEntry", "Help"), QStringLiteral("Hilfe"));
        QCOMPARE(QCoreApplication::translate("HelpWindow", "&Close"), QStringLiteral("&Schlie\u00dfen"));
        QCOMPARE(QCoreApplication::translate("HandName", "Queen High"), QStringLiteral("Dame hoch"));
        // Beside the table's German texts, Qt's own buttons speak German too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
