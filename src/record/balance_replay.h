// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"

#include <cstdint>
#include <string>
#include <vector>

// Replays the balance from the first row to the last, from the amounts alone: a start-up or
// a reset sets it, a hand moves it by its return less its stakes, a Cash Out leaves it. A
// reset made while a hand waited for Play or Fold starts from the balance the screen showed,
// the stakes of that hand already taken (older records start it from the balance before).
// The balance stops at the 32-bit limits (2,147,483,647 and -2,147,483,648) rather than wrap,
// so a hand that would carry it past them moves it less than its amounts say.
// The replay stops at the first row that does not follow from the rows before it.
struct BalanceReplay
{
    std::vector<std::int64_t> balances; // the replayed balance after each row that followed
    std::string fault;                  // why the next row did not follow; empty when all did
};

BalanceReplay replayBalance(const std::vector<RecordRow>& rows);
