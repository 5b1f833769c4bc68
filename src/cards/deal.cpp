// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "cards/deal.h"

#include "cards/random.h"

#include <algorithm>

void resetHands(HandSlots& playerCards, HandSlots& dealerCards, DrawnSlots& drawnCards)
{
    playerCards.fill(noCard);
    dealerCards.fill(noCard);
    drawnCards.fill(noCard);
}

bool sharesCard(const HandSlots& a, const HandSlots& b)
{
    // Only slots 0-2 of each hand are compared, so the noCard in slot 3 is never matched.
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            if (a[i] == b[j])
                return true;
    return false;
}

bool isDrawn(DeckPosition position, std::span<const DeckPosition> list, std::int16_t count)
{
    // A negative count looks at nothing, and a count past the list's end stops at its end.
    const auto limit = std::min<std::size_t>(count > 0 ? static_cast<std::size_t>(count) : 0, list.size());
    return std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(limit), position)
        != list.begin() + static_cast<std::ptrdiff_t>(limit);
}

void dealCards(HandSlots& playerCards, HandSlots& dealerCards, DrawnSlots& drawnCards,
               const DrawFunction& draw)
{
    constexpr std::int16_t cardsPerDeal = 6;
    for (std::size_t slot = 0; slot < cardsPerDeal; ++slot) {
        // draw(51) gives a position 0-51; slots not yet filled still hold noCard after resetHands,
        // so they never match a real card.
        DeckPosition card = draw(deckSize - 1);
        while (isDrawn(card, drawnCards, cardsPerDeal))
            card = draw(deckSize - 1);
        drawnCards[slot] = card;
    }
    for (std::size_t j = 0; j < 3; ++j) {
        // For example drawn 5, 17, 40, 2, 30, 51 give the player 5, 17, 40 and the dealer 2, 30,
        // 51.
        playerCards[j] = drawnCards[j];
        dealerCards[j] = drawnCards[j + 3];
    }
}

void dealCards(HandSlots& playerCards, HandSlots& dealerCards, DrawnSlots& drawnCards)
{
    dealCards(playerCards, dealerCards, drawnCards, randomInt);
}
