// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/strategy_card.h"

namespace odds {
namespace {
std::string cellText(const std::string& text)
{
    return text.size() < 3 ? std::string(3 - text.size(), ' ') + text : text;
}

// Rows by highest card, columns by second card, each cell the lowest third card worth
// playing; "-" where no third card is, blank where the two cards make no high-card hand.
std::vector<std::string> boundaryGrid(const StrategyCard& card)
{
    std::vector<std::string> lines;
    std::string header = "    ";
    for (int second = 13; second >= 3; --second)
        header += cellText(valueLetter(second));
    lines.push_back(header);
    for (int high = 14; high >= 4; --high) {
        std::string line = cellText(valueLetter(high)) + " ";
        bool isAny = false;
        for (int second = 13; second >= 3; --second) {
            std::string text;
            for (const BoundaryCell& cell : card.boundary)
                if (cell.high == high && cell.second == second)
                    text = cell.lowestThird == 0 ? "-" : valueLetter(cell.lowestThird);
            isAny = isAny || !text.empty();
            line += cellText(text);
        }
        if (isAny)
            lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return lines;
}
} // namespace

std::vector<std::string> strategyCardText(const StrategyCard& card)
{
    std::vector<std::string> lines{"Best play at this table: " + card.bestPlay};
    if (card.exceptions.empty())
        lines.push_back("Card removal makes no exception to that rule.");
    else
        lines.push_back("Card removal makes " + std::to_string(card.exceptions.size())
                        + (card.exceptions.size() == 1 ? " exception:" : " exceptions:"));
    for (const StrategyException& exception : card.exceptions)
        lines.push_back("  " + std::string(exception.isWorthPlaying ? "play " : "fold ") + exception.ranks + " "
                        + exception.suits + " (" + exception.name + ")");
    lines.push_back(card.pairPlusWords);
    lines.push_back(card.noAnteWords);
    lines.push_back("");
    lines.push_back("The lowest third card worth playing, by the highest card (rows) and the second card");
    lines.push_back("(columns) of a high-card hand; \"-\" where no third card is:");
    for (const std::string& line : boundaryGrid(card))
        lines.push_back(line);
    return lines;
}

} // namespace odds
