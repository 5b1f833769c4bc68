// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/card.h"
#include "cards/deck.h"
#include "cards/hand.h"

#include <QTest>

#include <stdexcept>
#include <vector>

// Checks cCard's text and value rules, the standard deck's layout and cHand's bounds-checked
// slots.
class TestCards : public QObject
{
    Q_OBJECT

private slots:
    void cardTexts_data()
    {
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("evaluation");

        // A card never set keeps suit and value 0, with empty text and name.
        QTest::newRow("new card") << 0 << 0 << "" << "" << 0;
        // An Ace is stored as 1 and written "1h", but getValue reports 14 so that it ranks above
        // the King.
        QTest::newRow("Ace of hearts") << 2 << 1 << "1h" << "Ace" << 14;
        QTest::newRow("Ten of hearts") << 2 << 10 << "10h" << "Ten" << 10;
        QTest::newRow("King of clubs") << 4 << 13 << "13c" << "King" << 13;
        // An unknown suit blanks the stored text, while the value still has a name.
        QTest::newRow("unknown suit") << 5 << 7 << "" << "Seven" << 7;
        // A value of 14 set directly keeps its number in the text but has no name.
        QTest::newRow("value 14 stored") << 1 << 14 << "14s" << "" << 14;
        QTest::newRow("negative value") << 3 << -2 << "-2d" << "" << -2;
    }

    void cardTexts()
    {
        QFETCH(int, suit);
        QFETCH(int, value);
        cCard card;
        // The "new card" row skips the setters so that it tests a default-constructed card.
        if (suit != 0 || value != 0) {
            card.setSuit(static_cast<std::int16_t>(suit));
            card.setValue(static_cast<std::int16_t>(value));
        }
        QTEST(QString::fromStdString(card.toString()), "text");
        QTEST(QString::fromStdString(card.getStringValue()), "name");
        QTEST(int(card.getValue()), "evaluation");
        QCOMPARE(card.getSuit(), suit);
    }

    void deckLayoutIsSuitBySuitAceToKing()
    {
        const Deck& deck = standardDeck();
        for (int suit = 1; suit <= 4; ++suit) {
            for (int value = 1; value <= 13; ++value) {
                const auto& card = deck[static_cast<std::size_t>(deckPosition(suit, value))];
                QCOMPARE(card.getSuit(), suit);
                // Every Ace in the deck evaluates as 14.
                QCOMPARE(card.getValue(), value == 1 ? 14 : value);
            }
        }
        QCOMPARE(deck[0].toString(), "1s");
        QCOMPARE(deck[12].toString(), "13s");
        QCOMPARE(deck[13].toString(), "1h");
        QCOMPARE(deck[51].toString(), "13c");
    }

    void handSlotsAndIndexErrors()
    {
        cHand hand;
        // A new hand holds 0 in its slots, and reset fills them with -1.
        QCOMPARE(hand.getCard(0), 0); // slots start at 0 until reset
        hand.reset();
        for (std::int16_t slot = 0; slot < cHand::slotCount; ++slot)
            QCOMPARE(hand.getCard(slot), -1);

        hand.setCard(10, 51);
        QCOMPARE(hand.getCard(10), 51);
        // Slots run from 0 to 10, and an index outside that range raises out_of_range on both read
        // and write.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, hand.getCard(11));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, hand.getCard(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, hand.setCard(11, 3));
        // A refused write leaves the slot as it was.
        QCOMPARE(hand.getCard(10), 51);
    }

    void handCopiesStopAtTheFirstMissingIndex()
    {
        cHand hand;
        hand.reset();
        const std::vector<std::int16_t> full{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // setHand copies from the source index by index into the 11 slots.
        hand.setHand(full);
        std::vector<std::int16_t> copy(11, -5);
        hand.getHand(copy);
        QCOMPARE(copy, full);

        hand.reset();
        const std::vector<std::int16_t> shortSource{20, 21, 22};
        // With only three source entries, the copy throws at index 3 after writing slots 0 to 2.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, hand.setHand(shortSource));
        QCOMPARE(hand.getCard(2), 22); // copied before the missing index
        QCOMPARE(hand.getCard(3), -1);

        std::vector<std::int16_t> shortTarget(4, 0);
        // getHand likewise fills the target's four entries, then throws at the fifth.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, hand.getHand(shortTarget));
        QCOMPARE(shortTarget, (std::vector<std::int16_t>{20, 21, 22, -1}));
    }
};

QTEST_APPLESS_MAIN(TestCards)
#include "test_cards.moc"
