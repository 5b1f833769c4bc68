// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

inline constexpr int cardWidth = 93;
inline constexpr int cardHeight = 136;

// value 1 (Ace) to 13 (King), suit 1 spades, 2 hearts, 3 diamonds, 4 clubs.
// scale 1 draws the layout size, 2 twice as many pixels each way.
QImage paintCardFace(int value, int suit, int scale);
QImage paintCardBack(int scale);
