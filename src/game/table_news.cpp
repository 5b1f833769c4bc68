// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_news.h"

#include <QDateTime>
#include <QMetaObject>

// The table's state tells; this passes each piece of news on as a signal, at once. It never
// waits for an answer: what a listener does cannot stop a hand.
class TableNews::Relay final : public TableListener
{
public:
    explicit Relay(TableNews& news) : news(news) {}

    void startedUp(std::int32_t credits, bool isFallback) override { news.holdStartUp(credits, isFallback); }
    void handStarting() override
    {
        news.tellStartUp();
        emit news.handStarting();
    }
    void decisionOpened(const HandSlots& playerCards, std::int16_t anteBet, std::int16_t pairPlusBet,
                        const RuleSet& rules) override
    {
        news.tellStartUp();
        emit news.decisionOpened(playerCards, anteBet, pairPlusBet, rules);
    }
    void decisionMade(bool isPlayed) override
    {
        news.tellStartUp();
        emit news.decisionMade(isPlayed);
    }
    void handSettled(const SettledHand& hand) override
    {
        news.tellStartUp();
        emit news.handSettled(hand);
    }
    void balanceReset(std::int32_t before, std::int32_t credits) override
    {
        news.tellStartUp();
        emit news.balanceReset(before, credits);
    }
    // Rules are chosen once while the table is built, before start-up is told.
    void rulesChosen(const RuleSet& rules) override { emit news.rulesChosen(rules); }
    void cashedOut(std::int32_t credits) override
    {
        news.tellStartUp();
        emit news.cashedOut(credits);
    }

private:
    TableNews& news;
};

TableNews::TableNews(QObject* parent) : QObject(parent), relay(std::make_unique<Relay>(*this)) {}

TableNews::~TableNews() = default;

void TableNews::setScale(const TableScale& scale)
{
    if (scale == tableScale)
        return;
    tableScale = scale;
    emit scaleChanged(scale);
}

TableListener& TableNews::listener()
{
    return *relay;
}

// Start-up runs while the table is built, before anyone can connect: its news goes out when
// the event loop first runs, or just before any other news, whichever comes first.
void TableNews::holdStartUp(qint32 credits, bool isFallback)
{
    const bool isQueued = untoldStartUp.has_value();
    untoldStartUp = StartUp{credits, isFallback, QDateTime::currentMSecsSinceEpoch()};
    if (!isQueued)
        QMetaObject::invokeMethod(this, &TableNews::tellStartUp, Qt::QueuedConnection);
}

void TableNews::tellStartUp()
{
    if (!untoldStartUp)
        return;
    const StartUp startUp = *untoldStartUp;
    untoldStartUp.reset();
    emit startedUp(startUp.credits, startUp.isFallback, startUp.timeMs);
}
