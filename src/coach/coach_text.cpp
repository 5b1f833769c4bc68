// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "coach/coach_text.h"

#include "cards/card_text.h"
#include "odds/hand_words.h"

#include <cmath>
#include <cstdio>

namespace {
std::string oneDecimal(double credits)
{
    const double rounded = std::round(credits * 10.0) / 10.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", rounded == 0.0 ? 0.0 : rounded); // never "-0.0"
    std::string shown = text;
    if (shown.size() > 2 && shown.compare(shown.size() - 2, 2, ".0") == 0)
        shown.resize(shown.size() - 2);
    return shown;
}

// A positive difference: "5.9", or "less than 0.1" where one decimal would show 0.
std::string differenceText(double credits)
{
    return std::round(credits * 10.0) == 0.0 ? "less than 0.1" : oneDecimal(credits);
}

std::string creditsWord(const std::string& amount)
{
    return amount == "1" ? "credit" : "credits";
}
} // namespace

std::string creditsText(double credits)
{
    return oneDecimal(credits);
}

std::string hintText(const odds::DecisionValues& values)
{
    std::string text = "Play: " + oneDecimal(values.play()) + " credits on average; Fold: " + oneDecimal(values.fold())
        + ". ";
    const std::string margin = differenceText(values.margin());
    if (values.isPlayBetter())
        return text + "Play is better by " + margin + ".";
    if (values.isFoldBetter())
        return text + "Fold is better by " + margin + ".";
    return text + "Both return the same.";
}

std::string mistakeText(const std::string& handWords, bool isPlayed, const odds::DecisionValues& values)
{
    const double cost = values.cost(isPlayed);
    if (cost <= 0.0)
        return {};
    const std::string amount = differenceText(cost);
    return std::string(isPlayed ? "Playing " : "Folding ") + handWords + " cost " + amount + " "
        + creditsWord(amount) + " on average; " + (isPlayed ? "Fold" : "Play") + " was better.";
}

std::string foldedHandText(const Deck& deck, const HandSlots& cards)
{
    std::string named;
    for (std::size_t slot = 0; slot < 3; ++slot)
        named += (slot ? ", " : "") + spokenName(cards[slot]);
    return odds::handWords(deck, cards) + " (" + named + ")";
}

std::string verdictText(bool isRight, const odds::DecisionValues& values)
{
    return (isRight ? "Right. " : "Wrong. ") + hintText(values);
}

std::string coachModeText(bool isOn)
{
    return isOn ? "Coach mode on" : "Coach mode off";
}
