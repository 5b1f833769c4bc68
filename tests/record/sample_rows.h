// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "play/rule_set_text.h"
#include "record/record_row.h"
#include "support/card_notation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

// Rows for tests: a start-up, a hand and other events, filled as the table fills them.
namespace recordRows {
// Parses the notation through notation::hand and keeps its first three slots, which is the shape
// of a record row's player and dealer cards.
inline std::array<DeckPosition, 3> cards(const std::string& text)
{
    const HandSlots hand = notation::hand(text);
    return {hand[0], hand[1], hand[2]};
}

// Sets only the time, the event and the two balances. Every other field keeps its RecordRow
// default, which is how start-up, reset and cash-out rows are compared.
inline RecordRow balanceEvent(RecordEvent event, std::int32_t before, std::int32_t after)
{
    RecordRow row;
    // Every sample row carries this same fixed time, so a row read back compares equal to the one
    // built, whenever the test runs.
    row.timeMs = 1'797'000'000'000;
    row.event = event;
    row.balanceBefore = before;
    row.balanceAfter = after;
    return row;
}

// A played hand from its stakes and returns; the balance after follows from them.
inline RecordRow playedHand(std::int32_t before, std::int16_t ante, std::int16_t pairPlus,
                            std::int16_t anteReturned, std::int16_t playReturned,
                            std::int16_t pairPlusReturned)
{
    // The after balance starts at 0 and is worked out once the stakes and returns are known.
    RecordRow row = balanceEvent(RecordEvent::Hand, before, 0);
    row.anteBet = ante;
    row.pairPlusBet = pairPlus;
    // Rows built here always stake Play at the Ante's size.
    row.playBet = ante;
    // These cards agree with the hand names set below. Tests that change one of them (the pair
    // hand, the Ante-less win) change the other to match.
    row.playerCards = cards("Qh 6s 4c");
    row.dealerCards = cards("Jd 9c 2h");
    row.isPlayed = true;
    row.playerHand = "Queen High";
    row.dealerHand = "Jack High";
    row.anteReturned = anteReturned;
    row.playReturned = playReturned;
    row.pairPlusReturned = pairPlusReturned;
    // The win is the sum of the three returns. For example, playedHand(100, 5, 5, 20, 10, 0) gives
    // 20 + 10 + 0 = 30.
    row.lastWin = static_cast<std::int16_t>(anteReturned + playReturned + pairPlusReturned);
    // Ante, Pair Plus and Play all leave the balance before the returns come back. Continuing the
    // example: 100 - 5 - 5 - 5 + 30 = 115.
    row.balanceAfter = before - ante - pairPlus - ante + row.lastWin;
    return row;
}

inline RecordRow foldedHand(std::int32_t before, std::int16_t ante, std::int16_t pairPlus)
{
    // Reuses playedHand with no returns, then takes back the Play stake it added.
    RecordRow row = playedHand(before, ante, pairPlus, 0, 0, 0);
    row.playBet = 0;
    row.isPlayed = false;
    // A fold loses only the Ante and Pair Plus stakes. For example, foldedHand(115, 10, 5) ends at
    // 115 - 10 - 5 = 100.
    row.balanceAfter = before - ante - pairPlus;
    return row;
}

// A field as text for a failure message.
template <typename Number>
    requires std::is_integral_v<Number>
inline QString text(Number value)
{
    // Widening to qlonglong lets every integral field, from the int16 stakes to the int64 id,
    // print through one QString::number overload.
    return QString::number(static_cast<qlonglong>(value));
}
inline QString text(bool value)
{
    // This non-template overload is an exact match, so the compiler picks it over the integral
    // template and bools print as words rather than 1 or 0.
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
inline QString text(const std::string& value)
{
    // The quotes make an empty or space-padded name visible in a failure message.
    return QStringLiteral("\"%1\"").arg(QString::fromStdString(value));
}
inline QString text(const std::optional<double>& value)
{
    // Seventeen significant digits tell any two different doubles apart, so values that differ
    // only in their last bits still print differently. An empty optional prints as none.
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("none");
}
inline QString text(const RuleSet& rules)
{
    // This is the same rules text the CSV export writes, for example "ties=lose bonus=beating
    // ...".
    return QString::fromStdString(ruleSetText(rules));
}
inline QString text(const std::array<DeckPosition, 3>& cards)
{
    // Positions print as their numbers. This overload exists because the cards fields hold a
    // std::array.
    return QStringLiteral("%1 %2 %3").arg(cards[0]).arg(cards[1]).arg(cards[2]);
}

// The fields in which two rows differ, one "name: actual, expected" a line; empty when they
// are equal. Compared as QCOMPARE(differences(actual, expected), QString()), a failure names
// every differing field and stops the test where it stands.
inline QString differences(const RecordRow& actual, const RecordRow& expected)
{
    // The generic lambda sends each field to the text overload for its type. A new field type
    // therefore needs an overload above before it can be checked here.
    QStringList lines;
    const auto check = [&lines](const char* name, const auto& a, const auto& e) {
        // The check uses only ==, and the line gives the actual value before the expected one.
        if (!(a == e))
            lines << QStringLiteral("%1: %2, %3").arg(QLatin1String(name), text(a), text(e));
    };
    check("id", actual.id, expected.id);
    check("timeMs", actual.timeMs, expected.timeMs);
    // Enums are cast to int because no text overload takes them directly.
    check("event", int(actual.event), int(expected.event));
    check("balanceBefore", actual.balanceBefore, expected.balanceBefore);
    check("balanceAfter", actual.balanceAfter, expected.balanceAfter);
    check("anteBet", actual.anteBet, expected.anteBet);
    check("pairPlusBet", actual.pairPlusBet, expected.pairPlusBet);
    check("playBet", actual.playBet, expected.playBet);
    check("playerCards", actual.playerCards, expected.playerCards);
    check("dealerCards", actual.dealerCards, expected.dealerCards);
    check("isPlayed", actual.isPlayed, expected.isPlayed);
    check("playerHand", actual.playerHand, expected.playerHand);
    check("dealerHand", actual.dealerHand, expected.dealerHand);
    check("dealerQualified", actual.dealerQualified, expected.dealerQualified);
    check("anteReturned", actual.anteReturned, expected.anteReturned);
    check("playReturned", actual.playReturned, expected.playReturned);
    check("pairPlusReturned", actual.pairPlusReturned, expected.pairPlusReturned);
    check("lastWin", actual.lastWin, expected.lastWin);
    check("playValue", actual.playValue, expected.playValue);
    check("foldValue", actual.foldValue, expected.foldValue);
    check("rules", actual.rules, expected.rules);
    check("coachQuestion", int(actual.coachQuestion), int(expected.coachQuestion));
    // An empty list joins to an empty QString, which is what a passing comparison expects.
    return lines.join(QLatin1Char('\n'));
}
} // namespace recordRows
