// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct RecordRow;

enum class BalanceMark : std::uint8_t {
    None,
    Reset,    // the player reset the balance, or a start-up fell back to 1000
    RunStart, // a new run began from the stored balance, which may differ from the last one
};

// One point of the balance chart: the balance after `hands` hands of the stretch.
struct BalancePoint
{
    std::int64_t hands = 0;
    std::int32_t balance = 0;
    BalanceMark mark = BalanceMark::None;

    bool operator==(const BalancePoint&) const = default;
};

// The balance over a stretch of rows: where it began, then a point after every hand and at
// every reset or start-up (at the same hand count, so the line jumps straight up or down).
std::vector<BalancePoint> balanceSeries(std::span<const RecordRow> rows);
// The point one more row adds to a series; none for a row that leaves the balance alone.
void extendBalanceSeries(std::vector<BalancePoint>& series, const RecordRow& row);
