// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "odds/showdown_counts.h"

#include <algorithm>
#include <thread>

namespace odds {
namespace {
// Splits the 64-bit card mask into two 32-bit halves with highHalf below, so the dealer loop can
// test card overlap in 32-bit lanes.
std::uint32_t lowHalf(std::uint64_t mask)
{
    return static_cast<std::uint32_t>(mask);
}

std::uint32_t highHalf(std::uint64_t mask)
{
    return static_cast<std::uint32_t>(mask >> 32);
}

// The dealer key -1 marks a non-qualifying hand, so one pass over the columns splits the live
// dealer hands by key. For example, with playerKey 7 and live dealer keys -1, 5 and 9, the result
// is notQualifying 1, wins 1 and loses 1.
ShowdownCounts countAgainst(std::uint64_t playerMask, std::int32_t playerKey,
                            const DealerColumns& dealer)
{
    // Plain local tallies and no branches, so that the compiler can vectorise the loop.
    std::int32_t live = 0, notQualifying = 0, wins = 0, ties = 0;
    const std::size_t size = dealer.qualifyingKeys.size();
    const std::uint32_t* lowMasks = dealer.lowMasks.data();
    const std::uint32_t* highMasks = dealer.highMasks.data();
    const std::int32_t* keys = dealer.qualifyingKeys.data();
    const std::uint32_t playerLow = lowHalf(playerMask);
    const std::uint32_t playerHigh = highHalf(playerMask);
    for (std::size_t d = 0; d < size; ++d) {
        // A dealer hand is live only when it shares no card with the player, meaning both halves
        // AND to zero; the comparison yields 0 or 1, so it is added without a branch.
        const std::int32_t isLive = ((lowMasks[d] & playerLow) | (highMasks[d] & playerHigh)) == 0;
        const std::int32_t key = keys[d];
        live += isLive;
        // Bitwise & on 0/1 values, rather than &&, keeps these tallies free of branches.
        notQualifying += isLive & (key < 0);
        wins += isLive & (key >= 0) & (key < playerKey);
        ties += isLive & (key == playerKey);
    }
    ShowdownCounts counts;
    counts.dealerHands = live;
    counts.dealerNotQualifying = notQualifying;
    counts.playerWins = wins;
    counts.completeTies = ties;
    // Losses are the remainder. With a player key of 0 or more, ties have qualifying keys, so they
    // fall inside this count, as ShowdownCounts documents.
    counts.playerLoses = live - notQualifying - wins;
    return counts;
}
} // namespace

// The three vectors keep the order of `hands`, so index d describes the same dealer hand in each.
DealerColumns dealerColumns(std::span<const RatedHand> hands)
{
    DealerColumns columns;
    columns.lowMasks.reserve(hands.size());
    columns.highMasks.reserve(hands.size());
    columns.qualifyingKeys.reserve(hands.size());
    for (const RatedHand& hand : hands) {
        columns.lowMasks.push_back(lowHalf(hand.cardMask));
        columns.highMasks.push_back(highHalf(hand.cardMask));
        columns.qualifyingKeys.push_back(hand.qualifies ? hand.showdownKey : -1);
    }
    return columns;
}

ShowdownCounts countShowdowns(const RatedHand& player, const DealerColumns& dealer)
{
    return countAgainst(player.cardMask, player.showdownKey, dealer);
}

ShowdownCounts countShowdowns(const RatedHand& player, std::span<const RatedHand> hands)
{
    // This overload rebuilds the columns on every call; to count many players against the same
    // hands, build them once with dealerColumns and use the overload above.
    return countAgainst(player.cardMask, player.showdownKey, dealerColumns(hands));
}

std::vector<ShowdownCounts> countAllShowdowns(std::span<const RatedHand> hands, unsigned threadCount)
{
    // hardware_concurrency may report 0 when the count is unknown, so at least one thread is used.
    if (threadCount == 0)
        threadCount = std::max(1U, std::thread::hardware_concurrency());
    const DealerColumns dealer = dealerColumns(hands);
    std::vector<ShowdownCounts> counts(hands.size());
    // Thread t takes indices t, t+threadCount and so on: with 4 threads, thread 1 gets 1, 5, 9.
    // Each slot of counts is written by exactly one thread, so no lock is needed.
    const auto countStripe = [&](std::size_t first) {
        for (std::size_t p = first; p < hands.size(); p += threadCount)
            counts[p] = countAgainst(hands[p].cardMask, hands[p].showdownKey, dealer);
    };
    {
        // The workers are joined at the end of this block, before counts is handed back.
        std::vector<std::jthread> workers;
        // Workers start at stripe 1 because the calling thread runs stripe 0 itself below.
        for (unsigned t = 1; t < threadCount; ++t)
            workers.emplace_back(countStripe, t);
        countStripe(0);
    }
    return counts;
}

} // namespace odds
