// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "report_text.h"

#include "direct_check.h"
#include "monte_carlo.h"
#include "odds/odds_report.h"
#include "play/rule_set_text.h"
#include "text_format.h"

#include <ostream>

namespace odds {
namespace {
// This prints one row per category. A pay of 0 shows as "-", and the probability is hands over
// report.hands.
void writeCategories(std::ostream& out, const OddsReport& report)
{
    out << "One hand of three cards (" << report.hands << " hands)\n";
    out << "  " << padRight("Hand", 16) << padLeft("Hands", 7) << padLeft("Probability", 13)
        << padLeft("Pair Plus", 11) << padLeft("Ante bonus", 12) << "\n";
    for (const CategoryOdds& c : report.categories) {
        const double probability = static_cast<double>(c.hands) / static_cast<double>(report.hands);
        out << "  " << padRight(std::string(categoryName(c.category)), 16) << padLeft(std::to_string(c.hands), 7)
            << padLeft(percent(probability), 13)
            << padLeft(c.pairPlusWinnings > 0 ? std::to_string(c.pairPlusWinnings) + " to 1" : "-", 11)
            << padLeft(c.anteBonus > 0 ? std::to_string(c.anteBonus) + "x Ante" : "-", 12) << "\n";
    }
    const double qualifies = static_cast<double>(report.qualifyingHands) / static_cast<double>(report.hands);
    out << "Dealer qualifies (Queen High or better): " << report.qualifyingHands << " of "
        << report.hands << " hands, " << percent(qualifies) << "\n";
    // The mini-royal line appears only when the rules pay one.
    if (report.rules.miniRoyal > 0)
        out << "Mini-royal (suited Ace-King-Queen, a Straight Flush): Pair Plus pays " << report.rules.miniRoyal
            << " to 1\n";
    // The wording follows the tie rule; the count is over all deals, not over hands.
    out << (report.rules.ties == TieRule::Push ? "Complete ties (pushed when played): "
                                               : "Complete ties (lost by the player when played): ") << report.completeTieDeals << " of "
        << report.deals << " deals, "
        << percent(static_cast<double>(report.completeTieDeals) / static_cast<double>(report.deals)) << "\n\n";
}

// The column widths (34, 8, 12, 17) must match the header printed in writeAnteAndPlay. The play
// rate is shown with two decimals.
void writeStrategyRow(std::ostream& out, const std::string& label, const StrategyResult& result)
{
    out << "  " << padRight(label, 34) << padLeft(percent(result.playRate(), 2), 8)
        << padLeft(percent(result.houseEdge()), 12) << padLeft(percent(result.elementOfRisk()), 17) << "\n";
}

void writeAnteAndPlay(std::ostream& out, const OddsReport& report)
{
    // The Pair Plus figures come before the Ante and Play table because the Pair Plus is a
    // separate bet.
    out << "Pair Plus: returns " << fixed(report.pairPlusReturnPerUnit(), 6)
        << " per unit staked; house edge " << percent(report.pairPlusHouseEdge()) << "\n\n";
    out << "Ante and Play, over all " << report.deals << " deals\n";
    out << "  " << padRight("Strategy", 34) << padLeft("Plays", 8) << padLeft("House edge", 12)
        << padLeft("Element of risk", 17) << "\n";
    writeStrategyRow(out, "Best play, hand by hand", report.bestByHand);
    writeStrategyRow(out, "Play " + report.bestRule.weakestHand + " or better (best rule)",
                     report.bestRule.result);
    writeStrategyRow(out, "Play " + report.queenSixFour.weakestHand + " or better", report.queenSixFour.result);
    out << "House edge: expected loss per unit Ante. Element of risk: expected loss per unit\n"
        << "wagered (Ante, plus Play when played). Pair Plus is a separate bet.\n";
    // The sentence depends on how many hand classes the best rule decides differently from the
    // hand-by-hand best; with 0 it claims agreement for all of them.
    const std::string agreement = report.classesAgainstBestRule == 0
        ? "it makes the best decision for every one of the " + std::to_string(report.classes.size())
            + " hand classes."
        : "it decides otherwise than the best hand-by-hand play for "
            + std::to_string(report.classesAgainstBestRule) + " of " + std::to_string(report.classes.size())
            + " hand classes.";
    out << wrapped("Best rule: play " + report.bestRule.weakestHand + " (" + std::string(categoryName(report.bestRule.weakestCategory))
                   + ") or better; " + agreement);
    out << wrapped(orderOfHands);
}

// The same per-class figures as handClasses in the JSON, laid out as columns.
void writeEveryHand(std::ostream& out, const OddsReport& report)
{
    out << "\nEvery player hand up to suit symmetry, strongest first (per unit Ante; Fold returns -1)\n";
    out << "  " << padRight("Hand", 9) << padRight("Suits", 14) << padRight("Name", 16) << padLeft("Hands", 6)
        << padLeft("Dealer DNQ", 11) << padLeft("Wins", 7) << padLeft("Loses", 7) << padLeft("Ties", 6)
        << padLeft("Play", 10) << padLeft("Fold", 9) << "  Best\n";
    for (const HandClass& c : report.classes) {
        const double dealerHands = c.counts.dealerHands;
        // The total Play return over this class's dealer hands, giving a figure per unit Ante.
        const double play = static_cast<double>(playReturn(report.rules, c.counts, c.category)) / dealerHands;
        out << "  " << padRight(c.ranks, 9) << padRight(c.suits, 14) << padRight(std::string(categoryName(c.category)), 16)
            << padLeft(std::to_string(c.handCount), 6) << padLeft(std::to_string(c.counts.dealerNotQualifying), 11)
            << padLeft(std::to_string(c.counts.playerWins), 7) << padLeft(std::to_string(c.counts.playerLoses), 7)
            << padLeft(std::to_string(c.counts.completeTies), 6) << padLeft(fixed(play, 5), 10)
            << padLeft(fixed(-1.0, 5), 9) << "  " << (isWorthPlaying(report.rules, c.counts, c.category) ? "Play" : "Fold") << "\n";
    }
}
// Shows the mean with a 95% half-width of 1.96 standard errors.
std::string estimate(const SampleMean& sample)
{
    return fixed(sample.mean(), 5) + " +/- " + fixed(1.96 * sample.standardError(), 5);
}
} // namespace

void writeText(std::ostream& out, const OddsReport& report, bool withEveryHand)
{
    out << "Trivela Three Card Poker: exact odds by full enumeration\n";
    // The rules line appears only when the rules differ from a default-constructed RuleSet.
    if (report.rules != RuleSet{})
        out << "Rules: " << ruleSetText(report.rules) << "\n";
    // Dealer hands per player hand are derived as deals divided by hands.
    out
        << report.hands << " player hands x " << report.deals / report.hands << " dealer hands = "
        << report.deals << " deals\n\n";
    writeCategories(out, report);
    writeAnteAndPlay(out, report);
    if (withEveryHand)
        writeEveryHand(out, report);
}

// Each exact figure is the net return, the negative of the house edge. Dealer qualifying is
// compared with its exact probability instead.
void writeMonteCarloText(std::ostream& out, const OddsReport& report, const MonteCarloResult& result)
{
    const double qualifies = static_cast<double>(report.qualifyingHands) / static_cast<double>(report.hands);
    out << "\nMonte Carlo: " << result.deals
        << " random deals through the game's deal and settlement (mean +/- 1.96 standard errors)\n";
    out << "  " << padRight("Net return", 40) << padLeft("Sampled", 22) << padLeft("Exact", 11) << "\n";
    const auto row = [&](const std::string& label, const SampleMean& sample, double exact) {
        out << "  " << padRight(label, 40) << padLeft(estimate(sample), 22) << padLeft(fixed(exact, 5), 11) << "\n";
    };
    // The lambda above prints each row against the same column widths as the header.
    row("Pair Plus, per unit", result.pairPlus, -report.pairPlusHouseEdge());
    row("Best rule (" + report.bestRule.weakestHand + " or better), per Ante", result.bestRule,
        -report.bestRule.result.houseEdge());
    row("Play " + report.queenSixFour.weakestHand + " or better, per Ante", result.queenSixFour,
        -report.queenSixFour.result.houseEdge());
    row("Dealer qualifies", result.dealerQualifies, qualifies);
}

void writeDirectCheckText(std::ostream& out, const DirectCheck& check)
{
    // A nonzero disagreement count here also makes run() exit with 1.
    out << "\nDirect check through the game's settlement: " << check.classesChecked
        << " hand classes against every dealer hand, " << check.dealsSettled << " deals settled; "
        << check.classesDisagreeing << " disagree with the fast counts\n";
}

} // namespace odds
