// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/history_text.h"

#include <array>

namespace {
constexpr std::array<const char*, 13> valueTexts{"A", "2", "3", "4", "5", "6", "7",
                                                 "8", "9", "10", "J", "Q", "K"};
// Spades, hearts, diamonds, clubs: the deck's suit order.
constexpr std::array<const char*, 4> suitSymbols{"\u2660", "\u2665", "\u2666", "\u2663"};
constexpr std::array<const char*, 4> suitLetters{"s", "h", "d", "c"};

std::string cardText(DeckPosition position, const std::array<const char*, 4>& suits)
{
    if (!isDeckPosition(position))
        return {};
    return std::string(valueTexts[static_cast<std::size_t>(position % 13)])
        + suits[static_cast<std::size_t>(position / 13)];
}

} // namespace

std::string cardWithSymbol(DeckPosition position)
{
    return cardText(position, suitSymbols);
}

std::string cardWithLetter(DeckPosition position)
{
    return cardText(position, suitLetters);
}

bool isRedCard(DeckPosition position)
{
    const int suit = position / 13;
    return isDeckPosition(position) && (suit == 1 || suit == 2);
}

std::string outcomeText(HandOutcome outcome)
{
    switch (outcome) {
    case HandOutcome::Folded: return "Folded";
    case HandOutcome::Won: return "Won";
    case HandOutcome::Lost: return "Lost";
    case HandOutcome::DealerDidNotQualify: return "Dealer did not qualify";
    case HandOutcome::CompleteTie: return "Complete tie (lost)";
    }
    return {};
}
