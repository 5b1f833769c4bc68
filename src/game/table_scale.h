// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/layout_scale.h"

#include <array>
#include <optional>

class QString;

// How large the table is drawn: its layout times the zoom, from its place on the window.
using TableScale = LayoutScale;

// The player's zoom steps, in percent of the layout's size.
inline constexpr std::array<int, 7> zoomSteps{100, 125, 150, 175, 200, 250, 300};

// The next step up or down from percent; the same at either end.
int zoomStepIn(int percent);
int zoomStepOut(int percent);
// A stored zoom, when it is one of the steps.
std::optional<int> storedZoomStep(const QString& text);
