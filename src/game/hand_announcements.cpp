// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/main_window.h"

#include "cards/card_text.h"
#include "eval/classify.h"
#include "game/table_accessibility.h"
#include "play/payouts.h"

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
        if (cards[i] >= 0 && position < deck.size())
            names << QString::fromStdString(spokenName(cards[i]));
    }
    return names.join(QStringLiteral(", "));
}

void MainWindow::announceDeal()
{
    announceOn(*ui.cmdDeal, {});
    QString news = QStringLiteral("Your cards: ") + spokenCards(playerCards);
    const std::string handName(categoryName(evaluateHand(deck, playerCards)));
    if (!handName.empty())
        news += QStringLiteral(": ") + QString::fromStdString(handName);
    announceOn(*ui.cmdPlay, news);
}

// The outcome is the hand's return against all it staked: "You lost 30" when nothing came back.
void MainWindow::announceShowdown(const std::string& playerName, const std::string& dealerName,
                                  std::int32_t stakes)
{
    QString news;
    if (!dealerName.empty())
        news += QStringLiteral("Dealer: ")
            + QString::fromStdString(dealerBannerName(categoryFromName(dealerName).value_or(HandCategory::None)))
            + QStringLiteral(". ");
    if (!playerName.empty())
        news += QStringLiteral("Player: ") + QString::fromStdString(playerName) + QStringLiteral(". ");
    const std::int32_t net = lastWin - stakes;
    if (net > 0)
        news += QStringLiteral("You won %1. ").arg(net);
    else if (net < 0)
        news += QStringLiteral("You lost %1. ").arg(-net);
    else
        news += QStringLiteral("Your stakes came back. ");
    news += QStringLiteral("Balance %1.").arg(credits);
    announceEndOfHand(news);
}

// A fold shows no banner: the news names the dealer's cards instead.
void MainWindow::announceFold(std::int32_t stakes)
{
    announceEndOfHand(QStringLiteral("You folded and lost %1. Dealer's cards: ").arg(stakes)
                      + spokenCards(dealerCards) + QStringLiteral(". Balance %1.").arg(credits));
}

void MainWindow::announceEndOfHand(const QString& news)
{
    announceOn(*ui.cmdPlay, {});
    announceOn(*ui.cmdDeal, news);
}
