// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/table_look.h"

namespace {
// `updateBetButtons`: a stake at 100 cannot go up, one at 0 cannot go down.
void updateBetButtons(TableButtons& buttons, const TableState& state)
{
    buttons.isPairPlusUpOpen = state.pairPlusBet() != 100;
    buttons.isPairPlusDownOpen = state.pairPlusBet() != 0;
    buttons.isAnteUpOpen = state.anteBet() != 100;
    buttons.isAnteDownOpen = state.anteBet() != 0;
}

HandLook lookOfEndedHand(const SettledHand& hand)
{
    HandLook look;
    look.bet = hand.totalStake();
    look.playBet = hand.playBet;
    // A Pair Plus that the rules settle on a fold shows as after a showdown.
    look.pairPlusWin = hand.isPairPlusWon ? hand.pairPlusReturned : 0;
    look.isPairPlusWinShown = hand.isPairPlusWon;
    if (!hand.isPlayed)
        return look; // a fold shows no banner and no other tag; the win labels keep the deal's 0
    look.anteWin = hand.anteReturned;
    look.playWin = hand.playReturned;
    look.isAnteWinShown = hand.isAnteWinShown;
    look.isAnteBonusShown = hand.isAnteBonusShown;
    look.isPlayWinShown = hand.isPlayWinShown;
    look.isDidNotQualifyShown = hand.isDidNotQualifyShown;
    look.playerBanner = hand.playerCategory;
    look.dealerBanner = hand.dealerCategory;
    look.isDealerQualified = hand.isDealerQualified();
    return look;
}
} // namespace

TableButtons buttonsOf(const TableState& state)
{
    TableButtons buttons;
    switch (state.phase()) {
    case TablePhase::Closed:
        buttons.isCashOutOpen = true;
        break;
    case TablePhase::BetweenHands:
        buttons.isDealOpen = true;
        buttons.isMaxBetOpen = true;
        buttons.isCashOutOpen = true;
        updateBetButtons(buttons, state);
        break;
    case TablePhase::AwaitingDecision:
        buttons.isPlayOpen = true;
        buttons.isFoldOpen = true;
        break;
    case TablePhase::CashedOut:
        break;
    }
    return buttons;
}

TableLook lookOf(const TableState& state)
{
    TableLook look;
    look.buttons = buttonsOf(state);
    look.credits = state.credits();
    if (state.areStakesSet()) {
        look.anteBet = state.anteBet();
        look.pairPlusBet = state.pairPlusBet();
    }
    if (state.lastHand())
        look.lastWin = state.lastHand()->lastWin;
    if (state.phase() == TablePhase::AwaitingDecision) {
        HandLook dealt;
        dealt.bet = state.anteBet() + state.pairPlusBet();
        look.hand = dealt;
    } else if (state.lastHand()) {
        look.hand = lookOfEndedHand(*state.lastHand());
    }
    return look;
}
