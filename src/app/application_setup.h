// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

// What the game sets on the application once it exists, before the table is made; the long
// soak sets the same, so that it measures the game as it runs.
void setUpApplication();

// The most Qt's shared picture cache holds, in KiB. The widget style draws button faces into
// it under keys that name the window's palette, and every dialog or message box has a palette
// of its own: each one opened adds entries that no later window asks for. Qt lets the cache
// fill to 10 MiB before it drops any, so a long session grew by a few hundred bytes a hand
// until then. The table's own buttons need a small part of this.
inline constexpr int pictureCacheKiB = 1024;
