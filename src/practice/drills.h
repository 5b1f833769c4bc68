// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "odds/class_counts.h"
#include "odds/decision_values.h"

#include <cstdint>
#include <vector>

namespace practice {

// Where the next drill's hand comes from.
enum class DrillSource : std::uint8_t {
    CloseCalls, // the hands whose Play and Fold are nearest
    MyMistakes, // the hands the hand record shows the player got wrong, costliest first
    AnyHand,    // dealt as the table deals
};

// One hand to decide, at the stakes it is played at.
struct Drill
{
    HandSlots cards = makeHand(noCard, noCard, noCard);
    odds::Stakes stakes;
};

// How an answer fared: right when it returns at least as much as the other answer.
struct Verdict
{
    bool isRight = false;
    double cost = 0.0; // credits given up against the better answer, on average; 0 when right
    odds::DecisionValues values;
};

Verdict judge(const odds::DecisionValues& values, bool isPlayed);

// The score of one practice session.
struct Score
{
    int drills = 0;
    int right = 0;
    double givenUp = 0.0; // credits the wrong answers gave up, summed

    void add(const Verdict& verdict);
    double accuracy() const;       // right answers over drills; 0 before the first
    double averageGivenUp() const; // per wrong answer; 0 without one
};

// Deals the hands and stakes of drills. Practice draws from a source of its own, so that it
// never moves the table's deal.
class DrillDealer
{
public:
    // `closeCallClasses`: how many hand classes, nearest to even first under the rules, make
    // the close calls.
    DrillDealer(const Deck& deck, const odds::ClassCounts& counted, const RuleSet& rules, DrawFunction draw,
                std::size_t closeCallClasses = 40);

    Drill closeCall();
    Drill anyHand();
    // An Ante from the table's steps (never 0: with no Ante there is little to decide); a Pair
    // Plus stake half the time, also from the steps.
    odds::Stakes stakes();

    // Every hand of the close-call classes.
    const std::vector<HandSlots>& closeCallHands() const { return closeCalls; }

private:
    int drawStep(int lowest);
    // Cards as a player sorts them in the hand: highest first.
    HandSlots highFirst(HandSlots cards) const;

    Deck deck;
    DrawFunction draw;
    std::vector<HandSlots> closeCalls;
};

} // namespace practice
