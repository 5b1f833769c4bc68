// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "eval/hand_category.h"

#include <string>

// Settlement of a played hand. Stakes left the balance when they were placed, so every
// amount here is a return: 0 for a lost bet, stake plus winnings for a won one.

// Pair Plus winnings for a hand category, without the stake: 40, 30, 6, 3 and 1 to 1.
std::int16_t pairPlusPayout(HandCategory category, const std::int16_t& stake);

// The dealer plays with Queen High or better.
bool dealerQualifies(HandCategory dealerHand);

// The name on the dealer's banner (and the stem of its picture's file name): the hand's own
// name, or "Did Not Qualify".
std::string dealerBannerName(HandCategory dealerHand);

// Extra winnings on the Ante line for a Straight or better (5, 4 and 1 times the Ante);
// paid only when the player beats a qualifying dealer.
std::int16_t anteBonus(HandCategory playerHand, std::int16_t anteBet);

// Whether the player's hand beats the dealer's. A complete tie is not a win: this table
// has no push, the Ante and Play are lost.
bool playerBeatsDealer(const Deck& deck,
                       const HandSlots& playerCards, HandCategory playerHand,
                       const HandSlots& dealerCards, HandCategory dealerHand);

struct PairPlusSettlement
{
    std::int16_t returned = 0;
    bool isWon = false; // the WIN! tag shows and the label is written with `returned`
};

PairPlusSettlement settlePairPlus(HandCategory playerHand, std::int16_t pairPlusBet);

struct AnteAndPlaySettlement
{
    std::int16_t returned = 0;
    std::int16_t anteLabel = 0; // written into the Ante win label when labelsWritten
    std::int16_t playLabel = 0;
    bool labelsWritten = false;
    bool showDidNotQualify = false; // DNQ on both lines
    bool showAnteWin = false;
    bool showAnteBonus = false;
    bool showPlayWin = false;
};

AnteAndPlaySettlement settleAnteAndPlay(const Deck& deck,
                                        const HandSlots& playerCards, HandCategory playerHand,
                                        const HandSlots& dealerCards, HandCategory dealerHand,
                                        std::int16_t anteBet);
