// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "cards/card_text.h"
#include "eval/classify.h"
#include "eval/hand_category.h"
#include "game/table_accessibility.h"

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
            names << QString::fromStdString(spokenName(cards[i]));
    }
    return names.join(QStringLiteral(", "));
}

void MainWindow::announceDeal()
{
    announceOn(*ui.cmdDeal, {});
    QString news = QStringLiteral("Your cards: ") + spokenCards(state.playerCards());
    const std::string_view handName = categoryName(evaluateHand(state.deck(), state.playerCards()));
    if (!handName.empty())
        news += QStringLiteral(": ") + QString::fromUtf8(handName.data(), qsizetype(handName.size()));
    announceOn(*ui.cmdPlay, news);
}

namespace {
QString shownName(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}
} // namespace

// The outcome is the hand's return against all it staked: "You lost 30" when nothing came back.
void MainWindow::announceShowdown(const SettledHand& hand)
{
    QString news;
    if (hand.dealerCategory != HandCategory::None)
        news += QStringLiteral("Dealer: ")
            + (hand.isDealerQualified() ? shownName(categoryName(hand.dealerCategory))
                                        : QStringLiteral("Did Not Qualify"))
            + QStringLiteral(". ");
    if (hand.playerCategory != HandCategory::None)
        news += QStringLiteral("Player: ") + shownName(categoryName(hand.playerCategory)) + QStringLiteral(". ");
    const std::int32_t net = hand.lastWin - hand.totalStake();
    if (net > 0)
        news += QStringLiteral("You won %1. ").arg(net);
    else if (net < 0)
        news += QStringLiteral("You lost %1. ").arg(-net);
    else
        news += QStringLiteral("Your stakes came back. ");
    news += QStringLiteral("Balance %1.").arg(hand.credits);
    announceEndOfHand(news);
}

// A fold shows no banner: the news names the dealer's cards instead.
void MainWindow::announceFold(const SettledHand& hand)
{
    announceEndOfHand(QStringLiteral("You folded and lost %1. Dealer's cards: ").arg(hand.anteBet + hand.pairPlusBet)
                      + spokenCards(hand.dealerCards) + QStringLiteral(". Balance %1.").arg(hand.credits));
}

void MainWindow::announceEndOfHand(const QString& news)
{
    announceOn(*ui.cmdPlay, {});
    announceOn(*ui.cmdDeal, news);
}
