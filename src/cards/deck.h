// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/card.h"

#include <array>
#include <cstdint>

// A card is named everywhere by its deck position 0-51; -1 in a slot means no card.
using DeckPosition = std::int16_t;
inline constexpr DeckPosition noCard = -1;
inline constexpr int deckSize = 52;

// The deck is built once and never reordered: a deal only picks positions.
using Deck = std::array<cCard, deckSize>;

// Spades Ace-King are 0-12, hearts 13-25, diamonds 26-38, clubs 39-51. The picture cache,
// the hands and every test rely on this layout.
constexpr DeckPosition deckPosition(int suit, int value)
{
    return static_cast<DeckPosition>((suit - 1) * 13 + (value - 1));
}

constexpr bool isDeckPosition(int position)
{
    return position >= 0 && position < deckSize;
}

void buildDeck(Deck& deck);

// The one deck of the game, built once on first use and shared by every reader.
const Deck& standardDeck();
