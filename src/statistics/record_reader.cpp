// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/record_reader.h"

#include "play/rule_set_text.h"
#include "record/record_connection.h"
#include "record/record_row.h"
#include "record/record_query.h"
#include "record/record_sql.h"
#include "record/statistics_queries.h"
#include "record/record_text.h"
#include "stats/hand_outcome.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

namespace {
RecordCards cardsOf(const QString& text)
{
    return cardsFromText(text.toStdString()).value_or(RecordCards{noCard, noCard, noCard});
}

std::int64_t integer(const QSqlQuery& query, int column)
{
    return query.value(column).toLongLong();
}

// Runs a query of one stretch: all time binds nothing, a shorter stretch its first and last ids.
bool runStretchQuery(QSqlQuery& query, const QString& sql, bool isAllTime, std::int64_t firstId, std::int64_t lastId)
{
    query.setForwardOnly(true);
    query.prepare(sql);
    if (!isAllTime) {
        query.addBindValue(QVariant::fromValue(firstId));
        query.addBindValue(QVariant::fromValue(lastId));
    }
    return query.exec();
}

// A key the figures count hands by: as SQL over a hand row, and as the column of hand_totals
// that keeps it.
struct CountKey
{
    QString ofRow;
    QString ofTotals;
};

// The hands of one stretch counted by a key: all time from the running totals, a shorter
// stretch from its own rows.
QString addCounts(QSqlDatabase db, const CountKey& key, bool isAllTime, std::int64_t firstId, std::int64_t lastId,
                  const QString& leftOut, const std::function<void(int, std::int64_t)>& add)
{
    QSqlQuery query(db);
    const QString sql = isAllTime ? allTimeCountsSql(key.ofTotals) : stretchCountsSql(key.ofRow, leftOut);
    if (!runStretchQuery(query, sql, isAllTime, firstId, lastId))
        return query.lastError().databaseText();
    while (query.next())
        add(query.value(0).toInt(), integer(query, 1));
    return query.lastError().isValid() ? query.lastError().databaseText() : QString();
}

// The hands and stakes of one stretch by the rules they were dealt under. A text that names
// no rules is a row the game never wrote: the walk finds it and the sums are made again
// without it.
QString addStakesByRules(QSqlDatabase db, bool isAllTime, std::int64_t firstId, std::int64_t lastId,
                         const QString& leftOut, HandStatistics& s)
{
    QSqlQuery query(db);
    const QString sql = isAllTime ? allTimeStakesByRulesSql() : stretchStakesByRulesSql(leftOut);
    if (!runStretchQuery(query, sql, isAllTime, firstId, lastId))
        return query.lastError().databaseText();
    while (query.next())
        if (const std::optional<RuleSet> rules = ruleSetFromText(query.value(0).toString().toStdString()))
            addStakes(s, {*rules, integer(query, 1), integer(query, 2), integer(query, 3)});
    return query.lastError().isValid() ? query.lastError().databaseText() : QString();
}

// A hand's fair-deal category from its strength (its score): Pair and better apart, every
// "<Card> High" one High Card; none for a hand without a name the game writes.
std::optional<FairDealCategory> categoryOfStrength(int strength)
{
    if (strength <= 0 || strength > handScore(HandCategory::StraightFlush) || strength % 10 != 0)
        return std::nullopt;
    return fairDealCategoryOf(static_cast<HandCategory>(strength / 10));
}

// The sums of one stretch, by SQL: all time from the running totals the record keeps as hands
// are added, whatever its length; a shorter stretch from its own rows. The runs and the
// complete ties need the hands in order or their cards: the walk over the rows counts them.
// Rows to leave out (leftOut: " AND id NOT IN (...)") send all time to its rows too.
QString addSums(QSqlDatabase db, std::int64_t firstId, std::int64_t lastId, HandStatistics& s,
                const QString& leftOut = {})
{
    const bool isAllTime = firstId <= 1 && leftOut.isEmpty();
    QSqlQuery query(db);
    if (!runStretchQuery(query, isAllTime ? allTimeSumsSql() : stretchSumsSql(leftOut), isAllTime, firstId, lastId)
        || !query.next())
        return query.lastError().databaseText();
    int column = 0;
    const auto next = [&] { return integer(query, column++); };
    s.handsDealt += next();
    s.net += next();
    s.anteAndPlayNet += next();
    s.pairPlusNet += next();
    s.anteStaked += next();
    s.playStaked += next();
    s.pairPlusStaked += next();
    s.pairPlusHands += next();
    const std::int64_t best = next();
    if (best > 0 && (!s.biggestWin || best > *s.biggestWin))
        s.biggestWin = static_cast<std::int32_t>(best);
    s.decisionsValued += next();
    s.decisionsBest += next();
    s.creditsGivenUp += query.value(column++).toDouble();
    query.finish();
    // The few hands the coach asked about, by their own index, whatever the stretch.
    if (!runStretchQuery(query, coachQuestionsSql(leftOut), false, firstId, lastId) || !query.next())
        return query.lastError().databaseText();
    s.coachQuestions += integer(query, 0);
    s.coachQuestionsHeeded += integer(query, 1);
    query.finish();
    QString reason = addCounts(db, {handResultSql(), QStringLiteral("result")}, isAllTime, firstId, lastId, leftOut,
                               [&s](int result, std::int64_t hands) {
        switch (result) {
        case 0: s.folded += hands; break;
        case 1: s.lost += hands; break; // complete ties among them until the walk finds them
        case 2: s.dealerDidNotQualify += hands; break;
        case 3: s.won += hands; break;
        }
    });
    s.played = s.handsDealt - s.folded;
    if (reason.isEmpty())
        reason = addStakesByRules(db, isAllTime, firstId, lastId, leftOut, s);
    for (const auto& [side, counts] : {std::pair(QStringLiteral("player"), &s.playerCategories),
                                       std::pair(QStringLiteral("dealer"), &s.dealerCategories)}) {
        if (!reason.isEmpty())
            break;
        const CountKey strength{handStrengthSql(side + QStringLiteral("_hand")), side + QStringLiteral("_strength")};
        reason = addCounts(db, strength, isAllTime, firstId, lastId, leftOut, [counts](int score, std::int64_t hands) {
            if (const std::optional<FairDealCategory> category = categoryOfStrength(score))
                (*counts)[static_cast<std::size_t>(*category)] += hands;
        });
    }
    return reason;
}

// A lost hand whose two hands have one name may be a complete tie: its cards tell.
bool isCompleteTie(const QString& cards)
{
    RecordRow row;
    row.event = RecordEvent::Hand;
    row.isPlayed = true;
    const QStringList parts = cards.split(QLatin1Char('|'));
    if (parts.size() != 4)
        return false;
    row.playerCards = cardsOf(parts[0]);
    row.dealerCards = cardsOf(parts[1]);
    row.playerHand = parts[2].toStdString();
    row.dealerHand = parts[3].toStdString();
    return handOutcome(row) == HandOutcome::CompleteTie;
}

RunResult runResultOf(int resultCode)
{
    switch (resultCode) {
    case 3: return RunResult::Win;
    case 2: return RunResult::Neither;
    default: return RunResult::Loss;
    }
}

// The sets of rules a record's rows were dealt under, each read once from its text: a record
// holds a few, each on many rows.
struct KnownRules
{
    std::deque<std::pair<QString, RuleSet>> sets; // what find gives back stays where it is

