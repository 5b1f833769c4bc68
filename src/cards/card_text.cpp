// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/card_text.h"

#include <array>

namespace {
// Spades, hearts, diamonds, clubs: the deck's suit order. Index 0 is the suit 1.
constexpr std::string_view suitLetters = "shdc";
// Same order as suitLetters, so one suit index picks the letter, the symbol and the name.
constexpr std::array<std::string_view, 4> suitSymbols{"\u2660", "\u2665", "\u2666", "\u2663"};
constexpr std::array<std::string_view, 4> suitNames{"spades", "hearts", "diamonds", "clubs"};
// Indexed by the stored value less one: Ace to King.
constexpr std::array<std::string_view, 13> shortRanks{"A", "2", "3", "4", "5", "6", "7",
                                                      "8", "9", "10", "J", "Q", "K"};
constexpr std::array<std::string_view, 13> valueNames{
    "Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
    "Eight", "Nine", "Ten", "Jack", "Queen", "King"};

// Positions run suit by suit in runs of thirteen: position 24 is suit index 1 (hearts) and value
// index 11, the Queen.
std::size_t suitIndex(DeckPosition position)
{
    return static_cast<std::size_t>(position / 13);
}

std::size_t valueIndex(DeckPosition position)
{
    return static_cast<std::size_t>(position % 13);
}

// The suit letter at the end of a card's text, and the rank before it.
struct SplitCard
{
    std::string_view rank;
    std::size_t suit = 0;
};

std::optional<SplitCard> splitCard(std::string_view text)
{
    // At least one rank character and the suit letter; the suit is the last character, found by
    // its index in suitLetters.
    if (text.size() < 2)
        return std::nullopt;
    const std::size_t suit = suitLetters.find(text.back());
    if (suit == std::string_view::npos)
        return std::nullopt;
    return SplitCard{text.substr(0, text.size() - 1), suit};
}

DeckPosition positionOf(std::size_t suitAt, std::size_t valueAt)
{
    // Both indexes are zero-based, while deckPosition takes the one-based suit and value.
    return deckPosition(static_cast<int>(suitAt) + 1, static_cast<int>(valueAt) + 1);
}
} // namespace

std::string cardText(DeckPosition position)
{
    if (!isDeckPosition(position))
        return {};
    // The value is written as the digits of the stored value, so the Ten and above take two
    // digits: position 22 gives "10h".
    return std::to_string(valueIndex(position) + 1) + suitLetters[suitIndex(position)];
}

std::optional<DeckPosition> cardFromText(std::string_view text)
{
    const auto card = splitCard(text);
    // The rank must be one or two digits without a leading zero, so "01s" and "0s" are refused and
    // every card has exactly one text.
    if (!card || card->rank.empty() || card->rank.size() > 2 || card->rank.front() == '0')
        return std::nullopt;
    int value = 0;
    for (const char digit : card->rank) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    // Two digits can reach 99; only 1-13 are cards.
    if (value < 1 || value > 13)
        return std::nullopt;
    return positionOf(card->suit, static_cast<std::size_t>(value - 1));
}

std::string cardText(int suit, int storedValue)
{
    if (suit < 1 || suit > 4)
        return {};
    // The value is not range-checked here, unlike the suit.
    return std::to_string(storedValue) + suitLetters[static_cast<std::size_t>(suit - 1)];
}

std::string shortCardText(DeckPosition position, TenAs ten)
{
    if (!isDeckPosition(position))
        return {};
    const std::size_t value = valueIndex(position);
    // Value index 9 is the Ten; only it changes with the TenAs choice, and every other rank comes
    // from shortRanks.
    const std::string_view rank = value == 9 && ten == TenAs::Letter ? "T" : shortRanks[value];
    return std::string(rank) + suitLetters[suitIndex(position)];
}

std::optional<DeckPosition> cardFromShortText(std::string_view text)
{
    const auto card = splitCard(text);
    if (!card)
        return std::nullopt;
    // "T" is turned into "10" so both spellings of the Ten match shortRanks; the comparison is
    // case-sensitive, so "as" or "AS" give no value.
    const std::string_view rank = card->rank == "T" ? std::string_view("10") : card->rank;
    for (std::size_t value = 0; value < shortRanks.size(); ++value) {
        if (shortRanks[value] == rank)
            return positionOf(card->suit, value);
    }
    return std::nullopt;
}

std::string cardWithSymbol(DeckPosition position)
{
    if (!isDeckPosition(position))
        return {};
    return std::string(shortRanks[valueIndex(position)]) + std::string(suitSymbols[suitIndex(position)]);
}

std::string shortValueText(int storedValue)
{
    if (storedValue < 1 || storedValue > 13)
        return {};
    return std::string(shortRanks[static_cast<std::size_t>(storedValue - 1)]);
}

std::string valueName(int storedValue)
{
    if (storedValue < 1 || storedValue > 13)
        return {};
    return std::string(valueNames[static_cast<std::size_t>(storedValue - 1)]);
}

std::string suitName(int suit)
{
    if (suit < 1 || suit > 4)
        return {};
    return std::string(suitNames[static_cast<std::size_t>(suit - 1)]);
}

std::string spokenName(DeckPosition position)
{
    if (!isDeckPosition(position))
        return {};
    // Unlike valueName and suitName this takes a deck position, so the value and suit come from
    // the division by thirteen.
    return std::string(valueNames[valueIndex(position)]) + " of " + std::string(suitNames[suitIndex(position)]);
}
