// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "practice/drills.h"

#include <QWidget>

#include <array>

class QLabel;

// A drill's three cards, in the game's own card pictures, and its two stakes. The cards are
// named as the table names them ("Queen of hearts"), the stakes as the table's read-outs
// ("Ante stake: 10").
class DrillView : public QWidget
{
    Q_OBJECT

public:
    explicit DrillView(QWidget* parent = nullptr);

    void show(const Deck& deck, const practice::Drill& drill);
    // No drill: the cards and stakes are cleared.
    void clear();

protected:
    bool event(QEvent* event) override;

private:
    void loadFaces();

    std::array<QLabel*, 3> cards{};
    std::array<QString, 3> faceFiles;
    QLabel* ante;
    QLabel* pairPlus;
};
