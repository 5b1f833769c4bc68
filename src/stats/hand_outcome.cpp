// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "stats/hand_outcome.h"

#include "eval/classify.h"
#include "play/payouts.h"
#include "record/record_row.h"

#include <algorithm>

namespace {
bool hasRealCards(const std::array<DeckPosition, 3>& cards)
{
    return std::all_of(cards.begin(), cards.end(), [](DeckPosition p) { return isDeckPosition(p); });
}

HandSlots slotsOf(const std::array<DeckPosition, 3>& cards)
{
    return makeHand(cards[0], cards[1], cards[2]);
}
} // namespace

HandCategory handCategoryOf(const std::string& storedName, const std::array<DeckPosition, 3>& cards)
{
    // A non-empty stored name is used over the cards. The cards are evaluated only when the name
    // is empty and all three are real deck positions; otherwise the name lookup decides, and None
    // is the fallback.
    if (!storedName.empty() || !hasRealCards(cards))
        return categoryFromName(storedName).value_or(HandCategory::None);
    return evaluateHand(standardDeck(), slotsOf(cards));
}

HandOutcome handOutcome(const RecordRow& row)
{
    if (!row.isPlayed)
        return HandOutcome::Folded;
    // This is checked before slotsOf, so makeHand is only ever given real deck positions.
    if (!hasRealCards(row.playerCards) || !hasRealCards(row.dealerCards))
        return HandOutcome::Lost;
    const Deck& deck = standardDeck();
    const HandSlots player = slotsOf(row.playerCards);
    const HandSlots dealer = slotsOf(row.dealerCards);
    const HandCategory playerHand = handCategoryOf(row.playerHand, row.playerCards);
    const HandCategory dealerHand = handCategoryOf(row.dealerHand, row.dealerCards);
    // Qualification is tested before the hands are compared, so a dealer who does not qualify
    // gives DealerDidNotQualify even against a weaker player hand.
    if (!dealerQualifies(dealerHand))
        return HandOutcome::DealerDidNotQualify;
    if (playerBeatsDealer(deck, player, playerHand, dealer, dealerHand))
        return HandOutcome::Won;
    // There are two one-way comparisons: when neither hand beats the other, they are equal, and
    // the result is CompleteTie.
    if (playerBeatsDealer(deck, dealer, dealerHand, player, playerHand))
        return HandOutcome::Lost;
    return HandOutcome::CompleteTie;
}

std::int32_t anteAndPlayNet(const RecordRow& row)
{
    // Everything returned minus everything staked. For example, Ante 10 and Play 10, each returned
    // at 20, give a net of +20.
    return row.anteReturned + row.playReturned - row.anteBet - row.playBet;
}

std::int32_t pairPlusNet(const RecordRow& row)
{
    return row.pairPlusReturned - row.pairPlusBet;
}

std::int32_t handNet(const RecordRow& row)
{
    return anteAndPlayNet(row) + pairPlusNet(row);
}
