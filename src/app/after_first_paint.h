// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QObject;

// Runs then once, from the event loop, after the window's first paint has ended and gone to
// the screen, so that start-up work that can wait (opening the record, playing the start-up
// sound) never holds up the first picture of the table. Nothing runs if owner is gone first.
void afterFirstPaint(QObject& window, QObject& owner, std::function<void()> then);
