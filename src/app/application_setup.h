// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

// What the game sets on the application once it exists, before the table is made; the long
// soak sets the same, so that it measures the game as it runs.
void setUpApplication();

// The most Qt's shared picture cache holds, in KiB. The widget style draws button faces into
// it under keys that name the window's palette; the dialogs share one palette for each class
// (dialogs/fixed_dialog.cpp), so a dialog opened again adds nothing. Qt's own limit, 10 MiB,
// would let anything that still makes new keys grow the game for hours before it drops any.
// Dealing at twice the size costs no more with this limit than with Qt's.
inline constexpr int pictureCacheKiB = 1024;
