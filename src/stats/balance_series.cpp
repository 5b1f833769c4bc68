// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/balance_series.h"

#include "record/record_row.h"

void extendBalanceSeries(std::vector<BalancePoint>& series, const RecordRow& row)
{
    if (series.empty())
        series.push_back({0, row.balanceBefore, BalanceMark::None});
    const std::int64_t hands = series.back().hands;
    switch (row.event) {
    case RecordEvent::Hand:
        series.push_back({hands + 1, row.balanceAfter, BalanceMark::None});
        break;
    case RecordEvent::Reset:
    case RecordEvent::StartUpFallback:
        series.push_back({hands, row.balanceAfter, BalanceMark::Reset});
        break;
    case RecordEvent::StartUp:
        series.push_back({hands, row.balanceAfter, BalanceMark::RunStart});
        break;
    case RecordEvent::CashOut:
        break;
    }
}

std::vector<BalancePoint> balanceSeries(std::span<const RecordRow> rows)
{
    std::vector<BalancePoint> series;
    for (const RecordRow& row : rows)
        extendBalanceSeries(series, row);
    return series;
}
