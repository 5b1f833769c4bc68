// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "odds/decision_values.h"

#include <QString>

// The coach's sentences, in the game's language. Amounts are in credits, to one decimal,
// written as the language writes decimals but never grouped, without a trailing ".0";
// a difference that one decimal would show as 0 gets a second decimal ("0.04"), and one too
// small even for that is said as "less than 0.01".

// An amount as the coach says it: "-4.1", "10", "0".
QString creditsText(double credits);

// A positive difference as the coach says it: "5.9", "0.04", "less than 0.01".
QString differenceText(double credits);

// "Play: -4.1 credits on average; Fold: -10. Play is better by 5.9." Where the two values
// read alike at one decimal: "Play: -10 credits on average; Fold: -10. Play and Fold are
// almost equal (Play by 0.04)."
QString hintText(const odds::DecisionValues& values);

// A hand as the coach names it, its category first: "a Flush, Nine-Four-Three of hearts",
// "a Pair of Aces, Two kicker", "a Straight, Three-Two-Ace", "Queen High, Queen-Six-Four".
QString handName(const Deck& deck, const HandSlots& cards);

// After a decision that was not the best: "Folding Queen High, Queen-Six-Four cost 0.3
// credits on average; Play was better." Empty when the decision was the best (or as good as
// any).
QString mistakeText(const QString& handName, bool isPlayed, const odds::DecisionValues& values);

// A folded hand as a note names it: its cards lie face down by then, so the note names each
// of them as well, as a screen reader does: "Queen High, Queen-Six-Four (Queen of hearts, Six
// of spades, Four of diamonds)".
QString foldedHandText(const Deck& deck, const HandSlots& cards);

// A practice drill's verdict: "Right. " or "Wrong. " before the hint's sentence. An answer as
// good as the other (Play and Fold return the same) is right.
QString verdictText(bool isRight, const odds::DecisionValues& values);

