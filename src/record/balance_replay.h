// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"

#include <cstdint>
#include <string>
#include <vector>

// Replays the balance from the first row to the last, from the amounts alone: a start-up or
// a reset sets it, a hand moves it by its return less its stakes, a Cash Out leaves it.
// The replay stops at the first row that does not follow from the rows before it.
struct BalanceReplay
{
    std::vector<std::int64_t> balances; // the replayed balance after each row that followed
    std::string fault;                  // why the next row did not follow; empty when all did
};

BalanceReplay replayBalance(const std::vector<RecordRow>& rows);
