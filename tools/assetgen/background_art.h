// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The table: felt, title, pay table, legends of the read-outs and the black band.
QImage paintBackground(int scale);

// The background with every control's rectangle drawn over it, to check the legends.
QImage paintLayoutCheck();
