// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/record_text.h"

#include "cards/card_text.h"

#include <cstdio>
#include <ctime>
#include <sstream>

namespace {
// The stored names: changing one breaks every record already written.
constexpr std::array<std::pair<RecordEvent, std::string_view>, 5> eventNames{{
    {RecordEvent::Hand, "hand"},
    {RecordEvent::Reset, "reset"},
    {RecordEvent::CashOut, "cash out"},
    {RecordEvent::StartUp, "start-up"},
    {RecordEvent::StartUpFallback, "start-up fallback"},
}};

// Both lookups walk this table in each direction, so each question and each name must appear only
// once.
constexpr std::array<std::pair<DecisionWarning, std::string_view>, 3> questionNames{{
    {DecisionWarning::None, ""},
    {DecisionWarning::Kept, "kept"},
    {DecisionWarning::Changed, "changed"},
}};
} // namespace

std::string coachQuestionName(DecisionWarning question)
{
    // A question that is not in the table gets an empty name.
    for (const auto& [known, name] : questionNames) {
        if (known == question)
            return std::string(name);
    }
    return {};
}

std::optional<DecisionWarning> coachQuestionFromName(std::string_view name)
{
    for (const auto& [question, known] : questionNames) {
        if (known == name)
            return question;
    }
    return std::nullopt;
}

// An event with no entry gives an empty name. eventNumberSql stops at the first number with no
// name, so the enum's numbers must stay without a gap.
std::string eventName(RecordEvent event)
{
    for (const auto& [known, name] : eventNames) {
        if (known == event)
            return std::string(name);
    }
    return {};
}

std::optional<RecordEvent> eventFromName(std::string_view name)
{
    for (const auto& [event, known] : eventNames) {
        if (known == name)
            return event;
    }
    return std::nullopt;
}

std::string cardsText(const RecordCards& cards)
{
    std::string text;
    for (const DeckPosition card : cards) {
        // Any position that is not a deck position, noCard included, makes the whole text empty.
        // This is what non-hand rows store for their cards.
        if (!isDeckPosition(card))
            return {};
        text += (text.empty() ? "" : " ") + cardText(card);
    }
    return text;
}

std::optional<RecordCards> cardsFromText(std::string_view text)
{
    RecordCards cards{noCard, noCard, noCard};
    // Empty text reads back as three noCards, the cards of a non-hand row, rather than as a
    // failure.
    if (text.empty())
        return cards;
    std::istringstream words{std::string(text)};
    std::string word;
    std::size_t count = 0;
    while (words >> word) {
        const std::optional<DeckPosition> card = cardFromText(word);
        // A word that is no card, or a fourth word, fails at once. Fewer than three words fails
        // after the loop.
        if (!card || count == cards.size())
            return std::nullopt;
        cards[count++] = *card;
    }
    if (count != cards.size())
        return std::nullopt;
    return cards;
}

std::string utcTimeText(std::int64_t timeMs)
{
    // This division rounds down, so millis always falls within 0 to 999. For example, timeMs -1
    // gives seconds -1 and millis 999, which is 1969-12-31T23:59:59.999Z, while 1500 gives 1 and
    // 500.
    const auto seconds = static_cast<std::time_t>(timeMs >= 0 ? timeMs / 1000 : (timeMs - 999) / 1000);
    const auto millis = static_cast<int>(timeMs - static_cast<std::int64_t>(seconds) * 1000);
    std::tm utc{};
    // gmtime_r, the POSIX form, fills the caller's struct instead of a shared static one.
    gmtime_r(&seconds, &utc);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, which is why both are added back here.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}
