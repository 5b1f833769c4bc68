// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "eval/hand_values.h"

#include <cassert>

const cCard& cardInSlot(const Deck& deck, const HandSlots& hand, std::size_t slot)
{
    const DeckPosition position = hand.at(slot);
    assert(isDeckPosition(position) && "evaluating a hand that was not dealt");
    // The position is checked again by at, so a release build throws instead of reading past the
    // deck.
    return deck.at(static_cast<std::size_t>(position));
}

std::array<std::int16_t, 3> evaluationValues(const Deck& deck, const HandSlots& hand)
{
    // Each slot goes through cardInSlot, so an undealt slot fails there; the values stay in slot
    // order and are not sorted.
    return {cardInSlot(deck, hand, 0).getValue(),
            cardInSlot(deck, hand, 1).getValue(),
            cardInSlot(deck, hand, 2).getValue()};
}
