// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/rule_set.h"

#include "eval/classify.h"
#include "eval/hand_values.h"

#include <algorithm>

// A default RuleSet is this table's set; Casino changes the three rules and keeps the same pay
// tables with no mini-royal pay.
RuleSet namedRules(NamedRules name)
{
    RuleSet rules;
    if (name == NamedRules::Casino) {
        rules.ties = TieRule::Push;
        rules.anteBonusPaid = AnteBonusRule::WheneverPlayed;
        rules.pairPlusOnFold = PairPlusOnFold::Paid;
    }
    return rules;
}

std::optional<NamedRules> nameOf(const RuleSet& rules)
{
    // Compares the whole set with the defaulted ==, so changing any single pay leaves the set
    // without a name.
    for (const NamedRules name : {NamedRules::ThisTable, NamedRules::Casino}) {
        if (namedRules(name) == rules)
            return name;
    }
    return std::nullopt;
}

bool arePaysInRange(const RuleSet& rules)
{
    // The table pays are signed 16-bit, so this catches negative pays as well as pays above
    // largestPay.
    const auto inRange = [](int pay) { return pay >= 0 && pay <= largestPay; };
    return std::all_of(rules.anteBonus.begin(), rules.anteBonus.end(), inRange)
        && std::all_of(rules.pairPlus.begin(), rules.pairPlus.end(), inRange) && inRange(rules.miniRoyal);
}

bool isMiniRoyal(const Deck& deck, const HandSlots& hand)
{
    // Classifies the hand itself, so any three cards may be passed.
    if (evaluateHand(deck, hand) != HandCategory::StraightFlush)
        return false;
    const auto values = evaluationValues(deck, hand);
    // A straight flush holding an Ace and a King can only be Ace-King-Queen.
    const auto holds = [&values](int value) { return std::find(values.begin(), values.end(), value) != values.end(); };
    return holds(14) && holds(13);
}

int pairPlusPay(const RuleSet& rules, HandCategory category, bool isMiniRoyalHand)
{
    // The table indices follow the best-first order of PairPlusTable.
    switch (category) {
    case HandCategory::StraightFlush:
        // A miniRoyal of 0 falls back to the Straight Flush pay, so a mini-royal at this table
        // pays 40.
        return isMiniRoyalHand && rules.miniRoyal > 0 ? rules.miniRoyal : rules.pairPlus[0];
    case HandCategory::ThreeOfAKind: return rules.pairPlus[1];
    case HandCategory::Straight: return rules.pairPlus[2];
    case HandCategory::Flush: return rules.pairPlus[3];
    case HandCategory::Pair: return rules.pairPlus[4];
    default: return 0;
    }
}

int anteBonusPay(const RuleSet& rules, HandCategory category)
{
    // The index follows AnteBonusTable's order; a Flush or worse earns no bonus.
    switch (category) {
    case HandCategory::StraightFlush: return rules.anteBonus[0];
    case HandCategory::ThreeOfAKind: return rules.anteBonus[1];
    case HandCategory::Straight: return rules.anteBonus[2];
    default: return 0;
    }
}
