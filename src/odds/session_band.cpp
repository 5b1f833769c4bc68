// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/session_band.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace odds {
namespace {
// Chances below this at the ends of a distribution are dropped as it grows: the mass lost
// over a whole session stays far below anything a percentage shows.
constexpr double negligible = 1e-18;

// A hand's nets as moves on the lattice of `step` credits, with their chances.
using Moves = std::vector<std::pair<std::int64_t, double>>;

Moves movesOf(const HandReturn& perHand, std::int64_t step)
{
    Moves moves;
    for (const NetOutcome& outcome : perHand.outcomes)
        moves.emplace_back(outcome.net / step,
                           static_cast<double>(outcome.deals) / static_cast<double>(perHand.deals));
    return moves;
}

// The largest number of credits every net of every part is a multiple of; 1 when all are 0.
std::int64_t latticeStep(std::span<const SessionPart> parts)
{
    std::int64_t step = 0;
    for (const SessionPart& part : parts)
        if (part.hands > 0)
            for (const NetOutcome& outcome : part.perHand.outcomes)
                step = std::gcd(step, outcome.net);
    return step == 0 ? 1 : step;
}

// Chances on the lattice points first, first + 1, ... (in units of the step).
struct Lattice
{
    std::int64_t first = 0;
    std::vector<double> chances{1.0}; // a session of no hands ends at 0

    void trim()
    {
        std::size_t begin = 0;
        while (begin + 1 < chances.size() && chances[begin] < negligible)
            ++begin;
        std::size_t end = chances.size();
        while (end > begin + 1 && chances[end - 1] < negligible)
            --end;
        chances.erase(chances.begin() + static_cast<std::ptrdiff_t>(end), chances.end());
        chances.erase(chances.begin(), chances.begin() + static_cast<std::ptrdiff_t>(begin));
        first += static_cast<std::int64_t>(begin);
    }
};

// One more hand: the lattice convolved with its moves.
void addHand(Lattice& lattice, const Moves& moves, std::vector<double>& scratch)
{
    const std::int64_t lowest = moves.front().first;
    const std::int64_t widest = moves.back().first - lowest;
    scratch.assign(lattice.chances.size() + static_cast<std::size_t>(widest), 0.0);
    for (const auto& [move, chance] : moves) {
        double* out = scratch.data() + (move - lowest);
        for (std::size_t i = 0; i < lattice.chances.size(); ++i)
            out[i] += lattice.chances[i] * chance;
    }
    lattice.chances.swap(scratch);
    lattice.first += lowest;
    lattice.trim();
}

// A rough count of the multiply-adds the exact sum takes: the distribution is as wide as
// every hand's range at first, then about a dozen standard deviations each side.
double estimatedWork(std::span<const SessionPart> parts, std::int64_t step)
{
    double hands = 0, variance = 0, range = 0, moves = 0;
    for (const SessionPart& part : parts) {
        if (part.hands <= 0 || part.perHand.outcomes.empty())
            continue;
        hands += static_cast<double>(part.hands);
        variance += static_cast<double>(part.hands) * part.perHand.variance();
        range = std::max(range, static_cast<double>(part.perHand.outcomes.back().net - part.perHand.outcomes.front().net));
        moves = std::max(moves, static_cast<double>(part.perHand.outcomes.size()));
    }
    const double spread = 24.0 * std::sqrt(variance) / static_cast<double>(step);
    const double width = std::min(hands * range / static_cast<double>(step) / 2.0, spread + range / static_cast<double>(step));
    return hands * moves * width;
}

// The exact distribution of the session's net result, or none when it would take more work
// than `workLimit`.
std::optional<Lattice> exactSum(std::span<const SessionPart> parts, std::int64_t step, double workLimit)
{
    if (estimatedWork(parts, step) > workLimit)
        return std::nullopt;
    Lattice lattice;
    std::vector<double> scratch;
    double work = 0;
    for (const SessionPart& part : parts) {
        if (part.hands <= 0 || part.perHand.outcomes.empty())
            continue;
        const Moves moves = movesOf(part.perHand, step);
        for (std::int64_t hand = 0; hand < part.hands; ++hand) {
            work += static_cast<double>(lattice.chances.size() * moves.size());
            if (work > 2 * workLimit)
                return std::nullopt;
            addHand(lattice, moves, scratch);
        }
    }
    return lattice;
}

// log P(Z <= z), also far in the lower tail, where the chance itself underflows.
double logNormalBelow(double z)
{
    if (z > -30.0)
        return std::log(normalBelow(z));
    const double pi = 3.14159265358979323846;
    return -z * z / 2.0 - std::log(-z * std::sqrt(2.0 * pi)); // the tail's leading term
}

// The chance that a Brownian motion with this drift and spread per hand, starting at 0, comes
// down to -depth within `time` hands.
double chanceToReach(double depth, double drift, double spread, double time)
{
    if (depth <= 0)
        return 1.0;
    if (time <= 0 || spread <= 0)
        return drift * time <= -depth ? 1.0 : 0.0;
    const double scale = spread * std::sqrt(time);
    const double direct = normalBelow((-depth - drift * time) / scale);
    const double reflected = std::exp(-2.0 * drift * depth / (spread * spread) + logNormalBelow((-depth + drift * time) / scale));
    return std::min(1.0, direct + reflected);
}

std::int64_t balanceByNormal(const HandReturn& perHand, std::int64_t hands, double confidence)
{
    const double drift = perHand.mean();
    const double spread = perHand.standardDeviation();
    const auto time = static_cast<double>(hands - 1);
    const double allowed = 1.0 - confidence;
    double high = std::max(1.0, -drift * time + 10.0 * spread * std::sqrt(time));
    while (chanceToReach(high, drift, spread, time) > allowed)
        high *= 2.0;
    double low = 0.0;
    for (int i = 0; i < 100 && high - low > 0.25; ++i) {
        const double middle = (low + high) / 2.0;
        (chanceToReach(middle, drift, spread, time) > allowed ? low : high) = middle;
    }
    return perHand.largestStake + static_cast<std::int64_t>(std::ceil(high));
}

// Exactly: the lowest the running result comes before each of the hands but the first is
// distributed as min(0, X + M), where M is that lowest point over one hand fewer (the walk
// read backwards), so one pass over the hands gives it.
std::optional<std::int64_t> balanceExactly(const HandReturn& perHand, std::int64_t hands, double confidence,
                                           double workLimit)
{
    const SessionPart part{perHand, hands};
    const std::int64_t step = latticeStep(std::span(&part, 1));
    if (estimatedWork(std::span(&part, 1), step) > workLimit)
        return std::nullopt;
    const Moves moves = movesOf(perHand, step);
    Lattice lowest; // at 0 before the first hand
    std::vector<double> scratch;
    double work = 0;
    for (std::int64_t hand = 1; hand < hands; ++hand) {
        work += static_cast<double>(lowest.chances.size() * moves.size());
        if (work > 2 * workLimit)
            return std::nullopt;
        addHand(lowest, moves, scratch);
        // Everything above 0 is 0: the walk starts there.
        const auto zero = static_cast<std::size_t>(std::max<std::int64_t>(0, -lowest.first));
        if (zero < lowest.chances.size()) {
            const double atOrAbove = std::accumulate(lowest.chances.begin() + static_cast<std::ptrdiff_t>(zero),
                                                     lowest.chances.end(), 0.0);
            lowest.chances.resize(zero + 1);
            lowest.chances[zero] = atOrAbove;
        } else {
            lowest.chances.resize(zero + 1, 0.0);
        }
    }
    // The highest floor the walk stays on or above with the chance asked for.
    double kept = 0.0;
    for (std::size_t i = lowest.chances.size(); i-- > 0;) {
        kept += lowest.chances[i];
        if (kept >= confidence - 1e-12)
            return perHand.largestStake - (lowest.first + static_cast<std::int64_t>(i)) * step;
    }
    return perHand.largestStake - lowest.first * step;
}
} // namespace

