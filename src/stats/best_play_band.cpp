// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/best_play_band.h"

#include "cards/deck.h"

#include <algorithm>

// One instance serves the whole process; a function-local static is built once, even when first
// reached from several threads.
BestPlayReturns& BestPlayReturns::shared()
{
    static BestPlayReturns returns;
    return returns;
}

// Hand classes of the standard deck are counted on first use and kept; both callers hold the mutex
// around this.
const odds::ClassCounts& BestPlayReturns::counted()
{
    if (!classes)
        classes = odds::countHandClasses(standardDeck());
    return *classes;
}

// Calling this early pays for the count up front, so a later of() call does not.
void BestPlayReturns::warm()
{
    const std::lock_guard lock(mutex);
    counted();
}

// Returns for each set of terms are worked out once under the lock, then found by a linear search.
const odds::HandReturn& BestPlayReturns::of(const HandTerms& terms)
{
    const std::lock_guard lock(mutex);
    const auto found = std::find_if(known.begin(), known.end(), [&](const auto& entry) { return entry.first == terms; });
    if (found != known.end())
        return found->second;
    return known.emplace_back(terms, odds::bestPlayReturn(counted(), terms.rules, terms.stakes)).second;
}

void BestPlayBand::addHand(const HandTerms& terms)
{
    // lastTerms caches the index of the previous hand's terms, so a run of hands under the same
    // terms skips the search; an index past the end forces one.
    if (lastTerms >= handsByTerms.size() || !(handsByTerms[lastTerms].terms == terms)) {
        const auto found = std::find_if(handsByTerms.begin(), handsByTerms.end(),
                                        [&](const TermsCount& counted) { return counted.terms == terms; });
        // When nothing is found the index equals the old size, which the push_back just below
        // makes valid.
        lastTerms = static_cast<std::size_t>(found - handsByTerms.begin());
        if (found == handsByTerms.end()) {
            const odds::HandReturn& perHand = BestPlayReturns::shared().of(terms);
            handsByTerms.push_back({terms, 0, perHand.mean(), perHand.variance()});
        }
    }
    TermsCount& counted = handsByTerms[lastTerms];
    ++counted.hands;
    const BandPoint& before = bandPoints.back();
    // Each point adds the terms' mean and variance to the running totals: totals of -2 and 10 with
    // a hand of -0.5 and 4 give -2.5 and 14.
    bandPoints.push_back({before.hands + 1, before.mean + counted.mean, before.variance + counted.variance});
}

void BestPlayBand::thin(std::size_t columns)
{
    // Thinning starts only beyond two points per column.
    if (columns == 0 || bandPoints.size() <= 2 * columns)
        return;
    const std::int64_t lastHand = bandPoints.back().hands;
    const std::int64_t width = (lastHand + static_cast<std::int64_t>(columns) - 1) / static_cast<std::int64_t>(columns);
    std::vector<BandPoint> kept;
    kept.reserve(columns + 2);
    for (const BandPoint& point : bandPoints)
        if (kept.empty() || point.hands / width != kept.back().hands / width)
            kept.push_back(point);
    if (!(kept.back() == bandPoints.back()))
        kept.push_back(bandPoints.back());
    bandPoints = std::move(kept);
}

// One part per set of terms, holding its per-hand return and how many hands were played under it.
std::vector<odds::SessionPart> BestPlayBand::parts() const
{
    std::vector<odds::SessionPart> parts;
    for (const TermsCount& counted : handsByTerms)
        parts.push_back({BestPlayReturns::shared().of(counted.terms), counted.hands});
    return parts;
}
