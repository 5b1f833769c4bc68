// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "session_report.h"

#include "text_format.h"

#include "cards/deck.h"
#include "play/rule_set_text.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace odds {
namespace {
// Prints with 17 significant digits ("%.17g"), which is enough for every double to read back as
// the same value, so the JSON keeps full precision; for example, 0.1 prints as
// 0.10000000000000001.
std::string exact(double value)
{
    // 32 bytes holds the longest "%.17g" result, which is about 24 characters including the sign,
    // point and exponent.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The one-word JSON form of the method; any value other than Exact prints as "normal".
std::string methodText(SessionMethod method)
{
    return method == SessionMethod::Exact ? "exact" : "normal";
}

// The same choice as methodText, put as a phrase for the text report.
std::string howWorkedOut(SessionMethod method)
{
    return method == SessionMethod::Exact
        ? "exact: every hand's distribution convolved"
        : "normal approximation: too many hands to convolve";
}

// The two named sets get a short name; any other set, or a named set with a part changed, is
// spelled out by its rule text.
std::string rulesName(const RuleSet& rules)
{
    if (const std::optional<NamedRules> named = nameOf(rules))
        return *named == NamedRules::Casino ? "Casino rules" : "This table's rules";
    return "rules " + ruleSetText(rules);
}
} // namespace

// Works out the per-hand distribution exactly from the hand classes of the standard deck under
// best play, then spreads it over `hands` hands, with 95% as the confidence for the balance to
// last.
SessionReport reportSession(const RuleSet& rules, Stakes stakes, std::int64_t hands)
{
    SessionReport report;
    report.rules = rules;
    report.stakes = stakes;
    report.perHand = bestPlayReturn(countHandClasses(standardDeck()), rules, stakes);
    // The command line can wait a few seconds for an exact figure.
    report.band = sessionBand(report.perHand, hands, 0.95, 20 * exactWorkLimit);
    return report;
}

void writeSessionText(std::ostream& out, const SessionReport& report)
{
    const SessionBand& band = report.band;
    // The bands are one and two standard deviations either side of the mean; for example, a mean
    // of -30 with a deviation of 100 gives -130 to 70 and -230 to 170.
    const double low1 = band.mean - band.standardDeviation, high1 = band.mean + band.standardDeviation;
    const double low2 = band.mean - 2 * band.standardDeviation, high2 = band.mean + 2 * band.standardDeviation;
    // The Play stake is printed as the Ante, because a played hand stakes the Ante again.
    out << "A session of " << band.hands << " hands at Ante " << report.stakes.ante << " (Play " << report.stakes.ante
        << " when played) and Pair Plus " << report.stakes.pairPlus << ", " << rulesName(report.rules)
        << ", every hand played or folded at its best. Credits:\n";
    // Per-hand figures keep four decimals and session totals keep two, since the session totals
    // are far larger.
    out << "  Per hand:             mean " << fixed(report.perHand.mean(), 4) << ", standard deviation "
        << fixed(report.perHand.standardDeviation(), 4) << " (exact, over every deal)\n";
    out << "  Expected net result:  " << fixed(band.mean, 2) << "\n";
    out << "  Standard deviation:   " << fixed(band.standardDeviation, 2) << "\n";
    out << "  Band of 1 deviation:  " << fixed(low1, 2) << " to " << fixed(high1, 2) << "\n";
    out << "  Band of 2 deviations: " << fixed(low2, 2) << " to " << fixed(high2, 2) << "\n";
    out << "  Chance to end ahead:  " << percent(band.chanceAhead, 2) << " (" << howWorkedOut(band.aheadMethod)
        << ")\n";
    // percent(..., 0) prints a confidence of 0.95 as "95%".
    out << "  Balance to last all " << band.hands << " hands with a " << percent(band.confidence, 0)
        << " chance: " << band.balanceToLast << " (" << howWorkedOut(band.lastingMethod) << ")\n";
    out << wrapped("The balance to last is the smallest starting balance from which every hand finds its whole "
                   "stakes, the Play included, in the balance; the game's credit limit is not counted on.");
}

// Writes the JSON by hand: text goes through quoted() for escaping, the method fields are fixed
// words that need none, fractions go through exact(), and counts are streamed as integers.
void writeSessionJson(std::ostream& out, const SessionReport& report)
{
    const SessionBand& band = report.band;
    out << "{\n"
        << "  \"hands\": " << band.hands << ",\n"
        << "  \"ante\": " << report.stakes.ante << ",\n"
        << "  \"pairPlus\": " << report.stakes.pairPlus << ",\n"
        << "  \"rules\": " << quoted(ruleSetText(report.rules)) << ",\n"
        << "  \"perHandMean\": " << exact(report.perHand.mean()) << ",\n"
        << "  \"perHandStandardDeviation\": " << exact(report.perHand.standardDeviation()) << ",\n"
        << "  \"mean\": " << exact(band.mean) << ",\n"
        << "  \"standardDeviation\": " << exact(band.standardDeviation) << ",\n"
        << "  \"chanceAhead\": " << exact(band.chanceAhead) << ",\n"
        << "  \"chanceAheadMethod\": \"" << methodText(band.aheadMethod) << "\",\n"
        << "  \"confidence\": " << exact(band.confidence) << ",\n"
        << "  \"balanceToLast\": " << band.balanceToLast << ",\n"
        << "  \"balanceToLastMethod\": \"" << methodText(band.lastingMethod) << "\"\n"
        << "}\n";
}

} // namespace odds