double normalBelow(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

double sessionMean(std::span<const SessionPart> parts)
{
    double mean = 0;
    for (const SessionPart& part : parts)
        mean += static_cast<double>(part.hands) * part.perHand.mean();
    return mean;
}

double sessionVariance(std::span<const SessionPart> parts)
{
    double variance = 0;
    for (const SessionPart& part : parts)
        variance += static_cast<double>(part.hands) * part.perHand.variance();
    return variance;
}

ResultStanding standingOf(std::span<const SessionPart> parts, std::int64_t result, double workLimit)
{
    ResultStanding standing;
    const std::int64_t step = latticeStep(parts);
    if (const std::optional<Lattice> sum = exactSum(parts, step, workLimit)) {
        for (std::size_t i = 0; i < sum->chances.size(); ++i) {
            const std::int64_t net = (sum->first + static_cast<std::int64_t>(i)) * step;
            (net < result ? standing.below : net == result ? standing.equal : standing.above) += sum->chances[i];
        }
        standing.method = SessionMethod::Exact;
        return standing;
    }
    standing.method = SessionMethod::Normal;
    const double mean = sessionMean(parts);
    const double spread = std::sqrt(sessionVariance(parts));
    // On the lattice the normal curve stands for, each net covers half a step either side.
    const double half = result % step == 0 ? static_cast<double>(step) / 2.0 : 0.0;
    standing.below = normalBelow((static_cast<double>(result) - half - mean) / spread);
    standing.above = 1.0 - normalBelow((static_cast<double>(result) + half - mean) / spread);
    standing.equal = std::max(0.0, 1.0 - standing.below - standing.above);
    return standing;
}

SessionBand sessionBand(const HandReturn& perHand, std::int64_t hands, double confidence, double workLimit)
{
    SessionBand band;
    band.hands = hands;
    band.confidence = confidence;
    const SessionPart part{perHand, hands};
    band.mean = sessionMean(std::span(&part, 1));
    band.standardDeviation = std::sqrt(sessionVariance(std::span(&part, 1)));
    const ResultStanding ahead = standingOf(std::span(&part, 1), 0, workLimit);
    band.chanceAhead = ahead.above;
    band.aheadMethod = ahead.method;
    if (const std::optional<std::int64_t> exact = balanceExactly(perHand, hands, confidence, workLimit)) {
        band.balanceToLast = *exact;
        band.lastingMethod = SessionMethod::Exact;
    } else {
        band.balanceToLast = balanceByNormal(perHand, hands, confidence);
        band.lastingMethod = SessionMethod::Normal;
    }
    return band;
}

} // namespace odds
