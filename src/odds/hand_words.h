// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"

#include <array>
#include <string>

namespace odds {

// A hand as a player says it: "Queen-Six-Four", highest card first; a pair's pair first
// ("Nine-Nine-King"); Ace-Two-Three, whose Ace plays low, as "Three-Two-Ace".
std::string handWords(const Deck& deck, const HandSlots& hand);

// The hand's cards in the order handWords says them, for a display that names them in another
// language.
std::array<cCard, 3> cardsInWordOrder(const Deck& deck, const HandSlots& hand);

} // namespace odds
