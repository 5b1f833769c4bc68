// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "eval/classify.h"
#include "eval/hand_category.h"
#include "game/table_accessibility.h"
#include "words/amount_text.h"
#include "words/card_words.h"
#include "words/hand_names.h"

#include <QPushButton>
#include <QStringList>

// Cards, banners and tags change on objects that never take the focus, and a screen reader
// speaks the focused control: each step's news rides on the button the keyboard goes on
// with (Play after a deal, Deal after a showdown or fold), and lasts until the next step.

QString MainWindow::spokenCards(const HandSlots& cards) const
{
    // Slots 0-2 hold the cards; an empty slot is left out rather than stop the hand.
    QStringList names;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto position = static_cast<std::size_t>(cards[i]);
        if (cards[i] >= 0 && position < state.deck().size())
            names << words::spokenCardName(cards[i]);
    }
    return names.join(QStringLiteral(", "));
}

void MainWindow::announceDeal()
{
    announceOn(*ui.cmdDeal, {});
    const QString cards = spokenCards(state.playerCards());
    const QString hand = words::handName(evaluateHand(state.deck(), state.playerCards()));
    announceOn(*ui.cmdPlay, hand.isEmpty() ? tr("Your cards: %1").arg(cards)
                                           //: %1 names the three cards, %2 the hand they make.
                                           : tr("Your cards: %1: %2").arg(cards, hand));
}

// The outcome is the hand's return against all it staked: "You lost 30" when nothing came back.
void MainWindow::announceShowdown(const SettledHand& hand)
{
    QStringList news;
    if (hand.dealerCategory != HandCategory::None)
        news << tr("Dealer: %1.").arg(words::dealerHandName(hand.dealerCategory, hand.isDealerQualified()));
    if (hand.playerCategory != HandCategory::None)
        news << tr("Player: %1.").arg(words::handName(hand.playerCategory));
    const std::int32_t net = hand.lastWin - hand.totalStake();
    if (net > 0)
        news << tr("You won %1.").arg(words::tableAmountText(net));
    else if (net < 0)
        news << tr("You lost %1.").arg(words::tableAmountText(-qint64{net}));
    else
        news << tr("Your stakes came back.");
    news << tr("Balance %1.").arg(words::tableAmountText(hand.credits));
    announceEndOfHand(news.join(QLatin1Char(' ')));
}

// A fold shows no banner: the news names the dealer's cards instead.
void MainWindow::announceFold(const SettledHand& hand)
{
    announceEndOfHand(tr("You folded and lost %1. Dealer's cards: %2. Balance %3.")
                          .arg(words::tableAmountText(hand.anteBet + hand.pairPlusBet), spokenCards(hand.dealerCards),
                               words::tableAmountText(hand.credits)));
}

void MainWindow::announceEndOfHand(const QString& news)
{
    announceOn(*ui.cmdPlay, {});
    announceOn(*ui.cmdDeal, news);
}
