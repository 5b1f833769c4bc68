// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

// A general-purpose holder of up to eleven deck positions. The table keeps its two
// hands as plain arrays instead; this class is kept for tools and future games.
// Slot indices outside 0-10 are refused with std::out_of_range.
class cHand
{
public:
    static constexpr int slotCount = 11;

    void setCard(std::int16_t slot, std::int16_t position);
    std::int16_t getCard(std::int16_t slot) const;
    // Copy elements 0-10 in order; a source or target shorter than eleven throws
    // std::out_of_range at the first missing index, keeping what was copied before it.
    void setHand(std::span<const std::int16_t> cards);
    void getHand(std::span<std::int16_t> cards) const;
    void reset();

private:
    std::array<std::int16_t, slotCount> positions{};
};
