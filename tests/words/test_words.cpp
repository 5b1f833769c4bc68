// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/card_text.h"
#include "language/translators.h"
#include "words/amount_text.h"
#include "words/card_words.h"
#include "words/decision_words.h"
#include "words/hand_names.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// The words shown for the rules' values. In English they are the rules layer's own names, so
// that nothing the player reads today changes; in every other language each of them is
// translated, and numbers are written the language's way. The functions run in order: a
// translator once installed stays.
using namespace words;

class TestWords : public QObject
{
    Q_OBJECT

    static QStringList everyWord()
    {
        QStringList all;
        for (const HandCategory category : categoriesBestFirst)
            all << handName(category);
        all << didNotQualifyText() << highCardText() << playWord() << foldWord();
        for (int value = 1; value <= 13; ++value)
            all << rankName(value) << rankNamePlural(value);
        for (int suit = 1; suit <= 4; ++suit)
            all << words::suitName(suit);
        all << spokenCardName(0);
        return all;
    }

private slots:
    void englishShowsTheStoredNamesAndTheTablesAmounts()
    {
        speakLanguage(*QCoreApplication::instance(), QStringLiteral("en"));
        for (const HandCategory category : categoriesBestFirst)
            QCOMPARE(handName(category), QString::fromUtf8(categoryName(category)));
        QCOMPARE(handName(HandCategory::None), QString());
        for (DeckPosition card = 0; card < deckSize; ++card)
            QCOMPARE(spokenCardName(card), QString::fromStdString(spokenName(card)));
        QCOMPARE(spokenCardName(noCard), QString());
        QCOMPARE(dealerHandName(HandCategory::Pair, false), QStringLiteral("Did Not Qualify"));
        QCOMPARE(tableAmountText(1000), QStringLiteral("1000"));
        QCOMPARE(tableAmountText(-2147483647), QStringLiteral("-2147483647"));
        QCOMPARE(amountText(1234567), QStringLiteral("1,234,567"));
        QCOMPARE(percentText(12.5, 2), QStringLiteral("12.50%"));
    }

    // Every word of the catalogue, asked of each language's file alone: none is left English
    // by a missing translation, bar the few that casinos of the language say in English too.
    void everyLanguageTranslatesEveryWord_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("sameAsEnglish");
        QTest::newRow("German") << "de" << QStringList{QStringLiteral("Flush"), QStringLiteral("Straight Flush")};
        QTest::newRow("French") << "fr" << QStringList{QStringLiteral("Six")};
        QTest::newRow("Spanish") << "es" << QStringList{};
    }

    void everyLanguageTranslatesEveryWord()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, sameAsEnglish);
        const QStringList english = everyWord();
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("words_") + language, QStringLiteral(":/i18n")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QStringList shown = everyWord();
        QCoreApplication::removeTranslator(&translator);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QVERIFY2(!shown.at(i).isEmpty(), qPrintable(english.at(i)));
            if (!sameAsEnglish.contains(english.at(i)))
                QVERIFY2(shown.at(i) != english.at(i), qPrintable(language + QLatin1Char(' ') + english.at(i)));
        }
    }

    void germanSpeaksTheCasinosWordsAndGroupsThousands()
    {
        speakLanguage(*QCoreApplication::instance(), QStringLiteral("de"));
        QCOMPARE(handName(HandCategory::QueenHigh), QStringLiteral("Dame hoch"));
        QCOMPARE(handName(HandCategory::ThreeOfAKind), QStringLiteral("Drilling"));
        QCOMPARE(handName(HandCategory::Straight), QStringLiteral("Stra\u00dfe"));
        QCOMPARE(spokenCardName(deckPosition(2, 12)), QStringLiteral("Herz-Dame"));
        QCOMPARE(rankNamePlural(1), QStringLiteral("Asse"));
        QCOMPARE(tableAmountText(1000), QStringLiteral("1.000"));
        QCOMPARE(amountText(-1234567), QStringLiteral("-1.234.567"));
        QCOMPARE(percentText(12.5, 2), QStringLiteral("12,50\u00a0%"));
    }

    // Each language groups its thousands its own way; Spanish leaves a four-digit number alone
    // but groups every larger one, the highest group too ("1.234.567", never "1234.567").
    void numbersAreGroupedAsEachLanguageWritesThem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("table");   // tableAmountText
        QTest::addColumn<QString>("grouped"); // amountText
        QTest::addColumn<QString>("decimal"); // decimalText(amount + 0.25, 2)
        const QString narrow = QStringLiteral("\u202f");
        QTest::newRow("en 1234567") << "en" << qint64(1234567) << "1234567" << "1,234,567" << "1,234,567.25";
        QTest::newRow("de 1234567") << "de" << qint64(1234567) << "1.234.567" << "1.234.567" << "1.234.567,25";
        QTest::newRow("fr 1234567") << "fr" << qint64(1234567) << QStringList{"1", "234", "567"}.join(narrow)
                                    << QStringList{"1", "234", "567"}.join(narrow)
                                    << QStringList{"1", "234", "567,25"}.join(narrow);
        QTest::newRow("es 1000") << "es" << qint64(1000) << "1000" << "1000" << "1000,25";
        QTest::newRow("es 12345") << "es" << qint64(12345) << "12.345" << "12.345" << "12.345,25";
        QTest::newRow("es 1234567") << "es" << qint64(1234567) << "1.234.567" << "1.234.567" << "1.234.567,25";
        QTest::newRow("es -1234567") << "es" << qint64(-1234567) << "-1.234.567" << "-1.234.567" << "-1.234.566,75";
        QTest::newRow("es 1234567890") << "es" << qint64(1234567890) << "1.234.567.890" << "1.234.567.890"
                                       << "1.234.567.890,25";
        QTest::newRow("es -2147483647") << "es" << qint64(-2147483647) << "-2.147.483.647" << "-2.147.483.647"
                                        << "-2.147.483.646,75";
    }

    void numbersAreGroupedAsEachLanguageWritesThem()
    {
        QFETCH(QString, language);
        QFETCH(qint64, amount);
        speakLanguage(*QCoreApplication::instance(), language);
        QTEST(tableAmountText(amount), "table");
        QTEST(amountText(amount), "grouped");
        QTEST(decimalText(static_cast<double>(amount) + 0.25, 2), "decimal");
    }
};

QTEST_GUILESS_MAIN(TestWords)
#include "test_words.moc"
