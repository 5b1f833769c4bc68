// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/record_csv.h"

#include "record/record_text.h"

#include <charconv>
#include <iterator>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {
std::string line(std::initializer_list<std::string> fields)
{
    std::string text;
    bool isFirst = true;
    for (const std::string& field : fields) {
        if (!std::exchange(isFirst, false))
            text += ',';
        appendCsvText(text, field);
    }
    return text + "\r\n";
}

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

// The shortest text that reads back as the same double ("-10", "0.1", "-4.1666666666666661");
// empty where there is no value.
std::string value(const std::optional<double>& value)
{
    if (!value)
        return {};
    char text[32];
    const std::to_chars_result written = std::to_chars(std::begin(text), std::end(text), *value);
    return std::string(text, written.ptr);
}

std::string yesNo(bool isTrue)
{
    return isTrue ? "1" : "0";
}
} // namespace

void appendCsvText(std::string& line, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += field;
        return;
    }
    line += '"';
    for (const char c : field) {
        line += c;
        if (c == '"')
            line += '"';
    }
    line += '"';
}

std::string recordCsvHeader()
{
    return line({"id", "time_utc", "event", "balance_before", "balance_after", "ante_bet",
                 "pair_plus_bet", "play_bet", "player_cards", "dealer_cards", "is_played",
                 "player_hand", "dealer_hand", "dealer_qualified", "ante_returned",
                 "play_returned", "pair_plus_returned", "last_win", "play_value", "fold_value"});
}

std::string recordCsvValue(const std::optional<double>& number)
{
    return value(number);
}

std::string recordCsvLine(const RecordRow& row)
{
    // Only hands have stakes and cards; other events leave those columns empty.
    const bool isHand = row.event == RecordEvent::Hand;
    const auto handOnly = [isHand](const std::string& text) { return isHand ? text : std::string(); };
    return line({number(row.id), utcTimeText(row.timeMs), eventName(row.event),
                 number(row.balanceBefore), number(row.balanceAfter),
                 handOnly(number(row.anteBet)), handOnly(number(row.pairPlusBet)),
                 handOnly(number(row.playBet)), cardsText(row.playerCards),
                 cardsText(row.dealerCards), handOnly(yesNo(row.isPlayed)), row.playerHand,
                 row.dealerHand, handOnly(yesNo(row.dealerQualified)),
                 handOnly(number(row.anteReturned)), handOnly(number(row.playReturned)),
                 handOnly(number(row.pairPlusReturned)), handOnly(number(row.lastWin)),
                 value(row.playValue), value(row.foldValue)});
}
