// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "eval/hand_category.h"

#include <QString>

namespace words {

// A hand's category as the player reads or hears it, in the player's language: "Straight
// Flush", "Queen High". The record, the settings and the banners' file names keep the
// English names of categoryName; these words are only shown. Empty for None.
QString handName(HandCategory category);

// The dealer's hand at a showdown: its name, or "Did Not Qualify".
QString dealerHandName(HandCategory category, bool isQualified);
QString didNotQualifyText();

// Every hand below a Pair, as one line of a count: "High Card".
QString highCardText();

} // namespace words
