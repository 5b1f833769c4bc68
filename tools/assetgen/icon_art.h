// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The game's icon: a black spade on a bright green square, fully opaque.
QImage paintIcon(int size);
