// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "odds/hand_return.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace odds {

// Hands dealt at one set of stakes under one set of rules, each worth `perHand`.
struct SessionPart
{
    HandReturn perHand;
    std::int64_t hands = 0;
};

// How a chance about a session was worked out.
//  Exact: the distribution of the session's net result, convolved hand by hand from the exact
//  distribution of each hand; only tails below one part in 10^15 are dropped.
//  Normal: the normal distribution with the session's exact mean and variance (for the chance
//  to last, the running result as a Brownian motion with that drift and spread). Used when the
//  exact sum would take too long; by then the hands are many and the approximation is close.
enum class SessionMethod : std::uint8_t { Exact, Normal };

// The exact mean and variance of a session's net result: sums over its hands.
double sessionMean(std::span<const SessionPart> parts);
double sessionVariance(std::span<const SessionPart> parts);

// Where a net result stands among all sessions of these hands played at their best.
struct ResultStanding
{
    double below = 0.0; // the chance that such a session ends below `result`
    double equal = 0.0; // ... exactly at it (the normal curve's share of its lattice point)
    double above = 0.0; // ... above it
    SessionMethod method = SessionMethod::Exact;
};

// The work the exact sum may take, in multiply-adds: a few tenths of a second.
inline constexpr double exactWorkLimit = 3e8;

ResultStanding standingOf(std::span<const SessionPart> parts, std::int64_t result,
                          double workLimit = exactWorkLimit);

// A planned session of `hands` hands at one set of stakes and rules.
struct SessionBand
{
    std::int64_t hands = 0;
    double mean = 0.0;
    double standardDeviation = 0.0;
    double chanceAhead = 0.0; // of ending above 0
    SessionMethod aheadMethod = SessionMethod::Exact;
    // The smallest starting balance from which, with the chance `confidence` or more, every
    // hand of the session finds its whole stakes (Ante, Play and Pair Plus) in the balance.
    std::int64_t balanceToLast = 0;
    double confidence = 0.95;
    SessionMethod lastingMethod = SessionMethod::Exact;
};

SessionBand sessionBand(const HandReturn& perHand, std::int64_t hands, double confidence = 0.95,
                        double workLimit = exactWorkLimit);

// The normal distribution's lower tail, P(Z <= z).
double normalBelow(double z);

} // namespace odds
