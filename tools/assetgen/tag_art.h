// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>

// The small result pictures beside the bet rows.
QImage paintWinTag(const QColor& colour); // 45 x 17
QImage paintDnqButton(); // 46 x 17
QImage paintBonusStar(); // 52 x 23
