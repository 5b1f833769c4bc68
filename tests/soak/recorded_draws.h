// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "cards/random.h"

#include <cstdint>
#include <memory>
#include <vector>

// The game's own random source, pinned by a seed, with every draw written down so that the
// soak can work out on its own what the table dealt and which sound it chose.
struct Draw
{
    std::int16_t bound;
    std::int16_t value;
};

class RecordedDraws
{
public:
    explicit RecordedDraws(std::uint64_t seed) { seedRandom(seed); }

    DrawFunction function()
    {
        return [draws = draws](std::int16_t bound) {
            const std::int16_t value = randomInt(bound);
            draws->push_back({bound, value});
            return value;
        };
    }
    // Forgets what was drawn so far; the next draws are those of the next action.
    void clear() { draws->clear(); }
    const std::vector<Draw>& list() const { return *draws; }

private:
    std::shared_ptr<std::vector<Draw>> draws = std::make_shared<std::vector<Draw>>();
};

// The deal the draws make: six distinct positions, a repeat being drawn again for the same
// slot; the first three are the player's. Returns false when the draws do not make a deal.
inline bool dealFromDraws(const std::vector<Draw>& draws, HandSlots& player, HandSlots& dealer)
{
    std::vector<DeckPosition> dealt;
    for (const Draw& draw : draws) {
        if (dealt.size() == 6 || draw.bound != deckSize - 1)
            return false;
        bool isRepeat = false;
        for (const DeckPosition card : dealt)
            isRepeat = isRepeat || card == draw.value;
        if (!isRepeat)
            dealt.push_back(draw.value);
    }
    if (dealt.size() != 6)
        return false;
    player = makeHand(dealt[0], dealt[1], dealt[2]);
    dealer = makeHand(dealt[3], dealt[4], dealt[5]);
    return true;
}

// Replays recorded draws, in order, to a function that takes a DrawFunction.
inline DrawFunction replay(const std::vector<Draw>& draws, std::size_t from)
{
    auto next = std::make_shared<std::size_t>(from);
    return [&draws, next](std::int16_t bound) {
        if (*next >= draws.size() || draws[*next].bound != bound)
            return std::int16_t{-1};
        return draws[(*next)++].value;
    };
}
