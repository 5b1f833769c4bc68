// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/drills.h"

#include "odds/strategy.h"
#include "odds/strategy_card.h"

#include <algorithm>
#include <set>

namespace practice {
namespace {
// How far Play and Fold lie apart per unit Ante, as a whole number over the class's deals.
std::int64_t marginPerAnte(const RuleSet& rules, const odds::HandClass& handClass)
{
    // The sign is dropped, so a hand counts as close whether Play or Fold is ahead. A Play return
    // of -10 against a Fold return of -12 gives 2.
    const std::int64_t gain = odds::playReturn(rules, handClass.counts, handClass.category)
        - odds::foldReturn(handClass.counts);
    return gain < 0 ? -gain : gain;
}

std::vector<HandSlots> nearestHands(const Deck& deck, const odds::ClassCounts& counted, const RuleSet& rules,
                                   std::size_t classCount)
{
    // Pointers let the classes be sorted without copying them or reordering `counted`.
    std::vector<const odds::HandClass*> nearest;
    for (const odds::HandClass& handClass : counted.classes)
        nearest.push_back(&handClass);
    // Every class is counted over the same 18,424 dealer hands, so the totals compare directly.
    std::stable_sort(nearest.begin(), nearest.end(), [&rules](const odds::HandClass* a, const odds::HandClass* b) {
        return marginPerAnte(rules, *a) < marginPerAnte(rules, *b);
    });
    // If there are fewer classes than asked for, all of them are used.
    nearest.resize(std::min(classCount, nearest.size()));
    std::set<std::int32_t> codes;
    for (const odds::HandClass* handClass : nearest)
        codes.insert(odds::suitClassCode(deck, counted.hands[handClass->representative].cards));
    std::vector<HandSlots> hands;
    // Every counted hand sharing a chosen code is collected, in `counted.hands` order, so each
    // class adds all of its hands.
    for (const odds::RatedHand& hand : counted.hands)
        if (codes.count(odds::suitClassCode(deck, hand.cards)) > 0)
            hands.push_back(hand.cards);
    return hands;
}
} // namespace

Verdict judge(const odds::DecisionValues& values, bool isPlayed)
{
    Verdict verdict;
    verdict.values = values;
    verdict.cost = values.cost(isPlayed);
    // Right only when the chosen answer gives up nothing at all, so a tie counts as right.
    verdict.isRight = verdict.cost == 0.0;
    return verdict;
}

void Score::add(const Verdict& verdict)
{
    ++drills;
    right += verdict.isRight ? 1 : 0;
    givenUp += verdict.cost;
}

double Score::accuracy() const
{
    // For example, 7 right of 10 drills gives 0.7.
    return drills == 0 ? 0.0 : static_cast<double>(right) / drills;
}

double Score::averageGivenUp() const
{
    const int wrong = drills - right;
    // Averaged over wrong answers only: 3 wrong answers giving up 1.5 in all gives 0.5.
    return wrong == 0 ? 0.0 : givenUp / wrong;
}

DrillDealer::DrillDealer(const Deck& deck, const odds::ClassCounts& counted, const RuleSet& rules,
                         DrawFunction draw, std::size_t closeCallClasses)
    : deck(deck)
    , draw(std::move(draw))
    , closeCalls(nearestHands(deck, counted, rules, closeCallClasses))
{
}

int DrillDealer::drawStep(int lowest)
{
    // Counts the step values above `lowest`. If the largest stake were 100 and the step 5, a
    // lowest of 5 gives 19 steps, and a draw of 3 gives 20.
    const int steps = (odds::largestStake - lowest) / odds::stakeStep;
    return lowest + odds::stakeStep * draw(static_cast<std::int16_t>(steps));
}

odds::Stakes DrillDealer::stakes()
{
    odds::Stakes drawn;
    drawn.ante = drawStep(odds::stakeStep);
    // A draw of 0 leaves Pair Plus at 0; any other draw gives a stake from the first step up.
    drawn.pairPlus = draw(1) == 0 ? 0 : drawStep(odds::stakeStep);
    return drawn;
}

HandSlots DrillDealer::highFirst(HandSlots cards) const
{
    // Only the three player slots are sorted, by value from high to low. Equal values are ordered
    // by suit, so the order is the same every time.
    std::sort(cards.begin(), cards.begin() + 3, [this](DeckPosition a, DeckPosition b) {
        const cCard& first = deck[static_cast<std::size_t>(a)];
        const cCard& second = deck[static_cast<std::size_t>(b)];
        return first.getValue() != second.getValue() ? first.getValue() > second.getValue()
                                                     : first.getSuit() < second.getSuit();
    });
    return cards;
}

Drill DrillDealer::closeCall()
{
    Drill drill;
    // One hand of the close-call list, chosen by a draw over its indices and then sorted highest
    // first.
    drill.cards = highFirst(closeCalls.at(static_cast<std::size_t>(draw(static_cast<std::int16_t>(closeCalls.size() - 1)))));
    drill.stakes = stakes();
    return drill;
}

Drill DrillDealer::anyHand()
{
    Drill drill;
    // The dealer and drawn slots are scratch space, so the cards are dealt as the table deals
    // them; only the player's three are kept.
    HandSlots dealer{};
    DrawnSlots drawn{};
    resetHands(drill.cards, dealer, drawn);
    dealCards(drill.cards, dealer, drawn, draw);
    drill.cards = highFirst(drill.cards);
    drill.stakes = stakes();
    return drill;
}

} // namespace practice
