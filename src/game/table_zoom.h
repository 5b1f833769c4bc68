// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/table_scale.h"

class QScreen;
class QWidget;

// Lays every control of the table out again at scale: its place, its font and its frame, and
// the felt's place. The pictures are picked again by the caller, who knows the screen.
void scaleTableControls(QWidget& window, const TableScale& scale);

// The table as large as it fits on a screen of that size, in its middle; never smaller than
// the layout.
TableScale fullScreenScale(const QSize& screenSize);
