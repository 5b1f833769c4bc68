// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/deck.h"

void buildDeck(Deck& deck)
{
    // Suit by suit, Ace to King: the order that gives deckPosition() its meaning.
    std::size_t k = 0;
    for (std::int16_t suit = 1; suit <= 4; ++suit) {
        for (std::int16_t value = 1; value <= 13; ++value) {
            deck[k] = cCard{};
            deck[k].setSuit(suit);
            deck[k].setValue(value);
            ++k;
        }
    }
}

const Deck& standardDeck()
{
    static const Deck deck = [] {
        Deck built{};
        buildDeck(built);
        return built;
    }();
    return deck;
}
