// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "hand_report.h"

#include "hand_words.h"
#include "text_format.h"

#include "cards/card_text.h"
#include "eval/classify.h"
#include "play/rule_set_text.h"

#include <cstdio>
#include <ostream>

namespace odds {
namespace {
// Names the better decision for the JSON; equal values give "either".
std::string better(const DecisionValues& values)
{
    if (values.isPlayBetter())
        return "play";
    if (values.isFoldBetter())
        return "fold";
    return "either";
}

// Enough digits to read back the same double.
std::string exact(double value)
{
    // %.17g prints 17 significant digits, enough to read back any double, and 32 characters hold
    // the longest such text with its sign and exponent.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}
} // namespace

HandReport reportHand(const Deck& deck, const DecisionTable& table, const RuleSet& rules,
                      const HandSlots& cards, Stakes stakes, bool isPerUnitAnte)
{
    HandReport report;
    report.cards = cards;
    // Joins the three cards with single spaces and the Ten written as a letter, giving text such
    // as "Th 6s 4d".
    for (std::size_t slot = 0; slot < 3; ++slot)
        report.cardsText += (slot ? " " : "") + shortCardText(cards[slot], TenAs::Letter);
    report.category = evaluateHand(deck, cards);
    report.words = handWords(deck, cards);
    report.stakes = stakes;
    report.rules = rules;
    report.isPerUnitAnte = isPerUnitAnte;
    // The values come from the decision table under the given rules and stakes; the report only
    // adds text around them.
    report.values = table.values(rules, cards, stakes);
    return report;
}

void writeHandText(std::ostream& out, const HandReport& report)
{
    const DecisionValues& v = report.values;
    // Per unit Ante the figures carry no unit word; with stakes they are in credits.
    const std::string unit = report.isPerUnitAnte ? "" : " credits";
    out << "Hand: " << report.cardsText << " (" << report.words << ", " << categoryName(report.category) << ")\n";
    // The Play stake printed is the Ante's.
    if (report.isPerUnitAnte)
        out << "Expected net return per unit Ante, over all " << v.dealerHands << " dealer hands:\n";
    else
        out << "Stakes: Ante " << report.stakes.ante << ", Play " << report.stakes.ante << " if played, Pair Plus "
            << report.stakes.pairPlus << ". Expected net return in credits, over all " << v.dealerHands
            << " dealer hands:\n";
    // Each value is printed to four decimals, beside its raw total and the number of dealer hands.
    out << "  Play: " << fixed(v.play(), 4) << unit << "  (" << v.playTotal << " / " << v.dealerHands << ")\n";
    out << "  Fold: " << fixed(v.fold(), 4) << unit << "  (" << v.foldTotal << " / " << v.dealerHands << ")\n";
    // When neither is better the two return the same, which the last branch states.
    if (v.isPlayBetter())
        out << "Play is better, by " << fixed(v.margin(), 4) << unit << ".\n";
    else if (v.isFoldBetter())
        out << "Fold is better, by " << fixed(v.margin(), 4) << unit << ".\n";
    else
        out << "Play and Fold return the same.\n";
}

// The numbers go through exact so that a reader of the JSON gets back the same doubles. The raw
// totals are written too.
void writeHandJson(std::ostream& out, const HandReport& report)
{
    const DecisionValues& v = report.values;
    out << "{\n"
        << "  \"hand\": \"" << report.cardsText << "\",\n"
        << "  \"words\": \"" << report.words << "\",\n"
        << "  \"name\": \"" << categoryName(report.category) << "\",\n"
        << "  \"rules\": \"" << ruleSetText(report.rules) << "\",\n"
        << "  \"ante\": " << report.stakes.ante << ",\n"
        << "  \"pairPlus\": " << report.stakes.pairPlus << ",\n"
        << "  \"unit\": \"" << (report.isPerUnitAnte ? "ante" : "credits") << "\",\n"
        << "  \"dealerHands\": " << v.dealerHands << ",\n"
        << "  \"play\": " << exact(v.play()) << ",\n"
        << "  \"fold\": " << exact(v.fold()) << ",\n"
        << "  \"playTotal\": " << v.playTotal << ",\n"
        << "  \"foldTotal\": " << v.foldTotal << ",\n"
        << "  \"better\": \"" << better(v) << "\",\n"
        << "  \"margin\": " << exact(v.margin()) << "\n"
        << "}\n";
}

} // namespace odds
