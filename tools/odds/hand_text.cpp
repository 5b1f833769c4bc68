// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "hand_text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace odds {
namespace {
constexpr std::string_view rankLetters = "A23456789TJQK"; // stored values 1-13
constexpr std::string_view suitLetters = "shdc";          // suits 1-4

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> found;
    std::string word;
    for (const char c : text + " ") {
        if (c == ' ' || c == ',' || c == '\t') {
            if (!word.empty())
                found.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return found;
}

// The stored value 1-13 of a rank written as a letter, "10", or the game's number.
std::optional<int> rankValue(const std::string& rank)
{
    if (rank.size() == 1 && std::isalpha(static_cast<unsigned char>(rank[0]))) {
        const auto index = rankLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(rank[0]))));
        const bool isFaceOrTen = index == 0 || (index >= 9 && index != std::string_view::npos);
        if (!isFaceOrTen)
            return std::nullopt; // a value from Two to Nine is written as its digit
        return static_cast<int>(index) + 1;
    }
    if (rank.empty() || rank.size() > 2 || !std::all_of(rank.begin(), rank.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        }))
        return std::nullopt;
    const int number = std::stoi(rank);
    if (number < 1 || number > 13 || rank[0] == '0')
        return std::nullopt;
    return number;
}

std::optional<DeckPosition> cardPosition(std::string word)
{
    if (word.size() < 2)
        return std::nullopt;
    std::transform(word.begin(), word.end(), word.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    const auto suit = suitLetters.find(word.back());
    const auto value = rankValue(word.substr(0, word.size() - 1));
    if (suit == std::string_view::npos || !value)
        return std::nullopt;
    return deckPosition(static_cast<int>(suit) + 1, *value);
}
} // namespace

HandText readHandText(const std::string& text)
{
    HandText read;
    const std::vector<std::string> cards = words(text);
    if (cards.size() != 3) {
        read.error = "a hand holds three cards, and \"" + text + "\" has " + std::to_string(cards.size());
        return read;
    }
    for (std::size_t slot = 0; slot < 3; ++slot) {
        const auto position = cardPosition(cards[slot]);
        if (!position) {
            read.error = "\"" + cards[slot] + "\" is not a card: ranks are A K Q J T (or 10) and 9 to 2, "
                "or 1 to 13 as the game writes them; suits are s h d c";
            return read;
        }
        const auto same = std::find(read.cards.begin(), read.cards.begin() + slot, *position);
        if (same != read.cards.begin() + slot) {
            const std::string& first = cards[static_cast<std::size_t>(same - read.cards.begin())];
            read.error = first == cards[slot]
                ? "\"" + cards[slot] + "\" is given twice: a hand holds three different cards"
                : "\"" + first + "\" and \"" + cards[slot] + "\" are the same card: a hand holds three different cards";
            return read;
        }
        read.cards[slot] = *position;
    }
    return read;
}

std::string shortCardText(const cCard& card)
{
    const int stored = card.getValue() == 14 ? 1 : card.getValue();
    if (stored < 1 || stored > 13 || card.getSuit() < 1 || card.getSuit() > 4)
        return {};
    return std::string(1, rankLetters[static_cast<std::size_t>(stored - 1)])
        + suitLetters[static_cast<std::size_t>(card.getSuit() - 1)];
}

} // namespace odds
