// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"

#include <string>

namespace odds {

// A hand as tcp-odds writes it, in English: "Queen-Six-Four", "Nine-Nine-King", and
// Ace-Two-Three, whose Ace plays low, as "Three-Two-Ace" (see cardsInWordOrder).
std::string handWords(const Deck& deck, const HandSlots& hand);

} // namespace odds
