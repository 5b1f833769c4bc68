// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/decision_values.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {
// What the coach does once a hand, when asked: Play and Fold for the player's three cards,
// counted against every dealer hand. A handful of different hands in turn.
void valuesOfOneHand(benchmark::State& state)
{
    const odds::DecisionTable table(standardDeck());
    const std::array<HandSlots, 4> hands{makeHand(11, 18, 29), makeHand(0, 13, 26), makeHand(4, 5, 6),
                                         makeHand(39, 20, 1)};
    std::size_t next = 0;
    for (auto _ : state) {
        odds::DecisionValues values = table.values(RuleSet{}, hands[next], {25, 5});
        benchmark::DoNotOptimize(values);
        next = (next + 1) % hands.size();
    }
}
BENCHMARK(valuesOfOneHand)->Unit(benchmark::kMicrosecond);

// What the coach does once a run, at its first hint or comment: every hand of the deck rated.
void buildDecisionTable(benchmark::State& state)
{
    for (auto _ : state) {
        odds::DecisionTable table(standardDeck());
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(buildDecisionTable)->Unit(benchmark::kMillisecond);
} // namespace
