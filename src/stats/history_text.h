// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"
#include "stats/hand_outcome.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>

struct RecordRow;

// "A♠", "10♥": the card as the history shows it. Empty for a position that is no card.
std::string cardWithSymbol(DeckPosition position);
// "As", "10h": the same in plain letters, for files other programs read.
std::string cardWithLetter(DeckPosition position);
bool isRedCard(DeckPosition position);

// "Won", "Lost", "Dealer did not qualify", "Complete tie (lost)", "Folded".
std::string outcomeText(HandOutcome outcome);
// "2026-12-13 11:03:30" in UTC.
std::string utcTimeText(std::int64_t timeMs);

// The hands among `rows` as CSV, oldest first, one line a hand under a header line. Cards
// are in plain letters ("As Kd 10c") and times in UTC, so that any spreadsheet reads them.
void writeHistoryCsv(std::ostream& out, std::span<const RecordRow> rows);
