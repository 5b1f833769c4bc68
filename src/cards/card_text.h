// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every way the game writes or reads a card. Writers give empty text for a position that is
// no card; readers give no value for text that is not exactly one card of their form.

// The stored form, "1s" for the Ace of spades, "12h" for the Queen of hearts: the stem of
// the face picture's file name and the record's card text, so it must never change.
std::string cardText(DeckPosition position);
std::optional<DeckPosition> cardFromText(std::string_view text);
// The stored form of any suit and stored value, as cCard::toString writes it: the value in
// digits whatever it is ("14s"), empty for a suit outside 1-4.
std::string cardText(int suit, int storedValue);

// The short form a player writes: "As", "Qh", "10s". The odds tool prints the Ten as "T"
// ("Ts") so that every card is two letters wide; the history writes "10".
enum class TenAs : std::uint8_t { Digits, Letter };
std::string shortCardText(DeckPosition position, TenAs ten = TenAs::Digits);
// Ranks A K Q J, 10 or T, and 9 down to 2 in capitals; suits s h d c in small letters.
std::optional<DeckPosition> cardFromShortText(std::string_view text);

// "A♠", "10♥": the short form with the suit's symbol, as the hand history shows it.
std::string cardWithSymbol(DeckPosition position);

// "A", "2" ... "10", "J", "Q", "K": the rank of the short form, for a stored value 1-13;
// empty for any other value.
std::string shortValueText(int storedValue);

// "Ace" to "King" for a stored value 1-13; empty for any other value.
std::string valueName(int storedValue);
// "spades", "hearts", "diamonds", "clubs" for a suit 1-4; empty for any other suit.
std::string suitName(int suit);
// A card as a person says it: "Queen of hearts", "Ace of spades".
std::string spokenName(DeckPosition position);
