// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/record_csv.h"

#include "play/rule_set_text.h"
#include "record/record_text.h"

#include <charconv>
#include <initializer_list>
#include <iterator>

// Puts the comma that goes before every field except the first of a line. Since end sets isFirst
// again, one CsvLine can write line after line into the same text.
void CsvLine::separate()
{
    if (!isFirst)
        text += ',';
    isFirst = false;
}

void CsvLine::addText(std::string_view field)
{
    separate();
    // A field with no comma, quote, CR or LF goes in as it is. Any of them makes the whole field
    // quoted with each quote doubled, so say "hi" is written as "say ""hi""".
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        text += field;
        return;
    }
    text += '"';
    for (const char c : field) {
        text += c;
        if (c == '"')
            text += '"';
    }
    text += '"';
}

void CsvLine::addNumber(std::int64_t number)
{
    separate();
    // Twenty-four chars hold any int64 in decimal, which takes at most 20 with the sign, so
    // to_chars always has room.
    char digits[24];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), number);
    text.append(digits, written.ptr);
}

void CsvLine::addValue(const std::optional<double>& value)
{
    separate();
    // A missing value still gets its comma and leaves an empty field, so the later columns stay in
    // place.
    if (!value)
        return;
    char digits[32];
    // to_chars with no format gives the shortest text that reads back as the same double, for
    // example 0.1 rather than 0.10000000000000001.
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), *value);
    text.append(digits, written.ptr);
}

void CsvLine::addEmpty()
{
    separate();
}

void CsvLine::end()
{
    // Every line ends with CRLF, the header included. Resetting isFirst lets the next field start
    // a new line without a comma.
    text += "\r\n";
    isFirst = true;
}

std::string recordCsvHeader()
{
    std::string text;
    CsvLine line(text);
    // These names must stay in the same order as the fields recordCsvLine adds.
    for (const char* column : {"id", "time_utc", "event", "balance_before", "balance_after", "ante_bet",
                               "pair_plus_bet", "play_bet", "player_cards", "dealer_cards", "is_played",
                               "player_hand", "dealer_hand", "dealer_qualified", "ante_returned",
                               "play_returned", "pair_plus_returned", "last_win", "play_value", "fold_value", "rules",
                               "coach_question"})
        line.addText(column);
    line.end();
    return text;
}

std::string recordCsvLine(const RecordRow& row)
{
    std::string text;
    CsvLine line(text);
    // Only hands have stakes and cards; other events leave those columns empty.
    const bool isHand = row.event == RecordEvent::Hand;
    // For other events the stakes, flags and returns become empty fields, not 0. The card,
    // hand-name and value columns come out empty for them without help, because those fields keep
    // their defaults.
    const auto handOnly = [&](std::int64_t number) { isHand ? line.addNumber(number) : line.addEmpty(); };
    line.addNumber(row.id);
    line.addText(utcTimeText(row.timeMs));
    line.addText(eventName(row.event));
    line.addNumber(row.balanceBefore);
    line.addNumber(row.balanceAfter);
    handOnly(row.anteBet);
    handOnly(row.pairPlusBet);
    handOnly(row.playBet);
    line.addText(cardsText(row.playerCards));
    line.addText(cardsText(row.dealerCards));
    handOnly(row.isPlayed ? 1 : 0);
    line.addText(row.playerHand);
    line.addText(row.dealerHand);
    handOnly(row.dealerQualified ? 1 : 0);
    handOnly(row.anteReturned);
    handOnly(row.playReturned);
    handOnly(row.pairPlusReturned);
    handOnly(row.lastWin);
    line.addValue(row.playValue);
    line.addValue(row.foldValue);
    // Other events get an empty rules field, since their rules are only the default.
    line.addText(isHand ? ruleSetText(row.rules) : std::string());
    line.addText(coachQuestionName(row.coachQuestion));
    line.end();
    return text;
}
