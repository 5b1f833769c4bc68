// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/history_text.h"

bool isRedCard(DeckPosition position)
{
    const int suit = position / 13;
    return isDeckPosition(position) && (suit == 1 || suit == 2);
}

std::string outcomeText(HandOutcome outcome)
{
    switch (outcome) {
    case HandOutcome::Folded: return "Folded";
    case HandOutcome::Won: return "Won";
    case HandOutcome::Lost: return "Lost";
    case HandOutcome::DealerDidNotQualify: return "Dealer did not qualify";
    case HandOutcome::CompleteTie: return "Complete tie (lost)";
    }
    return {};
}
