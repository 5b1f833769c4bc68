// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/layout_scale.h"

// The zoom of the game's windows, which the table sets with its own. Dialogs laid out at fixed
// places multiply them by it when they are made; every other window and message follows
// through the application's font, which grows with it.
LayoutScale windowScale();
// At 1, the application's font is the one it had before the first zoom.
void setWindowZoom(qreal zoom);
