// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/history_text.h"

bool isRedCard(DeckPosition position)
{
    const int suit = position / 13;
    return isDeckPosition(position) && (suit == 1 || suit == 2);
}
