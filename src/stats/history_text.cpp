// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/history_text.h"

#include "record/record_row.h"

#include <ctime>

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

std::string cardsText(const std::array<DeckPosition, 3>& cards)
{
    return cardWithLetter(cards[0]) + ' ' + cardWithLetter(cards[1]) + ' ' + cardWithLetter(cards[2]);
}

// A field quoted where it holds a comma, a quote or a line break.
std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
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

std::string utcTimeText(std::int64_t timeMs)
{
    const std::time_t seconds = static_cast<std::time_t>(timeMs / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

void writeHistoryCsv(std::ostream& out, std::span<const RecordRow> rows)
{
    out << "hand,time_utc,ante,pair_plus,play,player_cards,player_hand,dealer_cards,dealer_hand,"
           "result,ante_returned,play_returned,pair_plus_returned,net,balance_after\r\n";
    std::int64_t hand = 0;
    for (const RecordRow& row : rows) {
        if (row.event != RecordEvent::Hand)
            continue;
        out << ++hand << ',' << utcTimeText(row.timeMs) << ',' << row.anteBet << ',' << row.pairPlusBet << ','
            << row.playBet << ',' << cardsText(row.playerCards) << ',' << csvField(row.playerHand) << ','
            << cardsText(row.dealerCards) << ',' << csvField(row.dealerHand) << ','
            << outcomeText(handOutcome(row)) << ',' << row.anteReturned << ',' << row.playReturned << ','
            << row.pairPlusReturned << ',' << handNet(row) << ',' << row.balanceAfter << "\r\n";
    }
}
