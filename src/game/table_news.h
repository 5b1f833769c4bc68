// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deal.h"
#include "game/table_scale.h"
#include "play/hand_settlement.h"
#include "play/table_listener.h"

#include <QObject>

#include <memory>
#include <optional>

// What the table tells the features beside it (the hand record, the coach), in its own
// terms, as Qt signals. The table's state tells it (see listener()); nothing a listener does
// can change or stop a hand. Listeners connect to these signals and never need the window.
class TableNews : public QObject
{
    Q_OBJECT

public:
    explicit TableNews(QObject* parent = nullptr);
    ~TableNews() override;

    // What a TableState tells, to pass on as these signals.
    TableListener& listener();

    // How large the table is drawn now: things laid over the felt (the coach's balloon) and the
    // windows beside it follow. The table sets it.
    const TableScale& scale() const { return tableScale; }
    void setScale(const TableScale& scale);

signals:
    // Start-up has ended with this balance (isFallback: it failed and gave 1000 credits).
    // Start-up runs while the table is built, before anyone can connect: this comes when the
    // event loop first runs, or just before any other news, whichever comes first.
    void startedUp(qint32 credits, bool isFallback, qint64 timeMs);
    // A new hand is about to be dealt.
    void handStarting();
    // Play and Fold are open for these cards (deck positions) and stakes, under these rules.
    void decisionOpened(const HandSlots& playerCards, qint16 anteBet, qint16 pairPlusBet, const RuleSet& rules);
    // The player chose, before the hand goes on.
    void decisionMade(bool isPlayed);
    // A hand ended, played or folded, with every amount and the balance after it.
    void handSettled(const SettledHand& hand);
    // Reset Balance replaced the balance, also while a hand waits.
    // before is the balance on the screen, which the stakes of a waiting hand have already left.
    void balanceReset(qint32 before, qint32 credits);
    // The player chose the rules for the hands to come (also once at start-up, with those the
    // settings hold); a hand on the table keeps the rules it was dealt under.
    void rulesChosen(const RuleSet& rules);
    // Cash Out stored the balance; the table closes next.
    void cashedOut(qint32 credits);
    // The table was zoomed, went full screen or came back from it.
    void scaleChanged(const TableScale& scale);

private:
    class Relay;
    struct StartUp
    {
        qint32 credits;
        bool isFallback;
        qint64 timeMs;
    };
    void holdStartUp(qint32 credits, bool isFallback);
    void tellStartUp();

    std::unique_ptr<Relay> relay;
    std::optional<StartUp> untoldStartUp;
    TableScale tableScale;
};
