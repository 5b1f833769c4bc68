// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/card_text.h" // the history's cards are written by cardWithSymbol
#include "cards/deck.h"
#include "stats/hand_outcome.h"

#include <string>

bool isRedCard(DeckPosition position);

// "Won", "Lost", "Dealer did not qualify", "Complete tie (lost)", "Folded".
std::string outcomeText(HandOutcome outcome);
