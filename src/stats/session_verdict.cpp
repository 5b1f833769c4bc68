// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/session_verdict.h"

#include <cmath>

SessionVerdict sessionVerdict(std::span<const odds::SessionPart> parts, const BandPoint& end, std::int64_t result,
                              std::int64_t decisionsValued, double decisionCost, double workLimit)
{
    SessionVerdict verdict;
    verdict.hands = end.hands;
    verdict.result = result;
    verdict.expected = end.mean;
    // The band's variance is turned into a spread in credits, the same unit as result and
    // expected.
    verdict.standardDeviation = std::sqrt(end.variance);
    verdict.decisionsValued = decisionsValued;
    verdict.decisionCost = decisionCost;
    // With no hands, standing keeps its default value; otherwise it is worked out from the parts
    // within workLimit.
    if (verdict.hands > 0)
        verdict.standing = odds::standingOf(parts, result, workLimit);
    return verdict;
}
