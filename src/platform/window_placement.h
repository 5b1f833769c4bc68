// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;
class QWidget;

// Where a window of the given size goes beside the table: wholly on the screen, and hiding
// as little as the screen allows of the table first, then of the windows already open
// beside it (Statistics and Practice side by side, not one on the other). Beside the
// table, to its right where there is room, is tried first.
QPoint placeBeside(const QRect& screen, const QRect& table, const QList<QRect>& openWindows, QSize size);

// Moves a window that belongs to the table to its place beside the table (above), made
// smaller first if the screen is smaller than the window; nothing happens without a table
// or a screen.
void placeBesideTable(QWidget& window);

// Brings a window beside the table to the front: placed beside the table the first time
// (isPlaced then turns true), afterwards wherever the player moved it; restored if minimised.
void showBesideTable(QWidget& window, bool& isPlaced);

// Lets the labels wrap where the window, with each of them on its lines as written, would be
// wider than its screen (the frame included); wherever it fits, they keep their lines as
// written. A shown window, which grows where it stands as its content grows, is made no wider
// than its screen and moved back wholly onto it.
void keepWithinScreen(QWidget& window, const QList<QLabel*>& labels);
