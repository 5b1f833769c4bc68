// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct RecordRow;

enum class BalanceMark : std::uint8_t {
    None,
    Reset,    // the player reset the balance, or a start-up fell back to 1000
    RunStart, // a new run began from the stored balance, which may differ from the last one
};

// One point of the chart: the value after `hands` hands of the stretch.
struct BalancePoint
{
    std::int64_t hands = 0;
    std::int64_t balance = 0; // the balance, or the net result, as the series says
    BalanceMark mark = BalanceMark::None;

    bool operator==(const BalancePoint&) const = default;
};

// The balance over a stretch of rows: where it began, then a point after every hand and at
// every reset or start-up (at the same hand count, so the line jumps straight up or down).
// A reset made while a hand waited for Play or Fold starts from the balance the screen
// showed, below the last point by the hand's first stakes: that drop is drawn before it.
std::vector<BalancePoint> balanceSeries(std::span<const RecordRow> rows);
// The point one more row adds to a series; none for a row that leaves the balance alone.
void extendBalanceSeries(std::vector<BalancePoint>& series, const RecordRow& row);

// The net result of the hands alone, from 0: what was won or lost, resets and start-ups
// left out (they are marked where they happened).
std::vector<BalancePoint> netSeries(std::span<const RecordRow> rows);
void extendNetSeries(std::vector<BalancePoint>& series, const RecordRow& row);

// A series of any length thinned to about `columns` columns of hands: each column keeps
// its first, lowest, highest and last value, and one point for each kind of mark in it, so
// a chart drawn from it is drawn as it would be from every point, at a cost that does not
// grow with the record. A series already short enough is left as it is.
void thinSeries(std::vector<BalancePoint>& series, std::size_t columns);
