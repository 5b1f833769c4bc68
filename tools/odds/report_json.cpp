// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "report_text.h"

#include "direct_check.h"
#include "monte_carlo.h"
#include "text_format.h"
#include "odds/odds_report.h"
#include "play/rule_set_text.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace odds {
namespace {
using Fields = std::vector<std::pair<std::string, std::string>>;

// Twelve significant digits. snprintf always stops within the 32-byte buffer.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", value);
    return text;
}

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

// The top-level object puts one field per line, indented two spaces. Each value is pasted in
// verbatim, so it must already be JSON text (quoted, number, flat or array).
std::string object(const Fields& fields)
{
    std::string text = "{";
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? ",\n  " : "\n  ") + quoted(fields[i].first) + ": " + fields[i].second;
    return text + "\n}";
}

// Items are indented four spaces and the closing bracket two, so an array lines up as a field of
// the top-level object.
std::string array(const std::vector<std::string>& items)
{
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? ",\n    " : "\n    ") + items[i];
    return text + "\n  ]";
}

// A one-line object, used for each nested record.
std::string flat(const Fields& fields)
{
    std::string text = "{";
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? ", " : "") + quoted(fields[i].first) + ": " + fields[i].second;
    return text + "}";
}

double share(std::int64_t part, std::int64_t whole)
{
    return static_cast<double>(part) / static_cast<double>(whole);
}

// Each category's probability is its hand count over report.hands.
std::string categories(const OddsReport& report)
{
    std::vector<std::string> items;
    for (const CategoryOdds& c : report.categories)
        items.push_back(flat({{"name", quoted(std::string(categoryName(c.category)))}, {"hands", number(c.hands)},
                              {"probability", number(share(c.hands, report.hands))},
                              {"pairPlusWinnings", number(std::int64_t{c.pairPlusWinnings})},
                              {"anteBonus", number(std::int64_t{c.anteBonus})}}));
    return array(items);
}

// The fields are taken by value so that rule() can put its identifying fields first; the four
// figures are always appended after them.
std::string strategy(const StrategyResult& result, Fields fields = {})
{
    fields.insert(fields.end(), {{"playRate", number(result.playRate())},
                                 {"houseEdge", number(result.houseEdge())},
                                 {"elementOfRisk", number(result.elementOfRisk())},
                                 {"netReturn", number(result.netReturn)}});
    return flat(fields);
}

std::string rule(const PlayRule& rule)
{
    return strategy(rule.result, {{"weakestHand", quoted(rule.weakestHand)},
                                  {"weakestName", quoted(std::string(categoryName(rule.weakestCategory)))}});
}

std::string handClasses(const OddsReport& report)
{
    std::vector<std::string> items;
    for (const HandClass& c : report.classes) {
        // Held as a double so that the Play return divides in floating point and gives a return
        // per unit Ante.
        const double dealerHands = c.counts.dealerHands;
        items.push_back(flat({{"ranks", quoted(c.ranks)}, {"suits", quoted(c.suits)}, {"name", quoted(std::string(categoryName(c.category)))},
                              {"hands", number(std::int64_t{c.handCount})},
                              {"dealerHands", number(std::int64_t{c.counts.dealerHands})},
                              {"dealerNotQualifying", number(std::int64_t{c.counts.dealerNotQualifying})},
                              {"playerWins", number(std::int64_t{c.counts.playerWins})},
                              {"playerLoses", number(std::int64_t{c.counts.playerLoses})},
                              {"completeTies", number(std::int64_t{c.counts.completeTies})},
                              {"play", number(static_cast<double>(playReturn(report.rules, c.counts, c.category)) / dealerHands)},
                              {"fold", number(-1.0)},
                              {"best", quoted(isWorthPlaying(report.rules, c.counts, c.category) ? "Play" : "Fold")}}));
    }
    return array(items);
}

std::string sample(const SampleMean& s)
{
    return flat({{"mean", number(s.mean())}, {"standardError", number(s.standardError())}});
}

// Each value is already JSON text, with strings passed through quoted.
Fields reportFields(const OddsReport& report)
{
    // The rules first, then every figure worked out under them.
    return {
        {"rules", quoted(ruleSetText(report.rules))},
        {"hands", number(report.hands)},
        {"deals", number(report.deals)},
        {"categories", categories(report)},
        {"dealerQualifies", flat({{"hands", number(report.qualifyingHands)},
                                  {"probability", number(share(report.qualifyingHands, report.hands))}})},
        {"completeTies", flat({{"deals", number(report.completeTieDeals)},
                               {"probability", number(share(report.completeTieDeals, report.deals))}})},
        {"pairPlus", flat({{"returnPerUnit", number(report.pairPlusReturnPerUnit())},
                           {"houseEdge", number(report.pairPlusHouseEdge())}})},
        {"orderOfHands", quoted(orderOfHands)},
        {"bestByHand", strategy(report.bestByHand)},
        {"bestRule", rule(report.bestRule)},
        {"classesAgainstBestRule", number(std::int64_t{report.classesAgainstBestRule})},
        {"queenSixFour", rule(report.queenSixFour)},
        {"handClasses", handClasses(report)},
    };
}
} // namespace

void writeJson(std::ostream& out, const OddsReport& report, const MonteCarloResult* monteCarlo,
               const DirectCheck* directCheck)
{
    Fields fields = reportFields(report);
    // Optional sections are appended only when they ran, so they come after every figure of the
    // enumeration.
    if (monteCarlo)
        fields.emplace_back("monteCarlo", flat({{"deals", number(monteCarlo->deals)},
                                                {"pairPlus", sample(monteCarlo->pairPlus)},
                                                {"bestRule", sample(monteCarlo->bestRule)},
                                                {"queenSixFour", sample(monteCarlo->queenSixFour)},
                                                {"dealerQualifies", sample(monteCarlo->dealerQualifies)}}));
    if (directCheck)
        fields.emplace_back("directCheck", flat({{"classesChecked", number(std::int64_t{directCheck->classesChecked})},
                                                 {"classesDisagreeing", number(std::int64_t{directCheck->classesDisagreeing})},
                                                 {"dealsSettled", number(directCheck->dealsSettled)}}));
    out << object(fields) << "\n";
}

} // namespace odds
