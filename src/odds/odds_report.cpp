// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/odds_report.h"

#include "play/rule_set.h"

#include <algorithm>

namespace odds {

Enumeration enumerateDeals(const Deck& deck, unsigned threadCount)
{
    Enumeration enumeration;
    enumeration.hands = rateAllHands(deck);
    enumeration.counts = countAllShowdowns(enumeration.hands, threadCount);
    return enumeration;
}

double OddsReport::pairPlusReturnPerUnit() const
{
    // Each hand of the deck counts as one unit staked, so this divides the amount returned by the
    // number of hands.
    return static_cast<double>(pairPlusReturned) / static_cast<double>(hands);
}

double OddsReport::pairPlusHouseEdge() const
{
    return 1.0 - pairPlusReturnPerUnit();
}

std::int32_t queenSixFourKey(const Deck& deck)
{
    return showdownKey(deck, makeHand(deckPosition(1, 12), deckPosition(2, 6), deckPosition(3, 4)));
}

namespace {
std::vector<CategoryOdds> categoryOdds(const Enumeration& enumeration, const RuleSet& rules)
{
    std::vector<CategoryOdds> categories;
    // Hands are counted category by category in best-first order. Categories that no hand reaches
    // are left out. The Pair Plus pay shown is the pay without the mini royal.
    for (const HandCategory ranked : categoriesBestFirst) {
        CategoryOdds category;
        category.category = ranked;
        category.hands = std::count_if(enumeration.hands.begin(), enumeration.hands.end(),
                                       [&](const RatedHand& hand) { return hand.category == ranked; });
        category.miniRoyalHands = std::count_if(enumeration.hands.begin(), enumeration.hands.end(),
                                                [&](const RatedHand& hand) {
                                                    return hand.category == ranked && hand.isMiniRoyal;
                                                });
        category.pairPlusWinnings = static_cast<std::int16_t>(pairPlusPay(rules, ranked, false));
        category.anteBonus = static_cast<std::int16_t>(anteBonusPay(rules, ranked));
        if (category.hands > 0)
            categories.push_back(category);
    }
    return categories;
}

void countDealsAndPairPlus(const Enumeration& enumeration, OddsReport& report)
{
    for (std::size_t i = 0; i < enumeration.hands.size(); ++i) {
        const RatedHand& hand = enumeration.hands[i];
        const ShowdownCounts& counts = enumeration.counts[i];
        ++report.hands;
        report.deals += counts.dealerHands;
        report.qualifyingHands += hand.qualifies ? 1 : 0;
        // Qualifying deals are all dealer hands against this hand minus those that do not qualify.
        report.qualifyingDeals += counts.dealerHands - counts.dealerNotQualifying;
        report.completeTieDeals += counts.completeTies;
        // A Pair or better returns its stake plus its winnings. Below a Pair nothing comes back,
        // which relies on the categories being ordered by strength.
        if (hand.category >= HandCategory::Pair)
            report.pairPlusReturned += 1 + pairPlusWinningsOf(report.rules, hand);
    }
}

PlayRule playRule(const OddsReport& report, const Enumeration& enumeration, std::int32_t weakestKey)
{
    PlayRule rule;
    rule.weakestKey = weakestKey;
    // The weakest class at or above the key names the rule.
    for (const HandClass& handClass : report.classes) {
        if (handClass.showdownKey >= weakestKey) {
            rule.weakestHand = handClass.ranks;
            rule.weakestCategory = handClass.category;
            rule.weakestCards = enumeration.hands[handClass.representative].cards;
        }
    }
    rule.result = evaluateThreshold(report.rules, enumeration.hands, enumeration.counts, weakestKey);
    return rule;
}

int classesAgainstRule(const OddsReport& report, std::int32_t weakestKey)
{
    return static_cast<int>(std::count_if(report.classes.begin(), report.classes.end(), [&](const HandClass& c) {
        // This counts each class whose best decision (isWorthPlaying) disagrees with playing at or
        // above the key.
        return isWorthPlaying(report.rules, c.counts, c.category) != (c.showdownKey >= weakestKey);
    }));
}
} // namespace

OddsReport summarize(const Deck& deck, const Enumeration& enumeration, const RuleSet& rules)
{
    OddsReport report;
    report.rules = rules;
    report.categories = categoryOdds(enumeration, rules);
    countDealsAndPairPlus(enumeration, report);
    // The classes must be filled before playRule and classesAgainstRule, which read
    // report.classes.
    report.classes = handClasses(deck, enumeration.hands, enumeration.counts);
    report.isEveryClassCountedAlike = std::all_of(report.classes.begin(), report.classes.end(),
                                                  [](const HandClass& c) { return c.isCountedAlike; });
    report.bestByHand = evaluateStrategy(rules, enumeration.hands, enumeration.counts,
                                         [&rules](const RatedHand& hand, const ShowdownCounts& counts) {
                                             return isWorthPlaying(rules, counts, hand.category);
                                         });
    report.bestRule =
        playRule(report, enumeration, bestThresholdKey(rules, enumeration.hands, enumeration.counts));
    report.queenSixFour = playRule(report, enumeration, queenSixFourKey(deck));
    report.classesAgainstBestRule = classesAgainstRule(report, report.bestRule.weakestKey);
    return report;
}

} // namespace odds
