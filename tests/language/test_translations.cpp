// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "language/translators.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// The translations reach the running game: English installs nothing, and every other language
// loads the game's own translation from the program's resources. Qt's translation of its
// standard buttons waits until the table's own texts are translated, so that no dialog mixes
// two languages. The functions run in order: a translator once installed stays.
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

    void germanTranslatesTheGameButNotYetQtsButtons()
    {
        speakLanguage(*QCoreApplication::instance(), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("HelpEntry", "Help"), QStringLiteral("Hilfe"));
        QCOMPARE(QCoreApplication::translate("HelpWindow", "&Close"), QStringLiteral("&Schlie\u00dfen"));
        // Beside the table's English texts, Qt's Cancel stays English too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
