// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/card.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 4> suitLetters{"s", "h", "d", "c"};
constexpr std::array<std::string_view, 13> valueNames{
    "Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
    "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
} // namespace

std::string cCard::toString() const
{
    if (suit < 1 || suit > 4)
        return {};
    return std::to_string(value) + std::string(suitLetters[suit - 1]);
}

std::string cCard::getStringValue() const
{
    if (value < 1 || value > 13)
        return {};
    return std::string(valueNames[value - 1]);
}

std::int16_t cCard::getValue() const
{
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
