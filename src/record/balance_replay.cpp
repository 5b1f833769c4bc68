// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/balance_replay.h"

#include "record/record_text.h"

#include <algorithm>
#include <limits>

namespace {
// The table holds its balance at the 32-bit limits rather than wrap.
std::int64_t held(std::int64_t balance)
{
    return std::clamp<std::int64_t>(balance, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
}

std::int64_t handChange(const RecordRow& row, bool wereStakesTakenBeforeReset)
{
    const std::int64_t stakes = wereStakesTakenBeforeReset
        ? row.playBet
        : std::int64_t{row.anteBet} + row.pairPlusBet + row.playBet;
    return std::int64_t{row.lastWin} - stakes;
}

// Reset Balance while a hand waited for Play or Fold starts from the balance on the screen,
// which the hand's Ante and Pair Plus stakes had already left.
// When the reset is the last row, the hand it interrupted is not settled yet: its stakes are
// at most the largest Ante and Pair Plus.
bool isResetInAHand(const std::vector<RecordRow>& rows, std::size_t i, std::int64_t balance)
{
    if (rows[i].event != RecordEvent::Reset)
        return false;
    if (i + 1 == rows.size()) {
        constexpr std::int64_t largestStakes = 100 + 100;
        return rows[i].balanceBefore < balance && rows[i].balanceBefore >= held(balance - largestStakes);
    }
    if (rows[i + 1].event != RecordEvent::Hand)
        return false;
    const RecordRow& hand = rows[i + 1];
    return rows[i].balanceBefore == held(balance - hand.anteBet - hand.pairPlusBet);
}

std::string describe(const RecordRow& row, std::size_t index, const std::string& why)
{
    return "row " + std::to_string(index + 1) + " (id " + std::to_string(row.id) + ", "
        + eventName(row.event) + "): " + why;
}
} // namespace

BalanceReplay replayBalance(const std::vector<RecordRow>& rows)
{
    BalanceReplay replay;
    std::int64_t balance = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RecordRow& row = rows[i];
        const bool isStartUp = row.event == RecordEvent::StartUp
            || row.event == RecordEvent::StartUpFallback;
        if (i == 0 && !isStartUp) {
            replay.fault = describe(row, i, "the record does not begin with a start-up");
            return replay;
        }
        if (!isStartUp && row.balanceBefore != balance && !isResetInAHand(rows, i, balance)) {
            replay.fault = describe(row, i, "it starts from " + std::to_string(row.balanceBefore)
                                                + " but the balance was " + std::to_string(balance));
            return replay;
        }
        std::int64_t next = row.balanceAfter;
        if (row.event == RecordEvent::Hand) {
            // A reset made while the hand waited for Play or Fold replaced the balance that
            // the Ante and Pair Plus stakes had already left: only Play is taken from the new.
            const bool isAfterReset = i > 0 && rows[i - 1].event == RecordEvent::Reset;
            next = held(balance + handChange(row, false));
            if (isAfterReset && next != row.balanceAfter)
                next = held(balance + handChange(row, true));
            if (row.anteReturned + row.playReturned + row.pairPlusReturned != row.lastWin) {
                replay.fault = describe(row, i, "its returns do not add up to its last win");
                return replay;
            }
        } else if (row.event == RecordEvent::CashOut) {
            next = balance;
        }
        if (next != row.balanceAfter) {
            replay.fault = describe(row, i, "it ends at " + std::to_string(row.balanceAfter)
                                                + " but the replay gives " + std::to_string(next));
            return replay;
        }
        balance = next;
        replay.balances.push_back(balance);
    }
    return replay;
}
