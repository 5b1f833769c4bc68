// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

namespace odds {
struct StrategyCard;
}

// The Practice window's "Strategy" page: the table's best play in words, the card-removal
// exceptions, what a Pair Plus stake changes, and the boundary of the high-card hands as a
// grid: rows by highest card, columns by second card, each cell the lowest third card worth
// playing.
class StrategyPage : public QWidget
{
    Q_OBJECT

public:
    explicit StrategyPage(QWidget* parent = nullptr);

    void setCard(const odds::StrategyCard& card);

private:
    QLabel* words;
    QTableWidget* boundary;
};
