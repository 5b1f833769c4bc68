// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/record_query.h"

#include "play/rule_set_text.h"
#include "record/record_text.h"

#include <QSqlQuery>
#include <QVariant>

#include <optional>
#include <set>

namespace {
std::optional<double> optionalFrom(const QVariant& value)
{
    // A NULL column gives no value, so a hand stored without the coach's values keeps playValue
    // and foldValue empty rather than 0.
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

RecordCards cardsFrom(const QVariant& value, std::string& damage)
{
    // When the text is not three cards, this writes damage whatever it held. It returns three
    // noCards so the row is still complete.
    const std::optional<RecordCards> cards = cardsFromText(value.toString().toStdString());
    if (!cards)
        damage = "its cards \"" + value.toString().toStdString() + "\" are not three cards";
    return cards.value_or(RecordCards{noCard, noCard, noCard});
}

template <typename Number>
Number number(const QVariant& value)
{
    // Every integer column is read as 64 bits and then narrowed to the width of its field.
    return static_cast<Number>(value.toLongLong());
}

} // namespace

RecordRow recordRowFromQuery(const QSqlQuery& query, std::string& damage)
{
    RecordRow row;
    int column = 0;
    // Each next() returns the column at the counter and moves the counter on. So the reads below
    // must follow the order of "id, " + recordColumnsSql(), or a field would get its neighbour's
    // column.
    const auto next = [&query, &column] { return query.value(column++); };
    row.id = number<std::int64_t>(next());
    row.timeMs = number<std::int64_t>(next());
    const std::string eventText = next().toString().toStdString();
    const std::optional<RecordEvent> event = eventFromName(eventText);
    if (!event)
        damage = "its event \"" + eventText + "\" is none the game writes";
    // An unknown event still gives the row a value, Hand, and the caller learns of the problem
    // from damage.
    row.event = event.value_or(RecordEvent::Hand);
    row.balanceBefore = number<std::int32_t>(next());
    row.balanceAfter = number<std::int32_t>(next());
    row.anteBet = number<std::int16_t>(next());
    row.pairPlusBet = number<std::int16_t>(next());
    row.playBet = number<std::int16_t>(next());
    row.playerCards = cardsFrom(next(), damage);
    row.dealerCards = cardsFrom(next(), damage);
    row.isPlayed = next().toBool();
    row.playerHand = next().toString().toStdString();
    row.dealerHand = next().toString().toStdString();
    row.dealerQualified = next().toBool();
    row.anteReturned = number<std::int32_t>(next());
    row.playReturned = number<std::int32_t>(next());
    row.pairPlusReturned = number<std::int32_t>(next());
    row.lastWin = number<std::int32_t>(next());
    row.playValue = optionalFrom(next());
    row.foldValue = optionalFrom(next());
    const std::string rulesText = next().toString().toStdString();
    // Unreadable rules leave row.rules at its default. The rules and question checks write damage
    // only when nothing earlier did, so the earlier message is kept.
    if (const std::optional<RuleSet> rules = ruleSetFromText(rulesText))
        row.rules = *rules;
    else if (damage.empty())
        damage = "its rules \"" + rulesText + "\" are none the game writes";
    const std::string questionText = next().toString().toStdString();
    if (const std::optional<DecisionWarning> question = coachQuestionFromName(questionText))
        row.coachQuestion = *question;
    else if (damage.empty())
        damage = "its coach question \"" + questionText + "\" is none the game writes";
    // The hand checks run only on a row that read back whole.
    if (damage.empty())
        damage = handDamage(row);
    return row;
}

std::string handDamage(const RecordRow& row)
{
    if (row.event != RecordEvent::Hand)
        return {};
    // The set collects the distinct real cards of both hands. A noCard or a repeated card makes it
    // smaller than six: if both hands hold 12h, it has five cards and the row is damaged.
    std::set<DeckPosition> cards;
    for (const RecordCards& hand : {row.playerCards, row.dealerCards})
        for (const DeckPosition card : hand)
            if (card != noCard)
                cards.insert(card);
    if (cards.size() != row.playerCards.size() + row.dealerCards.size())
        return "its cards are not six different cards";
    // Stakes and returns are stored as signed numbers, so a negative value can only come from a
    // damaged or foreign file.
    if (row.anteBet < 0 || row.pairPlusBet < 0 || row.anteReturned < 0 || row.playReturned < 0
        || row.pairPlusReturned < 0 || row.lastWin < 0)
        return "a stake or a return below 0";
    // With an Ante of 10, a Play of 10 (played) or 0 (folded) passes, and a Play of 5 fails.
    if (row.playBet != 0 && row.playBet != row.anteBet)
        return "its Play stake is neither 0 nor the Ante";
    return {};
}

QString recordColumnsSql()
{
    // id is left out so that a select can put it first, as recordRowFromQuery expects. The order
    // here must match that function's reads.
    return QStringLiteral(
        "time_ms, event, balance_before, balance_after, ante_bet, pair_plus_bet, play_bet,"
        " player_cards, dealer_cards, is_played, player_hand, dealer_hand, dealer_qualified,"
        " ante_returned, play_returned, pair_plus_returned, last_win, play_value, fold_value, rules,"
        " coach_question");
}
