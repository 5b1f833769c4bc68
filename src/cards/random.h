// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The game's one source of randomness: the deal, the fold sound, the end-of-hand sound and
// the sound rotation all draw from it. One process-wide engine, seeded once from
// std::random_device; tests and tools may pin it with seedRandom() for repeatable runs.

// A whole number from 0 to n inclusive, every value equally likely.
// n = 32767 throws std::overflow_error (n + 1 does not fit 16 bits); n < 0 throws
// std::invalid_argument.
std::int16_t randomInt(std::int16_t n);

// Restart the engine from a fixed seed.
void seedRandom(std::uint64_t seed);
