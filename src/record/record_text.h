// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// How the record writes its values as text, in the database and in CSV alike, so that a
// reader of either sees the same words: events as "hand", "reset", "cash out", "start-up",
// "start-up fallback"; cards in the game's own card text ("12h 6s 4c", Ace as 1).

std::string eventName(RecordEvent event);
std::optional<RecordEvent> eventFromName(std::string_view name);

// The coach's question before a decision: "" when none was asked, "kept" or "changed".
std::string coachQuestionName(DecisionWarning question);
std::optional<DecisionWarning> coachQuestionFromName(std::string_view name);

using RecordCards = std::array<DeckPosition, 3>;
// Empty for a row without cards.
std::string cardsText(const RecordCards& cards);
// Gives no value for text that is not three cards of the game's card text (or empty text,
// which reads as no cards).
std::optional<RecordCards> cardsFromText(std::string_view text);

// An instant as ISO 8601 in UTC with milliseconds: "2026-12-13T11:05:02.125Z".
std::string utcTimeText(std::int64_t timeMs);
