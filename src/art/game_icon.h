// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The game's icon, compiled in, for the title bars of its windows.
QIcon gameIcon();
