// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"
#include "stats/hand_outcome.h"

#include <string>

// "A♠", "10♥": the card as the history shows it. Empty for a position that is no card.
std::string cardWithSymbol(DeckPosition position);
// "As", "10h": the same in plain letters.
std::string cardWithLetter(DeckPosition position);
bool isRedCard(DeckPosition position);

// "Won", "Lost", "Dealer did not qualify", "Complete tie (lost)", "Folded".
std::string outcomeText(HandOutcome outcome);
