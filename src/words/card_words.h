// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"

#include <QString>

namespace words {

// Cards as the player hears them, in the player's language. The stored card texts ("12h")
// and the faces' letters stay as they are; these words are only shown and spoken.

// "Ace" to "King" for a stored value 1-13; empty for any other value.
QString rankName(int storedValue);
// Several of a rank: "Aces", "Sixes"; empty for a value outside 1-13.
QString rankNamePlural(int storedValue);
// "spades", "hearts", "diamonds", "clubs" for a suit 1-4; empty for any other suit.
QString suitName(int suit);
// "Queen of hearts"; empty for a position that is no card.
QString spokenCardName(DeckPosition position);

} // namespace words
