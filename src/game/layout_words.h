// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

// A caption or tip of the table's layout, written there in English, as the player reads it in
// the game's language: "&Deal" is "&Geben" in German. Text the layout does not name for
// translation (the read-outs' figures, "+ +") stays as it is.
QString shownLayoutText(std::string_view text);