    const RuleSet* find(const QString& text) const
    {
        const auto known = std::find_if(sets.begin(), sets.end(), [&](const auto& set) { return set.first == text; });
        return known == sets.end() ? nullptr : &known->second;
    }
    // The set the text writes, learnt on first sight; none for a text the game never writes.
    const RuleSet* read(const QString& text)
    {
        if (const RuleSet* known = find(text))
            return known;
        const std::optional<RuleSet> rules = ruleSetFromText(text.toStdString());
        if (!rules)
            return nullptr;
        sets.emplace_back(text, *rules);
        return &sets.back().second;
    }
};

// Whether the hand in the walk's row is one the table can have written; the terms of its
// band (its stakes and rules) if so.
std::optional<HandTerms> gameHandTerms(const QSqlQuery& query, KnownRules& knownRules)
{
    RecordRow row;
    row.event = RecordEvent::Hand;
    int column = recordWalkHandColumn;
    const auto next = [&] { return query.value(column++); };
    row.anteBet = static_cast<std::int16_t>(next().toInt());
    row.pairPlusBet = static_cast<std::int16_t>(next().toInt());
    row.playBet = static_cast<std::int16_t>(next().toInt());
    const std::optional<RecordCards> player = cardsFromText(next().toString().toStdString());
    const std::optional<RecordCards> dealer = cardsFromText(next().toString().toStdString());
    if (!player || !dealer)
        return std::nullopt;
    row.playerCards = *player;
    row.dealerCards = *dealer;
    row.anteReturned = next().toInt();
    row.playReturned = next().toInt();
    row.pairPlusReturned = next().toInt();
    row.lastWin = next().toInt();
    const RuleSet* rules = knownRules.read(next().toString());
    if (!rules || !handDamage(row).empty())
        return std::nullopt;
    row.rules = *rules;
    return bandTermsOf(row);
}

// The runs and both charts, walking the rows once in order without keeping them. A row the
// game never wrote is left out and counted; the ids of such hands are kept, so that the
// sums can leave them out too.
QString addRunsAndCharts(QSqlDatabase db, std::int64_t firstIdOfThisRun, RecordSummary& summary,
                         const QPromise<RecordSummary>& promise, std::vector<std::int64_t>& strayHands,
                         std::int64_t& handsWalked, std::int64_t& netWalked)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(recordWalkSql());
    query.addBindValue(QVariant::fromValue(summary.lastId));
    if (!query.exec())
        return query.lastError().databaseText();
    RecordRow row;
    KnownRules knownRules;
    while (query.next()) {
        if (promise.isCanceled())
            return {};
        const int event = query.value(1).toInt();
        if (event < 0) {
            ++summary.unreadableRows;
            continue;
        }
        std::optional<HandTerms> terms;
        if (event == static_cast<int>(RecordEvent::Hand) && !(terms = gameHandTerms(query, knownRules))) {
            ++summary.unreadableRows;
            strayHands.push_back(integer(query, 0));
            continue;
        }
        row.event = static_cast<RecordEvent>(event);
        row.balanceBefore = query.value(2).toInt();
        row.balanceAfter = query.value(3).toInt();
        // The series need only the hand's net: carry it in one return.
        row.anteReturned = query.value(4).toInt();
        const bool isThisRun = integer(query, 0) >= firstIdOfThisRun;
        if (row.event == RecordEvent::Hand) {
            ++handsWalked;
            netWalked += row.anteReturned;
            const bool isTie = !query.value(6).isNull() && isCompleteTie(query.value(6).toString());
            const RunResult result = isTie ? runResult(HandOutcome::CompleteTie, terms->rules.ties)
                                           : runResultOf(query.value(5).toInt());
            for (StretchSummary* stretch : {&summary.allTime, &summary.thisRun}) {
                if (stretch == &summary.thisRun && !isThisRun)
                    continue;
                countRun(stretch->statistics, result);
                stretch->statistics.completeTies += isTie ? 1 : 0;
                stretch->statistics.lost -= isTie ? 1 : 0;
            }
        }
        addChartRow(summary.allTime, row, terms);
        if (isThisRun)
            addChartRow(summary.thisRun, row, terms);
    }
    if (query.lastError().isValid())
        return query.lastError().databaseText();
    for (StretchSummary* stretch : {&summary.allTime, &summary.thisRun}) {
        thinSeries(stretch->netSeries, chartColumns);
        thinSeries(stretch->balanceSeries, chartColumns);
        stretch->band.thin(chartColumns);
    }
    return {};
}
} // namespace

