// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/card_text.h" // the history's cards are written by cardWithSymbol
#include "cards/deck.h"

bool isRedCard(DeckPosition position);
