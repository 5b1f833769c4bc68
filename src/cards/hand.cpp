// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/hand.h"

#include <stdexcept>
#include <string>

namespace {
std::size_t checkedSlot(int slot)
{
    // The int16 slot is widened to int, so a negative slot such as -1 is caught here instead of
    // wrapping to a huge index.
    if (slot < 0 || slot >= cHand::slotCount)
        throw std::out_of_range("cHand: slot " + std::to_string(slot) + " is outside 0-10");
    return static_cast<std::size_t>(slot);
}
} // namespace

void cHand::setCard(std::int16_t slot, std::int16_t position)
{
    positions[checkedSlot(slot)] = position;
}

std::int16_t cHand::getCard(std::int16_t slot) const
{
    return positions[checkedSlot(slot)];
}

void cHand::setHand(std::span<const std::int16_t> cards)
{
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // The source must hold at least eleven elements; any past index 10 are ignored.
        if (i >= cards.size())
            throw std::out_of_range("cHand::setHand: the source has no index " + std::to_string(i));
        positions[i] = cards[i];
    }
}

void cHand::getHand(std::span<std::int16_t> cards) const
{
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i >= cards.size())
            throw std::out_of_range("cHand::getHand: the target has no index " + std::to_string(i));
        cards[i] = positions[i];
    }
}

void cHand::reset()
{
    // Every slot becomes -1, the no-card marker of deck positions; a fresh cHand starts with every
    // slot at 0 instead.
    positions.fill(-1);
}