SessionVerdict judgeStretch(const StretchSummary& stretch)
{
    // The result the chart's line ends at: the hands' net, resets left out.
    const std::int64_t result = stretch.netSeries.empty() ? 0 : stretch.netSeries.back().balance;
    return sessionVerdict(stretch.band.parts(), stretch.band.last(), result, stretch.statistics.decisionsValued,
                          stretch.statistics.creditsGivenUp);
}

HandTerms bandTermsOf(const RecordRow& row)
{
    return {row.rules, {row.anteBet, row.pairPlusBet}};
}

void addChartRow(StretchSummary& stretch, const RecordRow& row)
{
    addChartRow(stretch, row, row.event == RecordEvent::Hand ? std::optional(bandTermsOf(row)) : std::nullopt);
}

void addChartRow(StretchSummary& stretch, const RecordRow& row, const std::optional<HandTerms>& terms)
{
    extendNetSeries(stretch.netSeries, row);
    extendBalanceSeries(stretch.balanceSeries, row);
    if (row.event == RecordEvent::Hand && terms)
        stretch.band.addHand(*terms);
    // Thinned as it grows, so that memory stays flat however long the record is.
    if (stretch.balanceSeries.size() > 16 * chartColumns) {
        thinSeries(stretch.netSeries, chartColumns);
        thinSeries(stretch.balanceSeries, chartColumns);
        stretch.band.thin(chartColumns);
    }
}

