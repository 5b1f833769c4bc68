// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "eval/hand_category.h"
#include "play/rule_set.h"

#include <string>

// Settlement of a hand under a rule set. Stakes left the balance when they were placed, so
// every amount here is a return: 0 for a lost bet, stake plus winnings for a won one. The
// amounts are 32-bit: a pay of up to 1000 to 1 on a stake of 100 leaves 16 bits behind.

// Pair Plus winnings for a hand category, without the stake (40, 30, 6, 3 and 1 to 1 at this
// table); isMiniRoyalHand: the hand is a suited Ace-King-Queen.
std::int32_t pairPlusPayout(const RuleSet& rules, HandCategory category, bool isMiniRoyalHand,
                            std::int16_t stake);

// The dealer plays with Queen High or better.
bool dealerQualifies(HandCategory dealerHand);

// The name on the dealer's banner (and the stem of its picture's file name): the hand's own
// name, or "Did Not Qualify".
std::string dealerBannerName(HandCategory dealerHand);

// Extra winnings on the Ante line for a Straight or better (5, 4 and 1 times the Ante at this
// table), when the rules pay it; see settleAnteAndPlay.
std::int32_t anteBonus(const RuleSet& rules, HandCategory playerHand, std::int16_t anteBet);

// Whether the player's hand beats the dealer's. A complete tie is not a win.
bool playerBeatsDealer(const Deck& deck,
                       const HandSlots& playerCards, HandCategory playerHand,
                       const HandSlots& dealerCards, HandCategory dealerHand);

struct PairPlusSettlement
{
    std::int32_t returned = 0;
    bool isWon = false; // the WIN! tag shows and the label is written with `returned`
};

PairPlusSettlement settlePairPlus(const RuleSet& rules, const Deck& deck, const HandSlots& playerCards,
                                  HandCategory playerHand, std::int16_t pairPlusBet);

struct AnteAndPlaySettlement
{
    std::int32_t returned = 0;
    std::int32_t anteLabel = 0; // written into the Ante win label when labelsWritten
    std::int32_t playLabel = 0;
    bool labelsWritten = false;
    bool showDidNotQualify = false; // DNQ on both lines
    bool showAnteWin = false;
    bool showAnteBonus = false;
    bool showPlayWin = false;
};

// A dealer below Queen High pays the Ante even money and gives the Play back; a win pays
// both even money. A complete tie loses both or gives both back, as the rules say. The ante
// bonus comes on a win against a qualifying dealer, or on every played hand when the rules
// pay it whenever the player plays.
AnteAndPlaySettlement settleAnteAndPlay(const RuleSet& rules, const Deck& deck,
                                        const HandSlots& playerCards, HandCategory playerHand,
                                        const HandSlots& dealerCards, HandCategory dealerHand,
                                        std::int16_t anteBet);
