// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Moves a window that belongs to the table to the right of the table where the screen has
// room, so that the table stays in sight; nothing happens without a table or a screen.
void placeBesideTable(QWidget& window);
