// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "eval/hand_category.h"
#include "play/decision_warning.h"
#include "play/payouts.h"
#include "play/rule_set.h"

#include <cstdint>

// One hand as it ended, played or folded: its cards, its stakes and every amount it
// returned. Stakes left the balance when they were placed, so each amount is a return: 0
// for a lost bet, stake plus winnings for a won one. A fold returns nothing, unless the rules
// settle the Pair Plus on the player's cards after a fold too.
struct SettledHand
{
    std::uint32_t dealNumber = 0; // counts the deals of this run from 1
    HandSlots playerCards = makeHand(noCard, noCard, noCard);
    HandSlots dealerCards = makeHand(noCard, noCard, noCard);
    std::int16_t anteBet = 0;
    std::int16_t pairPlusBet = 0;
    std::int16_t playBet = 0; // the Ante again when played, 0 after a fold
    bool isPlayed = false;
    DecisionWarning warning = DecisionWarning::None;
    HandCategory playerCategory = HandCategory::None;
    HandCategory dealerCategory = HandCategory::None;
    RuleSet rules; // the rules the hand was dealt under

    std::int32_t pairPlusReturned = 0;
    bool isPairPlusWon = false; // its WIN! tag shows and its label is written
    std::int32_t anteReturned = 0;
    std::int32_t playReturned = 0;
    bool areAntePlayLabelsWritten = false; // the Ante and Play lines returned something
    bool isDidNotQualifyShown = false;
    bool isAnteWinShown = false;
    bool isAnteBonusShown = false;
    bool isPlayWinShown = false;
    std::int32_t lastWin = 0; // the hand's whole return

    std::int32_t creditsAfterStakes = 0; // the balance once every stake was taken
    std::int32_t credits = 0;            // the balance after the return was added

    std::int16_t totalStake() const
    {
        return static_cast<std::int16_t>(anteBet + pairPlusBet + playBet);
    }
    bool isDealerQualified() const { return dealerQualifies(dealerCategory); }
};

// A fold: both hands are named for the record; only a Pair Plus the rules settle on a fold
// is paid.
SettledHand foldedHand(const RuleSet& rules, const Deck& deck, const HandSlots& playerCards,
                       const HandSlots& dealerCards, std::int16_t anteBet, std::int16_t pairPlusBet);

// A played hand at the showdown: `payPairPlus` then `payAnteAndPlay`, each adding its return
// to lastWin. The balances are left for the table to fill.
SettledHand playedHand(const RuleSet& rules, const Deck& deck, const HandSlots& playerCards,
                       const HandSlots& dealerCards, std::int16_t anteBet, std::int16_t pairPlusBet);
