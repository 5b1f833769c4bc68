// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "direct_check.h"

#include "eval/classify.h"
#include "odds/odds_report.h"
#include "play/payouts.h"

namespace odds {
DirectTally settleEveryDealerHand(const Deck& deck, const RuleSet& rules, const HandSlots& playerCards,
                                  std::span<const RatedHand> hands)
{
    const HandCategory playerHand = evaluateHand(deck, playerCards);
    DirectTally tally;
    for (const RatedHand& dealer : hands) {
        // A dealer hand that shares a card with the player's cannot be dealt against it, so it is
        // skipped and not counted.
        if (sharesCard(playerCards, dealer.cards))
            continue;
        ++tally.counts.dealerHands;
        // Settled with one unit staked. The net takes off the Ante and Play units, so a return of
        // 4 counts +2 and a return of 0 counts -2.
        const auto settled = settleAnteAndPlay(rules, deck, playerCards, playerHand, dealer.cards, dealer.category, 1);
        tally.playReturn += settled.returned - 2; // both stakes left the balance
        // A dealer hand that does not qualify is counted as such even when the player's hand is
        // better; a win or a loss is counted only against a qualifying dealer.
        if (settled.showDidNotQualify)
            ++tally.counts.dealerNotQualifying;
        else if (settled.showPlayWin)
            ++tally.counts.playerWins;
        else
            ++tally.counts.playerLoses;
        // A complete tie: the dealer qualifies and neither hand beats the other, checked in both
        // directions.
        if (!settled.showDidNotQualify
            && !playerBeatsDealer(deck, playerCards, playerHand, dealer.cards, dealer.category)
            && !playerBeatsDealer(deck, dealer.cards, dealer.category, playerCards, playerHand))
            ++tally.counts.completeTies;
    }
    return tally;
}

DirectCheck checkEveryClass(const Deck& deck, const Enumeration& enumeration, const OddsReport& report)
{
    DirectCheck check;
    for (const HandClass& handClass : report.classes) {
        const RatedHand& player = enumeration.hands[handClass.representative];
        const DirectTally tally = settleEveryDealerHand(deck, report.rules, player.cards, enumeration.hands);
        ++check.classesChecked;
        check.dealsSettled += tally.counts.dealerHands;
        // A class disagrees when either its counts or its Play return differ, and dealsSettled
        // sums the dealer hands of every class checked.
        if (!(tally.counts == handClass.counts)
            || tally.playReturn != playReturn(report.rules, handClass.counts, player.category))
            ++check.classesDisagreeing;
    }
    return check;
}

} // namespace odds
