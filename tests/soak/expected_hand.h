// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "eval/classify.h"
#include "play/payouts.h"

#include <cstdint>
#include <string>

// What a played hand must pay and show, worked out from its cards with the rules library.
struct ExpectedShowdown
{
    std::string playerName;
    std::string dealerBanner;
    PairPlusSettlement pairPlus;
    AnteAndPlaySettlement antePlay;

    std::int16_t returned() const
    {
        return static_cast<std::int16_t>(pairPlus.returned + antePlay.returned);
    }
};

inline ExpectedShowdown expectedShowdown(const Deck& deck, const HandSlots& player,
                                         const HandSlots& dealer, std::int16_t anteBet,
                                         std::int16_t pairPlusBet)
{
    ExpectedShowdown showdown;
    const HandCategory playerHand = evaluateHand(deck, player);
    const HandCategory dealerHand = evaluateHand(deck, dealer);
    showdown.playerName = categoryName(playerHand);
    showdown.dealerBanner = dealerBannerName(dealerHand);
    showdown.pairPlus = settlePairPlus(RuleSet{}, deck, player, playerHand, pairPlusBet);
    showdown.antePlay = settleAnteAndPlay(RuleSet{}, deck, player, playerHand, dealer, dealerHand, anteBet);
    return showdown;
}
