// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"

#include <array>

// The card in a hand's slot. Every evaluation requires a dealt hand: slots 0-2 hold
// positions 0-51. A broken precondition is a programming error: it asserts in debug
// builds and throws std::out_of_range otherwise, never reading outside the deck.
const cCard& cardInSlot(const Deck& deck, const HandSlots& hand, std::size_t slot);

// The evaluation values (Ace 14) of slots 0, 1 and 2, in slot order.
std::array<std::int16_t, 3> evaluationValues(const Deck& deck, const HandSlots& hand);
