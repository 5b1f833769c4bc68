// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <vector>

// A small bar chart of accuracy over practice sessions, oldest on the left, the session under
// way last. Its accessible name reads the same figures.
class AccuracyChart : public QWidget
{
    Q_OBJECT

public:
    explicit AccuracyChart(QWidget* parent = nullptr);

    // Fractions 0 to 1, one a session; only the last `shownSessions` are drawn.
    void setAccuracies(std::vector<double> accuracies);
    const std::vector<double>& shown() const { return accuracies; }

    static constexpr std::size_t shownSessions = 20;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> accuracies;
};
