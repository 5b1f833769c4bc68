// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "play/payouts.h"

#include "eval/compare.h"

namespace {
// Pays are capped at largestPay and stakes are 16-bit, so the product fits in 32 bits.
std::int32_t times(int factor, int stake)
{
    return factor * stake;
}
} // namespace

std::int32_t pairPlusPayout(const RuleSet& rules, HandCategory category, bool isMiniRoyalHand,
                            std::int16_t stake)
{
    // Winnings only; settlePairPlus adds the stake back.
    return times(pairPlusPay(rules, category, isMiniRoyalHand), stake);
}

bool dealerQualifies(HandCategory dealerHand)
{
    // Relies on HandCategory's order, with better hands comparing greater, as playerBeatsDealer
    // does.
    return dealerHand >= HandCategory::QueenHigh;
}

std::string dealerBannerName(HandCategory dealerHand)
{
    return dealerQualifies(dealerHand) ? std::string(categoryName(dealerHand)) : std::string("Did Not Qualify");
}

std::int32_t anteBonus(const RuleSet& rules, HandCategory playerHand, std::int16_t anteBet)
{
    return times(anteBonusPay(rules, playerHand), anteBet);
}
bool playerBeatsDealer(const Deck& deck,
                       const HandSlots& playerCards, HandCategory playerHand,
                       const HandSlots& dealerCards, HandCategory dealerHand)
{
    // Different categories are decided by their order alone; only equal categories look at the
    // cards.
    if (playerHand != dealerHand)
        return playerHand > dealerHand;
    if (playerHand == HandCategory::Pair) {
        // Pair against pair: the pair's value, then the odd card; nothing else counts.
        const auto playerPair = pairValue(deck, playerCards);
        const auto dealerPair = pairValue(deck, dealerCards);
        return playerPair > dealerPair
            || (playerPair == dealerPair && kickerValue(deck, playerCards) > kickerValue(deck, dealerCards));
    }
    // Only FirstHigher counts, so equal cards give false here; settleAnteAndPlay decides a
    // complete tie by its tie rule.
    return compareHighCards(deck, playerCards, dealerCards) == Comparison::FirstHigher;
}

PairPlusSettlement settlePairPlus(const RuleSet& rules, const Deck& deck, const HandSlots& playerCards,
                                  HandCategory playerHand, std::int16_t pairPlusBet)
{
    if (playerHand < HandCategory::Pair)
        return {};
    const bool isRoyal = playerHand == HandCategory::StraightFlush && isMiniRoyal(deck, playerCards);
    // Stake plus winnings: a Flush on a stake of 5 at this table returns 5 + 3 times 5 = 20.
    return {pairPlusBet + pairPlusPayout(rules, playerHand, isRoyal, pairPlusBet), true};
}

AnteAndPlaySettlement settleAnteAndPlay(const RuleSet& rules, const Deck& deck,
                                        const HandSlots& playerCards, HandCategory playerHand,
                                        const HandSlots& dealerCards, HandCategory dealerHand,
                                        std::int16_t anteBet)
{
    AnteAndPlaySettlement result;
    const std::int32_t bonus = anteBonus(rules, playerHand, anteBet);
    const bool isBonusAlwaysPaid = rules.anteBonusPaid == AnteBonusRule::WheneverPlayed;
    const std::int32_t bonusWhateverHappens = isBonusAlwaysPaid ? bonus : 0;
    // With Ante 10 and no bonus this returns 30: the Ante label shows 20 and the Play label 10.
    if (!dealerQualifies(dealerHand)) {
        // Ante paid even money, Play given back; no comparison.
        result.showDidNotQualify = true;
        result.labelsWritten = true;
        result.returned = times(3, anteBet) + bonusWhateverHappens;
        result.anteLabel = times(2, anteBet) + bonusWhateverHappens;
        result.playLabel = anteBet;
        return result;
    }
    if (playerBeatsDealer(deck, playerCards, playerHand, dealerCards, dealerHand)) {
        result.labelsWritten = true;
        // Exactly one of the two Ante tags shows: the bonus tag when a bonus is paid, else the
        // plain win tag.
        result.showAnteBonus = bonus > 0;
        result.showAnteWin = bonus == 0;
        result.showPlayWin = true;
        result.returned = 4 * anteBet + bonus;
        result.anteLabel = 2 * anteBet + bonus;
        result.playLabel = times(2, anteBet);
        return result;
    }
    // The player did not win, so the reversed call returning false means the hands tie completely;
    // only then, and only under Push, are the stakes given back.
    const bool isPush = rules.ties == TieRule::Push
        && !playerBeatsDealer(deck, dealerCards, dealerHand, playerCards, playerHand);
    // A push gives both stakes back; a loss keeps them. Either may still carry the bonus.
    const std::int32_t stakesBack = isPush ? anteBet : 0;
    // A loss at this table returns 0 and writes no labels; a Casino loss with a Straight on Ante
    // 10 still returns the bonus of 10 on the Ante line.
    result.labelsWritten = isPush || bonusWhateverHappens > 0;
    result.showAnteBonus = bonusWhateverHappens > 0;
    result.anteLabel = stakesBack + bonusWhateverHappens;
    result.playLabel = stakesBack;
    result.returned = result.anteLabel + result.playLabel;
    return result;
}
