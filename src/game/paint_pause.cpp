// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/paint_pause.h"

#include <QWidget>

#include <chrono>
#include <thread>

void pauseAfterPaint(QWidget& widget, int milliseconds)
{
    widget.repaint();
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
