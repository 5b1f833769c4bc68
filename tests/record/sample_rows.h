// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"
#include "support/card_notation.h"

#include <QTest>

#include <string>

// Rows for tests: a start-up, a hand and other events, filled as the table fills them.
namespace recordRows {
inline std::array<DeckPosition, 3> cards(const std::string& text)
{
    const HandSlots hand = notation::hand(text);
    return {hand[0], hand[1], hand[2]};
}

inline RecordRow balanceEvent(RecordEvent event, std::int32_t before, std::int32_t after)
{
    RecordRow row;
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
    RecordRow row = balanceEvent(RecordEvent::Hand, before, 0);
    row.anteBet = ante;
    row.pairPlusBet = pairPlus;
    row.playBet = ante;
    row.playerCards = cards("Qh 6s 4c");
    row.dealerCards = cards("Jd 9c 2h");
    row.isPlayed = true;
    row.playerHand = "Queen High";
    row.dealerHand = "Jack High";
    row.anteReturned = anteReturned;
    row.playReturned = playReturned;
    row.pairPlusReturned = pairPlusReturned;
    row.lastWin = static_cast<std::int16_t>(anteReturned + playReturned + pairPlusReturned);
    row.balanceAfter = before - ante - pairPlus - ante + row.lastWin;
    return row;
}

inline RecordRow foldedHand(std::int32_t before, std::int16_t ante, std::int16_t pairPlus)
{
    RecordRow row = playedHand(before, ante, pairPlus, 0, 0, 0);
    row.playBet = 0;
    row.isPlayed = false;
    row.balanceAfter = before - ante - pairPlus;
    return row;
}

// Every field, so a comparison shows which one differs.
inline void compareRows(const RecordRow& actual, const RecordRow& expected)
{
    QCOMPARE(actual.id, expected.id);
    QCOMPARE(actual.timeMs, expected.timeMs);
    QCOMPARE(int(actual.event), int(expected.event));
    QCOMPARE(actual.balanceBefore, expected.balanceBefore);
    QCOMPARE(actual.balanceAfter, expected.balanceAfter);
    QCOMPARE(actual.anteBet, expected.anteBet);
    QCOMPARE(actual.pairPlusBet, expected.pairPlusBet);
    QCOMPARE(actual.playBet, expected.playBet);
    QCOMPARE(actual.playerCards, expected.playerCards);
    QCOMPARE(actual.dealerCards, expected.dealerCards);
    QCOMPARE(actual.isPlayed, expected.isPlayed);
    QCOMPARE(actual.playerHand, expected.playerHand);
    QCOMPARE(actual.dealerHand, expected.dealerHand);
    QCOMPARE(actual.dealerQualified, expected.dealerQualified);
    QCOMPARE(actual.anteReturned, expected.anteReturned);
    QCOMPARE(actual.playReturned, expected.playReturned);
    QCOMPARE(actual.pairPlusReturned, expected.pairPlusReturned);
    QCOMPARE(actual.lastWin, expected.lastWin);
    QCOMPARE(actual.playValue, expected.playValue);
    QCOMPARE(actual.foldValue, expected.foldValue);
}
} // namespace recordRows
