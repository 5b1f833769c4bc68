// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/hand_settlement.h"

#include "eval/classify.h"
#include "play/payouts.h"

namespace {
// Fills in what fold and play share: rules, cards, stakes and both categories, so even a folded
// hand records the dealer's hand. playBet, isPlayed and every return stay at their defaults for
// the caller to set.
SettledHand namedHand(const RuleSet& rules, const Deck& deck, const HandSlots& playerCards,
                      const HandSlots& dealerCards, std::int16_t anteBet, std::int16_t pairPlusBet)
{
    SettledHand hand;
    hand.rules = rules;
    hand.playerCards = playerCards;
    hand.dealerCards = dealerCards;
    hand.anteBet = anteBet;
    hand.pairPlusBet = pairPlusBet;
    hand.playerCategory = evaluateHand(deck, playerCards);
    hand.dealerCategory = evaluateHand(deck, dealerCards);
    return hand;
}

// Adds the Pair Plus return to lastWin rather than setting it, so it can run alongside
// payAnteAndPlay in either order.
void payPairPlus(const Deck& deck, SettledHand& hand)
{
    const PairPlusSettlement pairPlus =
        settlePairPlus(hand.rules, deck, hand.playerCards, hand.playerCategory, hand.pairPlusBet);
    hand.pairPlusReturned = pairPlus.returned;
    hand.isPairPlusWon = pairPlus.isWon;
    hand.lastWin += pairPlus.returned;
}

void payAnteAndPlay(const Deck& deck, SettledHand& hand)
{
    const AnteAndPlaySettlement antePlay = settleAnteAndPlay(
        hand.rules, deck, hand.playerCards, hand.playerCategory, hand.dealerCards, hand.dealerCategory, hand.anteBet);
    hand.areAntePlayLabelsWritten = antePlay.labelsWritten;
    // When no label is written, anteReturned and playReturned stay 0; in every case the two labels
    // add up to antePlay.returned.
    if (antePlay.labelsWritten) {
        hand.anteReturned = antePlay.anteLabel;
        hand.playReturned = antePlay.playLabel;
    }
    hand.isDidNotQualifyShown = antePlay.showDidNotQualify;
    hand.isAnteWinShown = antePlay.showAnteWin;
    hand.isAnteBonusShown = antePlay.showAnteBonus;
    hand.isPlayWinShown = antePlay.showPlayWin;
    hand.lastWin += antePlay.returned;
}
} // namespace

SettledHand foldedHand(const RuleSet& rules, const Deck& deck, const HandSlots& playerCards,
                       const HandSlots& dealerCards, std::int16_t anteBet, std::int16_t pairPlusBet)
{
    SettledHand hand = namedHand(rules, deck, playerCards, dealerCards, anteBet, pairPlusBet);
    // Under Lost the fold keeps lastWin at 0 and returns nothing.
    if (rules.pairPlusOnFold == PairPlusOnFold::Paid)
        payPairPlus(deck, hand);
    return hand;
}

// Example at this table: Ante 10, Pair Plus 5, a Straight beating a qualifying dealer. The Pair
// Plus returns 5 + 6 times 5 = 35, Ante and Play return 4 times 10 + 1 times 10 = 50, so lastWin
// is 85 against a total stake of 25.
SettledHand playedHand(const RuleSet& rules, const Deck& deck, const HandSlots& playerCards,
                       const HandSlots& dealerCards, std::int16_t anteBet, std::int16_t pairPlusBet)
{
    SettledHand hand = namedHand(rules, deck, playerCards, dealerCards, anteBet, pairPlusBet);
    hand.isPlayed = true;
    hand.playBet = anteBet;
    payPairPlus(deck, hand);
    payAnteAndPlay(deck, hand);
    return hand;
}
