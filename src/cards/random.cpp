// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/random.h"

#include <limits>
#include <mutex>
#include <random>
#include <stdexcept>

namespace {
struct RandomSource
{
    std::mutex mutex;
    std::mt19937_64 engine{std::random_device{}()};
};

RandomSource& source()
{
    // Built once on the first call; the local static's initialisation is thread-safe, and the
    // mutex then guards every use of the engine.
    static RandomSource instance;
    return instance;
}
} // namespace

std::int16_t randomInt(std::int16_t n)
{
    // Checked before the sign, so this case gets its own exception; the distribution then runs
    // over int from 0 to n.
    if (n == std::numeric_limits<std::int16_t>::max())
        throw std::overflow_error("randomInt: n + 1 does not fit 16 bits");
    if (n < 0)
        throw std::invalid_argument("randomInt: the bound must not be negative");
    std::uniform_int_distribution<int> distribution(0, n);
    auto& random = source();
    const std::lock_guard lock(random.mutex);
    return static_cast<std::int16_t>(distribution(random.engine));
}

void seedRandom(std::uint64_t seed)
{
    auto& random = source();
    const std::lock_guard lock(random.mutex);
    // Seeding under the same lock keeps it from racing a draw.
    random.engine.seed(seed);
}
