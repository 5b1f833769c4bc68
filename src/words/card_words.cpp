// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "words/card_words.h"

#include <QCoreApplication>

#include <array>

namespace {
// The context every lookup here uses must match the one the QT_TRANSLATE_NOOP markers below give,
// or the words read back untranslated; spokenCardName spells the same context out as a literal.
constexpr char context[] = "CardName";

// Indexed by the stored value less one: Ace to King.
constexpr std::array<const char*, 13> ranks{
    QT_TRANSLATE_NOOP("CardName", "Ace"),   QT_TRANSLATE_NOOP("CardName", "Two"),
    QT_TRANSLATE_NOOP("CardName", "Three"), QT_TRANSLATE_NOOP("CardName", "Four"),
    QT_TRANSLATE_NOOP("CardName", "Five"),  QT_TRANSLATE_NOOP("CardName", "Six"),
    QT_TRANSLATE_NOOP("CardName", "Seven"), QT_TRANSLATE_NOOP("CardName", "Eight"),
    QT_TRANSLATE_NOOP("CardName", "Nine"),  QT_TRANSLATE_NOOP("CardName", "Ten"),
    QT_TRANSLATE_NOOP("CardName", "Jack"),  QT_TRANSLATE_NOOP("CardName", "Queen"),
    QT_TRANSLATE_NOOP("CardName", "King"),
};
// In the same order as ranks, so one stored value picks a rank's singular and its plural from the
// same slot.
constexpr std::array<const char*, 13> rankPlurals{
    QT_TRANSLATE_NOOP("CardName", "Aces"),   QT_TRANSLATE_NOOP("CardName", "Twos"),
    QT_TRANSLATE_NOOP("CardName", "Threes"), QT_TRANSLATE_NOOP("CardName", "Fours"),
    QT_TRANSLATE_NOOP("CardName", "Fives"),  QT_TRANSLATE_NOOP("CardName", "Sixes"),
    QT_TRANSLATE_NOOP("CardName", "Sevens"), QT_TRANSLATE_NOOP("CardName", "Eights"),
    QT_TRANSLATE_NOOP("CardName", "Nines"),  QT_TRANSLATE_NOOP("CardName", "Tens"),
    QT_TRANSLATE_NOOP("CardName", "Jacks"),  QT_TRANSLATE_NOOP("CardName", "Queens"),
    QT_TRANSLATE_NOOP("CardName", "Kings"),
};
// Spades, hearts, diamonds, clubs: the deck's suit order.
constexpr std::array<const char*, 4> suits{
    QT_TRANSLATE_NOOP("CardName", "spades"),
    QT_TRANSLATE_NOOP("CardName", "hearts"),
    QT_TRANSLATE_NOOP("CardName", "diamonds"),
    QT_TRANSLATE_NOOP("CardName", "clubs"),
};

// Turns a 1-based number into a 0-based slot and translates the word stored there. A number below
// 1 or above the array's size gives an empty string: suitName(5) and rankName(0) are empty, while
// rankName(12) reads slot 11, "Queen".
template <std::size_t size>
QString wordAt(const std::array<const char*, size>& words, int number)
{
    if (number < 1 || number > int(size))
        return {};
    return QCoreApplication::translate(context, words[static_cast<std::size_t>(number - 1)]);
}
} // namespace

namespace words {

QString rankName(int storedValue)
{
    return wordAt(ranks, storedValue);
}

QString rankNamePlural(int storedValue)
{
    return wordAt(rankPlurals, storedValue);
}

QString suitName(int suit)
{
    return wordAt(suits, suit);
}

// Each suit takes a run of 13 positions, in the deck's suit order, with ranks Ace to King inside
// each run. Position 24 gives 24 % 13 + 1 = 12, a Queen, and 24 / 13 + 1 = 2, hearts: "Queen of
// hearts".
QString spokenCardName(DeckPosition position)
{
    // A position isDeckPosition rejects gives an empty string before any arithmetic is done.
    if (!isDeckPosition(position))
        return {};
    //: A card: %1 is its rank ("Queen"), %2 its suit ("hearts").
    return QCoreApplication::translate("CardName", "%1 of %2")
        .arg(rankName(position % 13 + 1), suitName(position / 13 + 1));
}

} // namespace words
