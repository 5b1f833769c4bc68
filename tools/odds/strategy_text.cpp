// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "strategy_text.h"

#include "cards/card_text.h"
#include "odds/spoken_order.h"

namespace odds {
namespace {
std::string nameOf(HandCategory category)
{
    return std::string(categoryName(category));
}

// "a Pair", "a Straight", but "Three of a Kind" and "Queen High".
std::string withArticle(HandCategory category)
{
    // Only these four categories take "a"; every other category name is printed bare.
    const bool takesArticle = category == HandCategory::Pair || category == HandCategory::Flush
        || category == HandCategory::Straight || category == HandCategory::StraightFlush;
    return (takesArticle ? "a " : "") + nameOf(category);
}

// Right-aligns to three characters so the grid columns line up; text of three characters or more
// is left as it is and would shift its row.
std::string cellText(const std::string& text)
{
    return text.size() < 3 ? std::string(3 - text.size(), ' ') + text : text;
}

// Rows by highest card, columns by second card, each cell the lowest third card worth
// playing; "-" where no third card is, blank where the two cards make no high-card hand.
std::vector<std::string> boundaryGrid(const StrategyCard& card)
{
    std::vector<std::string> lines;
    // Four blanks match the row label, which is a three-character cell plus one blank.
    std::string header = "    ";
    for (int second = 13; second >= 3; --second)
        header += cellText(valueLetter(second));
    lines.push_back(header);
    for (int high = 14; high >= 4; --high) {
        std::string line = cellText(valueLetter(high)) + " ";
        bool isAny = false;
        for (int second = 13; second >= 3; --second) {
            std::string text;
            // Scans the whole boundary for each cell, and the last matching entry wins; a cell
            // with no entry stays blank.
            for (const BoundaryCell& cell : card.boundary)
                if (cell.high == high && cell.second == second)
                    text = cell.lowestThird == 0 ? "-" : valueLetter(cell.lowestThird);
            isAny = isAny || !text.empty();
            line += cellText(text);
        }
        // Rows without any entry are left out, and trailing blanks are cut; the row label is never
        // blank, so find_last_not_of always finds a character.
        if (isAny)
            lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return lines;
}
} // namespace

std::string weakestHandText(const StrategyCard& card)
{
    // Reads the three cards of weakestHand in their stored order, indices 0, 1 and 2.
    return valueName(storedValueOf(card.weakestHand[0])) + "-" + valueName(storedValueOf(card.weakestHand[1])) + "-"
        + valueName(storedValueOf(card.weakestHand[2]));
}

std::string bestPlayText(const StrategyCard& card)
{
    // When the plain rule sits below a category, that category is named first; otherwise the
    // sentence is just "Play Queen-Six-Four or better; fold the rest."
    return (card.isRuleBelowCategory() ? "Play " + withArticle(card.weakestCategory) + " or better; play " : "Play ")
        + weakestHandText(card) + " or better; fold the rest.";
}

std::string pairPlusText(const StrategyCard& card)
{
    // The range of Antes that was checked, from stakeStep to largestStake.
    const std::string anyAnte = "at any Ante from " + std::to_string(stakeStep) + " to " + std::to_string(largestStake);
    switch (card.pairPlusEffect) {
    case PairPlusEffect::SettledEitherWay:
        return "A Pair Plus stake never changes the best play: the Pair Plus is settled on the player's cards, "
               "played or folded.";
    case PairPlusEffect::OnlyOnPlayedHands:
        return "A Pair Plus stake never changes the best play " + anyAnte
            + ": a fold gives up the Pair Plus bet too, and it pays only on " + withArticle(card.pairPlusWinner)
            + " or better, which is always worth playing. It makes folding such a hand cost more: the Pair Plus "
              "stake and its winnings on top.";
    case PairPlusEffect::NoChange:
        return "A Pair Plus stake never changes the best play " + anyAnte + ".";
    case PairPlusEffect::Changes:
        break;
    }
    // Only the Changes case reaches this point, and it reads front(), so a card with that effect
    // must hold at least one change.
    const PairPlusChange& first = card.pairPlusChanges.front();
    return "A Pair Plus stake changes the best play of " + std::to_string(card.pairPlusChanges.size())
        + " hand classes at some stakes; for example " + first.ranks + " " + first.suits + " at Ante "
        + std::to_string(first.stakes.ante) + " and Pair Plus " + std::to_string(first.stakes.pairPlus) + ": "
        + (first.isPlayBetter ? "play it." : "fold it.");
}

std::string noAnteText(const StrategyCard& card)
{
    switch (card.noAnteEffect) {
    case NoAnteEffect::SameEitherWay:
        return "With an Ante of 0, Play costs nothing and the Pair Plus is settled either way: Play and Fold "
               "return the same.";
    case NoAnteEffect::PlayBetterFrom:
        return "With an Ante of 0, Play costs nothing: with a Pair Plus stake Play is better on "
            + withArticle(card.noAntePlayFrom) + " or better, and below that Play and Fold return the same.";
    case NoAnteEffect::VariesByHand:
        break;
    }
    // VariesByHand breaks out of the switch to reach this line, and so would any value the switch
    // does not list.
    return "With an Ante of 0, only the Pair Plus is at stake, and the best play varies by hand.";
}

std::vector<std::string> strategyCardText(const StrategyCard& card)
{
    // The order of the lines is fixed: the rule, the exceptions, the Pair Plus effect, the Ante-0
    // effect, then the grid.
    std::vector<std::string> lines{"Best play at this table: " + bestPlayText(card)};
    if (card.exceptions.empty())
        lines.push_back("Card removal makes no exception to that rule.");
    else
        lines.push_back("Card removal makes " + std::to_string(card.exceptions.size())
                        + (card.exceptions.size() == 1 ? " exception:" : " exceptions:"));
    for (const StrategyException& exception : card.exceptions)
        lines.push_back("  " + std::string(exception.isWorthPlaying ? "play " : "fold ") + exception.ranks + " "
                        + exception.suits + " (" + nameOf(exception.category) + ")");
    lines.push_back(pairPlusText(card));
    lines.push_back(noAnteText(card));
    // A blank line sets the grid apart from the sentences above it.
    lines.push_back("");
    lines.push_back("The lowest third card worth playing, by the highest card (rows) and the second card");
    lines.push_back("(columns) of a high-card hand; \"-\" where no third card is:");
    for (const std::string& line : boundaryGrid(card))
        lines.push_back(line);
    return lines;
}

} // namespace odds
