// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"
#include "eval/hand_category.h"

#include <array>
#include <cstdint>
#include <string>

struct RecordRow;

// How a settled hand ended on the Ante and Play lines. Every played hand has exactly one of
// the last four: a complete tie against a qualifying dealer is lost at this table, but it is
// counted on its own so that the player can see how often it happens.
enum class HandOutcome : std::uint8_t {
    Folded,
    Won,
    Lost, // to a better hand of a qualifying dealer
    DealerDidNotQualify,
    CompleteTie,
};

// The outcome from the cards in the row, settled by the table's own rules. A played row
// whose cards are not all real cards (a damaged record) counts as Lost.
HandOutcome handOutcome(const RecordRow& row);

// What the hand did to the balance: everything that came back less everything staked.
std::int32_t handNet(const RecordRow& row);
std::int32_t anteAndPlayNet(const RecordRow& row);
std::int32_t pairPlusNet(const RecordRow& row);

// The hand's category from the name the table wrote in the record, or worked out from the
// cards where the row has no name. None where neither is there, or the stored name names no
// hand.
HandCategory handCategoryOf(const std::string& storedName, const std::array<DeckPosition, 3>& cards);
