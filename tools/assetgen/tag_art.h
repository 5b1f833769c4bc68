// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>

// The small result pictures beside the bet rows, sizes in layout pixels at scale 1.
QImage paintWinTag(const QColor& colour, int scale); // 45 x 17
QImage paintDnqButton(int scale); // 46 x 17
QImage paintBonusStar(int scale); // 52 x 23
