// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Paint widget on screen now, then block the user-interface thread for milliseconds: the
// cards of a hand appear one at a time, and the table takes no input while they do.
void pauseAfterPaint(QWidget& widget, int milliseconds);
