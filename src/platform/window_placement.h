// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Moves a window that belongs to the table to the right of the table where the screen has
// room, so that the table stays in sight; nothing happens without a table or a screen.
void placeBesideTable(QWidget& window);

// Brings a window beside the table to the front: placed beside the table the first time
// (isPlaced then turns true), afterwards wherever the player moved it; restored if minimised.
void showBesideTable(QWidget& window, bool& isPlaced);
