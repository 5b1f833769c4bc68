// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"

// Values that break ties between hands of equal score. All take a dealt hand and look at
// evaluation values only (Ace 14), never at suits.

std::int16_t highCardValue(const Deck& deck, const HandSlots& hand);
std::int16_t middleCardValue(const Deck& deck, const HandSlots& hand);
std::int16_t lowCardValue(const Deck& deck, const HandSlots& hand);
// The value shared by two of the cards (the common value of a three of a kind); 0 if none.
std::int16_t pairValue(const Deck& deck, const HandSlots& hand);
// The value of the card outside the pair (the common value of a three of a kind); 0 if none.
std::int16_t kickerValue(const Deck& deck, const HandSlots& hand);

enum class Comparison : std::int16_t { Equal = 0, FirstHigher = 1, SecondHigher = 2 };

// Card by card from the highest down; Ace-Two-Three counts its Ace below the Two.
Comparison compareHighCards(const Deck& deck, const HandSlots& first, const HandSlots& second);
