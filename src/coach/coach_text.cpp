// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "coach/coach_text.h"

#include "cards/card_text.h"
#include "eval/classify.h"
#include "odds/hand_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {
std::string withDecimals(double credits, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(credits * scale) / scale;
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded == 0.0 ? 0.0 : rounded); // never "-0.0"
    std::string shown = text;
    // "10", not "10.0"; "0.5", not "0.50".
    while (shown.find('.') != std::string::npos && (shown.back() == '0' || shown.back() == '.'))
        shown.pop_back();
    return shown;
}

std::string creditsWord(const std::string& amount)
{
    return amount == "1" ? "credit" : "credits";
}

// A rank as a player says several of it: "Aces", "Sixes".
std::string plural(const cCard& card)
{
    const std::string rank = card.getStringValue();
    return rank + (rank == "Six" ? "es" : "s");
}
} // namespace

std::string creditsText(double credits)
{
    return withDecimals(credits, 1);
}

std::string differenceText(double credits)
{
    if (std::round(credits * 10.0) != 0.0)
        return withDecimals(credits, 1);
    if (std::round(credits * 100.0) != 0.0)
        return withDecimals(credits, 2);
    return "less than 0.01";
}

std::string hintText(const odds::DecisionValues& values)
{
    const std::string play = creditsText(values.play());
    const std::string fold = creditsText(values.fold());
    const std::string text = "Play: " + play + " credits on average; Fold: " + fold + ". ";
    if (!values.isPlayBetter() && !values.isFoldBetter())
        return text + "Both return the same.";
    const std::string better = values.isPlayBetter() ? "Play" : "Fold";
    const std::string margin = differenceText(values.margin());
    if (play == fold)
        return text + "Play and Fold are almost equal (" + better + " by " + margin + ").";
    return text + better + " is better by " + margin + ".";
}

std::string handName(const Deck& deck, const HandSlots& cards)
{
    std::array<cCard, 3> sorted{deck[cards[0]], deck[cards[1]], deck[cards[2]]};
    std::sort(sorted.begin(), sorted.end(),
              [](const cCard& a, const cCard& b) { return a.getValue() > b.getValue(); });
    const std::string ranks = odds::handWords(deck, cards);
    const std::string suit = suitName(sorted[0].getSuit());
    const HandCategory category = evaluateHand(deck, cards);
    switch (category) {
    case HandCategory::StraightFlush: return "a Straight Flush, " + ranks + " of " + suit;
    case HandCategory::ThreeOfAKind: return "a Three of a Kind, " + plural(sorted[0]);
    case HandCategory::Straight: return "a Straight, " + ranks;
    case HandCategory::Flush: return "a Flush, " + ranks + " of " + suit;
    case HandCategory::Pair: {
        // Sorted, the pair's two cards sit side by side: the middle card is one of them.
        const cCard& kicker = sorted[0].getValue() == sorted[1].getValue() ? sorted[2] : sorted[0];
        return "a Pair of " + plural(sorted[1]) + ", " + kicker.getStringValue() + " kicker";
    }
    default: return std::string(categoryName(category)) + ", " + ranks;
    }
}

std::string mistakeText(const std::string& handName, bool isPlayed, const odds::DecisionValues& values)
{
    const double cost = values.cost(isPlayed);
    if (cost <= 0.0)
        return {};
    const std::string amount = differenceText(cost);
    return std::string(isPlayed ? "Playing " : "Folding ") + handName + " cost " + amount + " "
        + creditsWord(amount) + " on average; " + (isPlayed ? "Fold" : "Play") + " was better.";
}

std::string foldedHandText(const Deck& deck, const HandSlots& cards)
{
    std::string named;
    for (std::size_t slot = 0; slot < 3; ++slot)
        named += (slot ? ", " : "") + spokenName(cards[slot]);
    return handName(deck, cards) + " (" + named + ")";
}

std::string verdictText(bool isRight, const odds::DecisionValues& values)
{
    return (isRight ? "Right. " : "Wrong. ") + hintText(values);
}
