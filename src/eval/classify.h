// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "eval/hand_category.h"

// Hand classification. Every operation reads slots 0-2 of a dealt hand through the deck;
// the order of the cards in the slots never changes a result.

// Straight Flush, Three of a Kind, Straight, Flush, Pair, or the high-card category of the
// hand's highest card (Five High to Ace High). Never None for a dealt hand.
HandCategory evaluateHand(const Deck& deck, const HandSlots& hand);

bool isFlush(const Deck& deck, const HandSlots& hand);
// Ace-Two-Three counts as a straight; King-Ace-Two does not.
bool isStraight(const Deck& deck, const HandSlots& hand);
bool isThreeOfAKind(const Deck& deck, const HandSlots& hand);
// True for a three of a kind as well.
bool isPair(const Deck& deck, const HandSlots& hand);
