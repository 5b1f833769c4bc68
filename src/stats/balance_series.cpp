// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/balance_series.h"

#include "record/record_row.h"
#include "stats/hand_outcome.h"

#include <algorithm>

namespace {
// Both Reset and StartUpFallback draw as a reset, and a plain StartUp as a run start; hands and
// cash-outs carry no mark.
BalanceMark markOf(RecordEvent event)
{
    switch (event) {
    case RecordEvent::Reset:
    case RecordEvent::StartUpFallback: return BalanceMark::Reset;
    case RecordEvent::StartUp: return BalanceMark::RunStart;
    case RecordEvent::Hand:
    case RecordEvent::CashOut: break;
    }
    return BalanceMark::None;
}

// The points of one column of hands, in order: first, lowest, highest, last, and its marks.
void keepColumn(std::vector<BalancePoint>& kept, std::span<const BalancePoint> column)
{
    const auto [low, high] = std::minmax_element(column.begin(), column.end(),
        [](const BalancePoint& a, const BalancePoint& b) { return a.balance < b.balance; });
    // The pointers all point into one contiguous column, so sorting them restores the column's
    // order, and unique drops repeats: a one-point column gives four equal pointers and keeps one
    // point.
    std::vector<const BalancePoint*> chosen{&column.front(), &*low, &*high, &column.back()};
    // Only the first point of each mark kind in the column is kept.
    for (BalanceMark mark : {BalanceMark::Reset, BalanceMark::RunStart}) {
        const auto marked = std::find_if(column.begin(), column.end(),
                                         [mark](const BalancePoint& p) { return p.mark == mark; });
        if (marked != column.end())
            chosen.push_back(&*marked);
    }
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    for (const BalancePoint* point : chosen)
        kept.push_back(*point);
}
} // namespace

void extendBalanceSeries(std::vector<BalancePoint>& series, const RecordRow& row)
{
    // The first row seeds the series at hand 0 with the balance it started from.
    if (series.empty())
        series.push_back({0, row.balanceBefore, BalanceMark::None});
    const std::int64_t hands = series.back().hands;
    switch (row.event) {
    case RecordEvent::Hand:
        series.push_back({hands + 1, row.balanceAfter, BalanceMark::None});
        break;
    case RecordEvent::Reset:
        // With a last point of 1000 and a reset whose balanceBefore is 990, the series draws the
        // drop to 990 and then the jump to balanceAfter, both at the same hand count.
        if (row.balanceBefore != series.back().balance)
            series.push_back({hands, row.balanceBefore, BalanceMark::None});
        series.push_back({hands, row.balanceAfter, BalanceMark::Reset});
        break;
    case RecordEvent::StartUpFallback:
    case RecordEvent::StartUp:
        series.push_back({hands, row.balanceAfter, markOf(row.event)});
        break;
    // A cash-out adds no point.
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

void extendNetSeries(std::vector<BalancePoint>& series, const RecordRow& row)
{
    if (series.empty())
        series.push_back({0, 0, BalanceMark::None});
    // The last point is copied rather than referenced because push_back may reallocate the vector
    // it lives in.
    const BalancePoint last = series.back();
    if (row.event == RecordEvent::Hand)
        series.push_back({last.hands + 1, last.balance + handNet(row), BalanceMark::None});
    else if (const BalanceMark mark = markOf(row.event); mark != BalanceMark::None)
        series.push_back({last.hands, last.balance, mark});
}

std::vector<BalancePoint> netSeries(std::span<const RecordRow> rows)
{
    std::vector<BalancePoint> series;
    for (const RecordRow& row : rows)
        extendNetSeries(series, row);
    return series;
}

void thinSeries(std::vector<BalancePoint>& series, std::size_t columns)
{
    // Up to six points a column: thin only what is well past that.
    if (columns == 0 || series.size() <= 8 * columns)
        return;
    // At least 1, so a series with no hands still gets a width above zero.
    const std::int64_t lastHand = std::max<std::int64_t>(1, series.back().hands);
    // Ceiling division: 1000 hands over 300 columns gives a width of 4, so column indexes run from
    // 0 to 250.
    const std::int64_t width = (lastHand + static_cast<std::int64_t>(columns) - 1) / static_cast<std::int64_t>(columns);
    std::vector<BalancePoint> kept;
    kept.reserve(6 * columns + 6);
    std::size_t begin = 0;
    while (begin < series.size()) {
        // The series built above never lower their hand counts, so each column is one unbroken run
        // of points.
        const std::int64_t column = series[begin].hands / width;
        std::size_t end = begin;
        while (end < series.size() && series[end].hands / width == column)
            ++end;
        keepColumn(kept, std::span<const BalancePoint>(series).subspan(begin, end - begin));
        begin = end;
    }
    series = std::move(kept);
}
