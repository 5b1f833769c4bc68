// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/card_text.h"

#include <QTest>

#include <optional>
#include <set>

// Each card text the game writes reads back as the same card, and the forms are told apart:
// the record must not take a player's "Qh", nor a test's table the stored "12h".
class TestCardText : public QObject
{
    Q_OBJECT

private slots:
    // Positions run suit by suit from Ace to King, 13 per suit, so position 22 is the tenth card
    // of hearts and 24 the twelfth.
    void cardsAreWrittenInEveryForm_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("shortWithLetter");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("spoken");

        // The stored form writes the value as a number, Ace 1 to King 13, while the short form
        // uses letters for the Ace and the faces.
        QTest::newRow("Ace of spades") << 0 << "1s" << "As" << "As" << "A\u2660" << "Ace of spades";
        // The Ten stays "10" in the short form unless TenAs::Letter asks for "T".
        QTest::newRow("Ten of hearts") << 22 << "10h" << "10h" << "Th" << "10\u2665" << "Ten of hearts";
        QTest::newRow("Queen of hearts") << 24 << "12h" << "Qh" << "Qh" << "Q\u2665" << "Queen of hearts";
        QTest::newRow("Two of diamonds") << 27 << "2d" << "2d" << "2d" << "2\u2666" << "Two of diamonds";
        QTest::newRow("Jack of clubs") << 49 << "11c" << "Jc" << "Jc" << "J\u2663" << "Jack of clubs";
        QTest::newRow("King of clubs") << 51 << "13c" << "Kc" << "Kc" << "K\u2663" << "King of clubs";
        // noCard, and any position past the deck, give empty text in every form.
        QTest::newRow("no card") << int(noCard) << "" << "" << "" << "" << "";
        QTest::newRow("past the deck") << 52 << "" << "" << "" << "" << "";
    }

    void cardsAreWrittenInEveryForm()
    {
        QFETCH(int, position);
        const auto card = static_cast<DeckPosition>(position);
        QTEST(QString::fromStdString(cardText(card)), "stored");
        QTEST(QString::fromStdString(shortCardText(card)), "shortText");
        QTEST(QString::fromStdString(shortCardText(card, TenAs::Letter)), "shortWithLetter");
        QTEST(QString::fromStdString(cardWithSymbol(card)), "symbol");
        QTEST(QString::fromStdString(spokenName(card)), "spoken");
    }

    // Round-trips all 52 positions through each parser.
    void everyCardReadsBackInEveryForm()
    {
        std::set<std::string> stored, shortTexts, spoken;
        for (DeckPosition card = 0; card < deckSize; ++card) {
            // cardFromText reads the stored form back to the same position.
            QCOMPARE(cardFromText(cardText(card)), std::optional(card));
            QCOMPARE(cardFromShortText(shortCardText(card)), std::optional(card));
            QCOMPARE(cardFromShortText(shortCardText(card, TenAs::Letter)), std::optional(card));
            const cCard& dealt = standardDeck()[static_cast<std::size_t>(card)];
            QCOMPARE(dealt.toString(), cardText(card)); // the face picture's stem
            stored.insert(cardText(card));
            shortTexts.insert(shortCardText(card));
            spoken.insert(spokenName(card));
        }
        // 52 distinct entries in each set mean that no two cards share a stored, short or spoken
        // text.
        QCOMPARE(stored.size(), std::size_t{deckSize});
        QCOMPARE(shortTexts.size(), std::size_t{deckSize});
        QCOMPARE(spoken.size(), std::size_t{deckSize});
    }

    // The stored parser takes only a number from 1 to 13, with no leading zero, followed by a
    // lower-case suit letter and nothing before or after.
    void storedTextIsRefusedUnlessExact_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : {"", "s", "1", "0s", "01s", "14s", "-1s", "1x", "1S", " 1s", "1s ",
                                 "As", "Ts", "100s", "1 s"})
            QTest::newRow(text[0] ? text : "empty") << QString::fromLatin1(text);
    }

    void storedTextIsRefusedUnlessExact()
    {
        QFETCH(QString, text);
        QCOMPARE(cardFromText(text.toStdString()), std::nullopt);
    }

    // The short parser refuses the stored numeric forms, lower-case ranks, upper-case suits and
    // surrounding blanks.
    void shortTextIsRefusedUnlessExact_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : {"", "s", "A", "1s", "11s", "13c", "12h", "0s", "as", "qh", "AS", "Ax",
                                 "tS", "T", "Ns", "010s", " As", "As "})
            QTest::newRow(text[0] ? text : "empty") << QString::fromLatin1(text);
    }

    void shortTextIsRefusedUnlessExact()
    {
        QFETCH(QString, text);
        QCOMPARE(cardFromShortText(text.toStdString()), std::nullopt);
    }

    void valuesAreNamedAceToKing_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("Ace") << 1 << "Ace";
        QTest::newRow("Ten") << 10 << "Ten";
        QTest::newRow("King") << 13 << "King";
        QTest::newRow("zero") << 0 << "";
        // Value names cover only 1 to 13, so an Ace counted as 14 has no name.
        QTest::newRow("Ace counted high") << 14 << "";
    }

    void valuesAreNamedAceToKing()
    {
        QFETCH(int, value);
        QTEST(QString::fromStdString(valueName(value)), "name");
    }
};

QTEST_APPLESS_MAIN(TestCardText)
#include "test_card_text.moc"
