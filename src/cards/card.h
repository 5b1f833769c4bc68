// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// One playing card. The suit is 1-4 (spades, hearts, diamonds, clubs) and the stored value
// 1-13 with the Ace as 1; hands are ranked by getValue(), where the Ace counts 14.
// Setters store whatever they are given: the deck only ever sets valid cards.
class cCard
{
public:
    // "1s" for the Ace of spades, "13c" for the King of clubs; also the stem of the
    // face picture's file name, so the format must not change. Empty for an unknown suit.
    std::string toString() const;
    // "Ace" to "King"; empty for a value outside 1-13.
    std::string getStringValue() const;
    std::int16_t getValue() const;
    std::int16_t getSuit() const;
    void setValue(std::int16_t newValue);
    void setSuit(std::int16_t newSuit);

private:
    std::int16_t value = 0;
    std::int16_t suit = 0;
};
