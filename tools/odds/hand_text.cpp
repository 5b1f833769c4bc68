// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "hand_text.h"

#include "cards/card_text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace odds {
namespace {
// Splits on spaces, commas and tabs. The added space ends the last word, and a run of separators
// gives no empty words, so "Qh, 6s" gives two words.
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

// Capitals or small letters alike, in the short form ("Qh", "Th", "10h") or in the game's
// own numbers ("12h", Ace as 1).
std::optional<DeckPosition> cardPosition(std::string word)
{
    if (word.empty())
        return std::nullopt;
    // Every letter is made a capital and then the last one, the suit, is made small, so "qH", "QH"
    // and "qh" all become "Qh".
    std::transform(word.begin(), word.end(), word.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    word.back() = static_cast<char>(std::tolower(static_cast<unsigned char>(word.back())));
    // The short form is tried first, then the game's numbers.
    if (const auto card = cardFromShortText(word))
        return card;
    return cardFromText(word);
}
} // namespace

HandText readHandText(const std::string& text)
{
    HandText read;
    const std::vector<std::string> cards = words(text);
    // Any count but three is refused before a single card is read, and the error gives the count
    // found.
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
        // Only the slots already filled are searched, so the default value in a later slot never
        // matches.
        const auto same = std::find(read.cards.begin(), read.cards.begin() + slot, *position);
        if (same != read.cards.begin() + slot) {
            const std::string& first = cards[static_cast<std::size_t>(same - read.cards.begin())];
            // The word that named the earlier card tells a repeated text apart from two spellings
            // of one card, such as "qh" and "QH".
            read.error = first == cards[slot]
                ? "\"" + cards[slot] + "\" is given twice: a hand holds three different cards"
                : "\"" + first + "\" and \"" + cards[slot] + "\" are the same card: a hand holds three different cards";
            return read;
        }
        read.cards[slot] = *position;
    }
    return read;
}

} // namespace odds
