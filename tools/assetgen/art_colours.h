// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// The few colours the artwork is built from. The card boxes of the table are filled with
// feltColour, so the corners of every card and tag melt into the table around them.
namespace artColour {
inline const QColor felt(0, 76, 7);
inline const QColor feltLight(30, 116, 48);
inline const QColor cardWhite(255, 255, 255);
inline const QColor cardEdge(110, 110, 110);
inline const QColor suitRed(208, 0, 0);
inline const QColor suitBlack(16, 16, 16);
inline const QColor gold(232, 182, 36);
inline const QColor goldDark(150, 100, 10);
inline const QColor royalBlue(36, 64, 150);
inline const QColor parchment(255, 246, 222);
inline const QColor teal(0, 128, 128);
inline const QColor tealDark(0, 48, 48);
inline const QColor backRed(150, 16, 32);
inline const QColor backRedLight(200, 60, 72);
} // namespace artColour
