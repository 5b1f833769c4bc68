// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "stats/balance_series.h"
#include "stats/best_play_band.h"

#include <QWidget>

#include <vector>

struct RecordRow;

// The net result of the hands, or the balance, over the hands, drawn from the points each
// time it is painted, so that it is sharp at any size and any screen scale. The net result
// leaves resets out, so that one reset to 10,000 does not flatten every hand; the balance
// shows them. Resets are marked with a red dashed line, the start of a new run with a grey
// dotted one. The series are thinned to a fixed number of columns, so a long record costs
// no more to keep or draw than a short one. Beside the net result it draws the band the best
// play gives over the same hands at their stakes and rules: the expectation, and one and two
// standard deviations either side.
class BalanceChart : public QWidget
{
    Q_OBJECT

public:
    enum class Shown { NetResult, Balance };

    explicit BalanceChart(QWidget* parent = nullptr);

    void setSeries(std::vector<BalancePoint> net, std::vector<BalancePoint> balance);
    // The chart's share of a row just added to the record.
    void addRow(const RecordRow& row);
    // The best play's band over the net result's hands; none drawn while it is empty.
    void setBand(std::vector<BandPoint> points);
    const std::vector<BandPoint>& bandPoints() const { return band; }
    void showSeries(Shown which);
    Shown shown() const { return shownSeries; }
    const std::vector<BalancePoint>& series() const { return shownSeries == Shown::NetResult ? net : balance; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    std::vector<BalancePoint> net;
    std::vector<BalancePoint> balance;
    std::vector<BandPoint> band;
    Shown shownSeries = Shown::NetResult;
};
