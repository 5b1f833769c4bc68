// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "stats/fair_deal.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTreeWidget;
struct HandStatistics;

// How often each category of hand came, for the player and for the dealer, against the
// exact probabilities, with the chi-square verdict on each. The dealer's three cards are
// dealt from the same shuffle, so they are checked too, on their own: the two hands of one
// deal are not independent, so they are never pooled into one test.
class FairDealView : public QWidget
{
    Q_OBJECT

public:
    explicit FairDealView(QWidget* parent = nullptr);

    void showCounts(const HandStatistics& statistics, const std::optional<CategoryProbabilities>& probabilities);
    QString playerVerdict() const;
    QString dealerVerdict() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCategoryColumn();

    QTreeWidget* table;
    QLabel* playerVerdictLabel;
    QLabel* dealerVerdictLabel;
};
