// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "stats/balance_series.h"

#include <QWidget>

#include <vector>

struct RecordRow;

// The balance over the hands, drawn from the points each time it is painted, so that it is
// sharp at any size and any screen scale. Resets are marked with a red dashed line, the start
// of a new run with a grey dotted one.
class BalanceChart : public QWidget
{
    Q_OBJECT

public:
    explicit BalanceChart(QWidget* parent = nullptr);

    void setSeries(std::vector<BalancePoint> series);
    // The chart's share of a row just added to the record.
    void addRow(const RecordRow& row);
    const std::vector<BalancePoint>& series() const { return points; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe(std::size_t firstNew);

    std::vector<BalancePoint> points;
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
    std::int64_t resets = 0;
};
