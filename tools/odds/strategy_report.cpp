// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "strategy_report.h"

#include "strategy_text.h"

#include "text_format.h"

#include "play/rule_set_text.h"

#include <ostream>
#include <string>
#include <vector>

namespace odds {
namespace {
// Joins items that are already JSON into an array, one item per line indented four spaces, with
// the closing bracket indented two; two items give "[\n    a,\n    b\n  ]", and no items give
// "[]".
std::string list(const std::vector<std::string>& items)
{
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? ",\n    " : "\n    ") + items[i];
    return text + (items.empty() ? "]" : "\n  ]");
}

// One JSON object for each card-removal exception, with its ranks, suits, category name and the
// better choice written as "Play" or "Fold".
std::string exceptions(const StrategyCard& card)
{
    std::vector<std::string> items;
    for (const StrategyException& e : card.exceptions)
        items.push_back("{\"ranks\": " + quoted(e.ranks) + ", \"suits\": " + quoted(e.suits) + ", \"name\": "
                        + quoted(std::string(categoryName(e.category))) + ", \"best\": " + quoted(e.isWorthPlaying ? "Play" : "Fold") + "}");
    return list(items);
}

std::string boundary(const StrategyCard& card)
{
    std::vector<std::string> items;
    for (const BoundaryCell& cell : card.boundary)
        items.push_back("{\"high\": " + quoted(valueLetter(cell.high)) + ", \"second\": "
                        + quoted(valueLetter(cell.second)) + ", \"lowestThird\": "
                        + (cell.lowestThird == 0 ? std::string("null") : quoted(valueLetter(cell.lowestThird))) + "}");
    return list(items);
}

std::string pairPlusChanges(const StrategyCard& card)
{
    std::vector<std::string> items;
    // Each change keeps the stakes at which it was found as plain numbers, so a reader can see
    // where the best play flips.
    for (const PairPlusChange& change : card.pairPlusChanges)
        items.push_back("{\"ranks\": " + quoted(change.ranks) + ", \"suits\": " + quoted(change.suits)
                        + ", \"ante\": " + std::to_string(change.stakes.ante) + ", \"pairPlus\": "
                        + std::to_string(change.stakes.pairPlus) + ", \"best\": "
                        + quoted(change.isPlayBetter ? "Play" : "Fold") + "}");
    return list(items);
}
} // namespace

// Writes the same lines that strategyCardText builds, each ending in a newline.
void writeStrategyText(std::ostream& out, const StrategyCard& card)
{
    for (const std::string& line : strategyCardText(card))
        out << line << "\n";
}

// The prose fields reuse the sentences of the text card, so the text and JSON outputs cannot
// disagree in wording.
void writeStrategyJson(std::ostream& out, const StrategyCard& card)
{
    out << "{\n"
        << "  \"rules\": " << quoted(ruleSetText(card.rules)) << ",\n"
        << "  \"bestPlay\": " << quoted(bestPlayText(card)) << ",\n"
        << "  \"weakestCategory\": " << quoted(std::string(categoryName(card.weakestCategory))) << ",\n"
        << "  \"weakestHand\": " << quoted(weakestHandText(card)) << ",\n"
        << "  \"exceptions\": " << exceptions(card) << ",\n"
        << "  \"pairPlus\": " << quoted(pairPlusText(card)) << ",\n"
        << "  \"pairPlusChanges\": " << pairPlusChanges(card) << ",\n"
        << "  \"noAnte\": " << quoted(noAnteText(card)) << ",\n"
        << "  \"boundary\": " << boundary(card) << "\n"
        << "}\n";
}

} // namespace odds
