// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/card.h"

#include "cards/card_text.h"

std::string cCard::toString() const
{
    // Empty for a suit outside 1-4, as cardText decides.
    return cardText(suit, value);
}

std::string cCard::getStringValue() const
{
    return valueName(value);
}

std::int16_t cCard::getValue() const
{
    // Hands are ranked with the Ace high: a stored 1 comes back as 14, so an Ace beats a King's
    // 13, and every other value comes back unchanged.
    return value == 1 ? std::int16_t{14} : value;
}

std::int16_t cCard::getSuit() const
{
    return suit;
}

void cCard::setValue(std::int16_t newValue)
{
    value = newValue;
}

void cCard::setSuit(std::int16_t newSuit)
{
    suit = newSuit;
}
