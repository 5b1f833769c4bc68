// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/class_counts.h"
#include "odds/hand_return.h"
#include "odds/session_band.h"
#include "play/rule_set.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// What a hand's return under the best play depends on: its stakes and its rules.
struct HandTerms
{
    RuleSet rules;
    odds::Stakes stakes;

    bool operator==(const HandTerms& other) const
    {
        return rules == other.rules && stakes.ante == other.stakes.ante && stakes.pairPlus == other.stakes.pairPlus;
    }
};

// The exact return of one hand under the best play, for any terms, kept once worked out and
// safe to ask from any thread. The first question counts every hand class, some tens of
// milliseconds: warm() it off the UI thread; later questions take microseconds.
class BestPlayReturns
{
public:
    static BestPlayReturns& shared();

    void warm();
    // The reference stays valid for the life of the program.
    const odds::HandReturn& of(const HandTerms& terms);

private:
    const odds::ClassCounts& counted(); // with the mutex held

    std::mutex mutex;
    std::optional<odds::ClassCounts> classes;
    std::deque<std::pair<HandTerms, odds::HandReturn>> known;
};

// One point of the band: the best play's expected net result after `hands` hands of the
// stretch, and its variance, each hand counted at its own terms.
struct BandPoint
{
    std::int64_t hands = 0;
    double mean = 0.0;
    double variance = 0.0;

    bool operator==(const BandPoint&) const = default;
};

// The band the best play gives over a stretch of hands, built a hand at a time: the points
// for the chart, and the hands counted by their terms for the exact sum.
class BestPlayBand
{
public:
    void addHand(const HandTerms& terms);
    // Thinned to about `columns` columns of hands, the first point of each kept, and the last;
    // a band short enough is left as it is.
    void thin(std::size_t columns);

    const std::vector<BandPoint>& points() const { return bandPoints; }
    const BandPoint& last() const { return bandPoints.back(); }
    std::vector<odds::SessionPart> parts() const;

private:
    struct TermsCount
    {
        HandTerms terms;
        std::int64_t hands = 0;
        double mean = 0.0; // of one hand at these terms
        double variance = 0.0;
    };

    std::vector<BandPoint> bandPoints{BandPoint{}};
    std::vector<TermsCount> handsByTerms;
    std::size_t lastTerms = 0; // hands mostly come in runs at one set of terms
};
