// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/odds_report.h"

#include <benchmark/benchmark.h>

namespace {
// What `tcp-odds` does before it writes: every deal counted and every figure derived.
void wholeEnumeration(benchmark::State& state)
{
    // The argument, 1 or 2 as registered below, is the number of threads the counting uses.
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        const odds::Enumeration enumeration = odds::enumerateDeals(standardDeck(), threads);
        odds::OddsReport report = odds::summarize(standardDeck(), enumeration, RuleSet{});
        // Keeps the report alive, so the work that makes it cannot be optimized away.
        benchmark::DoNotOptimize(report);
    }
}
// Real time, because the main thread's CPU time would leave out the work done on the other
// threads.
BENCHMARK(wholeEnumeration)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void rateEveryHand(benchmark::State& state)
{
    for (auto _ : state) {
        auto hands = odds::rateAllHands(standardDeck());
        benchmark::DoNotOptimize(hands);
    }
}
BENCHMARK(rateEveryHand)->Unit(benchmark::kMillisecond);

void countEveryDeal(benchmark::State& state)
{
    // Rated once, before the loop, so only the counting is timed.
    const auto hands = odds::rateAllHands(standardDeck());
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        auto counts = odds::countAllShowdowns(hands, threads);
        benchmark::DoNotOptimize(counts);
    }
}
BENCHMARK(countEveryDeal)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