void summariseRecord(QPromise<RecordSummary>& promise, const QString& path, std::int64_t firstIdOfThisRun)
{
    BestPlayReturns::shared().warm(); // here, so that the rows the table adds later find it ready
    RecordSummary summary;
    const auto fail = [&](const QString& reason) {
        summary.failure = reason;
        promise.addResult(summary);
    };
    const RecordConnection connection(path);
    if (!connection.failure.isEmpty())
        return fail(connection.failure);
    QSqlDatabase db = connection.database();
    QSqlQuery last(db);
    if (!last.exec(newestRowIdSql()) || !last.next())
        return fail(last.lastError().databaseText());
    summary.lastId = integer(last, 0);
    last.finish();
    QString reason = addSums(db, 1, summary.lastId, summary.allTime.statistics);
    if (reason.isEmpty())
        reason = addSums(db, firstIdOfThisRun, summary.lastId, summary.thisRun.statistics);
    if (!reason.isEmpty())
        return fail(reason);
    promise.addResult(summary);
    std::vector<std::int64_t> strayHands;
    std::int64_t handsWalked = 0;
    std::int64_t netWalked = 0;
    if (reason = addRunsAndCharts(db, firstIdOfThisRun, summary, promise, strayHands, handsWalked, netWalked);
        !reason.isEmpty())
        return fail(reason);
    if (promise.isCanceled())
        return;
    // The running totals hold every hand row; when some are none the game wrote, or the totals
    // no longer match the rows, all time is summed from the rows that count.
    summary.totalsDisagree = strayHands.empty()
        && (summary.allTime.statistics.handsDealt != handsWalked || summary.allTime.statistics.net != netWalked);
    if (!strayHands.empty() || summary.totalsDisagree) {
        const QString leftOut = leavingOutSql(strayHands);
        for (auto [stretch, firstId] : {std::pair(&summary.allTime, std::int64_t{1}), std::pair(&summary.thisRun, firstIdOfThisRun)}) {
            HandStatistics& walked = stretch->statistics;
            HandStatistics summed;
            if (reason = addSums(db, firstId, summary.lastId, summed, leftOut); !reason.isEmpty())
                return fail(reason);
            // What the walk counted stays: the runs and the complete ties.
            summed.currentWinningRun = walked.currentWinningRun;
            summed.currentLosingRun = walked.currentLosingRun;
            summed.longestWinningRun = walked.longestWinningRun;
            summed.longestLosingRun = walked.longestLosingRun;
            summed.completeTies = walked.completeTies;
            summed.lost -= walked.completeTies;
            walked = summed;
        }
    }
    for (StretchSummary* stretch : {&summary.allTime, &summary.thisRun}) {
        if (promise.isCanceled())
            return;
        stretch->verdict = judgeStretch(*stretch);
    }
    summary.isComplete = true;
    promise.addResult(summary);
}
