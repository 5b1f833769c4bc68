// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/record_sql.h"

#include "eval/hand_category.h"
#include "odds/decision_values.h"
#include "record/record_text.h"

#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

QString eventSql(RecordEvent event)
{
    // The names are the game's own constants, never text from the file.
    return QStringLiteral("'%1'").arg(QString::fromStdString(eventName(event)));
}

QString isHandSql()
{
    return QStringLiteral("event = %1").arg(eventSql(RecordEvent::Hand));
}

QString eventNumberSql(const QString& column)
{
    // The events are numbered from 0 without a gap; the first number without a name ends them.
    QString cases;
    for (int number = 0; !eventName(static_cast<RecordEvent>(number)).empty(); ++number)
        cases += QStringLiteral(" WHEN %1 THEN %2").arg(eventSql(static_cast<RecordEvent>(number))).arg(number);
    return QStringLiteral("(CASE %1%2 ELSE -1 END)").arg(column, cases);
}

QString handNetSql()
{
    return QStringLiteral("(last_win - ante_bet - pair_plus_bet - play_bet)");
}

QString handStrengthSql(const QString& nameColumn)
{
    // The names are the game's own constants, never text from the file.
    QString cases;
    for (const HandCategory category : categoriesBestFirst) {
        const std::string_view name = categoryName(category);
        cases += QStringLiteral(" WHEN '%1' THEN %2").arg(QLatin1String(name.data(), qsizetype(name.size()))).arg(handScore(category));
    }
    return QStringLiteral("(CASE %1%2 ELSE 0 END)").arg(nameColumn, cases);
}

namespace {
// The value of the card in a stored hand (cards "12h 6s 4c", Ace as 1) at the 1st, 2nd or 3rd
// place, Ace 14. SQLite's CAST reads the leading digits of a text and stops at the suit.
QString cardValueSql(const QString& cards, int place)
{
    const QString afterFirst = QStringLiteral("instr(%1, ' ')").arg(cards);
    const QString start = place == 1 ? QStringLiteral("1")
        : place == 2                 ? QStringLiteral("%1 + 1").arg(afterFirst)
                                     : QStringLiteral("%1 + instr(substr(%2, %1 + 1), ' ') + 1").arg(afterFirst, cards);
    const QString value = QStringLiteral("CAST(substr(%1, %2) AS INTEGER)").arg(cards, start);
    return QStringLiteral("(%1 + 13 * (%1 = 1))").arg(value);
}

// A number that orders two hands of the same name as the table does: a pair by its value
// and then the odd card; any other hand card by card from the highest (a sum of distinct
// powers of two orders as the values sorted from the highest do), with Ace-Two-Three the
// lowest straight.
QString sameNameRankSql(const QString& cards)
{
    const QString a = cardValueSql(cards, 1);
    const QString b = cardValueSql(cards, 2);
    const QString c = cardValueSql(cards, 3);
    const QString pairValue = QStringLiteral("((%1 = %2) * %1 + (%1 = %3) * %1 + (%2 = %3) * %2)").arg(a, b, c);
    const QString cardsByValue = QStringLiteral("((1 << %1) + (1 << %2) + (1 << %3))").arg(a, b, c);
    // Ace, Three and Two, with the Ace counted as 1.
    constexpr int aceTwoThree = (1 << 14) + (1 << 3) + (1 << 2);
    constexpr int aceLowTwoThree = (1 << 1) + (1 << 3) + (1 << 2);
    return QStringLiteral("(%1 * 65536 + %2 - (%2 = %3) * %4)")
        .arg(pairValue, cardsByValue)
        .arg(aceTwoThree)
        .arg(aceTwoThree - aceLowTwoThree);
}
} // namespace

QString playerBeatsDealerSql()
{
    const QString player = handStrengthSql(QStringLiteral("player_hand"));
    const QString dealer = handStrengthSql(QStringLiteral("dealer_hand"));
    return QStringLiteral("(%1 > %2 OR (%1 = %2 AND %3 > %4))")
        .arg(player, dealer, sameNameRankSql(QStringLiteral("player_cards")), sameNameRankSql(QStringLiteral("dealer_cards")));
}

QString handResultSql()
{
    // With an Ante the returns tell a win from a loss or a push under every rule set; with an
    // Ante of 0 everything returns 0 and only the cards can tell.
    return QStringLiteral("(CASE WHEN is_played = 0 THEN 0 WHEN dealer_qualified = 0 THEN 2"
                          " WHEN ante_bet > 0 THEN (CASE WHEN play_returned > play_bet THEN 3 ELSE 1 END)"
                          " WHEN %1 THEN 3 ELSE 1 END)").arg(playerBeatsDealerSql());
}

namespace {
QString valuedSql()
{
    return QStringLiteral("(play_value IS NOT NULL AND fold_value IS NOT NULL)");
}
} // namespace

QString decisionCostSql()
{
    // SQLite's max() of a NULL is NULL, which the CASE would turn into 0: the test of the
    // values comes first.
    const QString givenUp = QStringLiteral(
        "(max(play_value, fold_value) - CASE WHEN is_played THEN play_value ELSE fold_value END)");
    return QStringLiteral("(CASE WHEN NOT %1 THEN NULL WHEN %2 > %3 THEN %2 ELSE 0 END)")
        .arg(valuedSql(), givenUp, QString::number(odds::decisionTie, 'g', QLocale::FloatingPointShortest));
}

QString isCoachAskedSql()
{
    return QStringLiteral("coach_question != '%1'").arg(QString::fromStdString(coachQuestionName(DecisionWarning::None)));
}

QString isCoachHeededSql()
{
    return QStringLiteral("coach_question = '%1'").arg(QString::fromStdString(coachQuestionName(DecisionWarning::Changed)));
}

const QList<HandSum>& handSums()
{
    static const QList<HandSum> sums = [] {
        const QString cost = decisionCostSql();
        return QList<HandSum>{
            {QStringLiteral("hands"), QStringLiteral("COUNT(*)"), false},
            {QStringLiteral("net"), QStringLiteral("SUM(%1)").arg(handNetSql()), false},
            {QStringLiteral("ante_and_play_net"), QStringLiteral("SUM(ante_returned + play_returned - ante_bet - play_bet)"), false},
            {QStringLiteral("pair_plus_net"), QStringLiteral("SUM(pair_plus_returned - pair_plus_bet)"), false},
            {QStringLiteral("ante_staked"), QStringLiteral("SUM(ante_bet)"), false},
            {QStringLiteral("play_staked"), QStringLiteral("SUM(play_bet)"), false},
            {QStringLiteral("pair_plus_staked"), QStringLiteral("SUM(pair_plus_bet)"), false},
            {QStringLiteral("pair_plus_hands"), QStringLiteral("SUM(pair_plus_bet > 0)"), false},
            {QStringLiteral("biggest_net"), QStringLiteral("MAX(%1)").arg(handNetSql()), true},
            {QStringLiteral("decisions_valued"), QStringLiteral("SUM(%1)").arg(valuedSql()), false},
            {QStringLiteral("decisions_best"), QStringLiteral("SUM(%1 AND %2 = 0)").arg(valuedSql(), cost), false},
            {QStringLiteral("credits_given_up"), QStringLiteral("TOTAL(%1)").arg(cost), false},
        };
    }();
    return sums;
}

QStringList handTotalsSteps()
{
    QStringList columns{QStringLiteral("result INTEGER NOT NULL"), QStringLiteral("player_strength INTEGER NOT NULL"),
                        QStringLiteral("dealer_strength INTEGER NOT NULL"), QStringLiteral("rules TEXT NOT NULL")};
    QStringList aggregates{handResultSql(), handStrengthSql(QStringLiteral("player_hand")),
                           handStrengthSql(QStringLiteral("dealer_hand")), QStringLiteral("rules")};
    QStringList merges;
    for (const HandSum& sum : handSums()) {
        columns << sum.column + QStringLiteral(" NOT NULL");
        aggregates << sum.aggregate;
        merges << (sum.isMaximum ? QStringLiteral("%1 = max(%1, excluded.%1)") : QStringLiteral("%1 = %1 + excluded.%1"))
                      .arg(sum.column);
    }
    const QString totalsOf = QStringLiteral("INSERT INTO hand_totals SELECT %1 FROM hand_record WHERE %2 GROUP BY 1, 2, 3, 4")
                                 .arg(aggregates.join(QStringLiteral(", ")));
    return {QStringLiteral("CREATE TABLE hand_totals (%1, PRIMARY KEY (result, player_strength, dealer_strength, rules))"
                           " WITHOUT ROWID").arg(columns.join(QStringLiteral(", "))),
            QStringLiteral("CREATE TRIGGER hand_totals_add_hand AFTER INSERT ON hand_record WHEN NEW.%1"
                           " BEGIN %2 ON CONFLICT DO UPDATE SET %3; END")
                .arg(isHandSql(), totalsOf.arg(QStringLiteral("id = NEW.id")), merges.join(QStringLiteral(", "))),
            totalsOf.arg(isHandSql())};
}

QString addHistoryIndexes(QSqlDatabase& database)
{
    // Partial indexes over the hands alone: the history shows only hands.
    const QList<QPair<QString, QString>> indexes = {
        {QStringLiteral("ante"), QStringLiteral("ante_bet")},
        {QStringLiteral("pair_plus"), QStringLiteral("pair_plus_bet")},
        {QStringLiteral("decision"), QStringLiteral("is_played")},
        {QStringLiteral("player_hand"), handStrengthSql(QStringLiteral("player_hand"))},
        {QStringLiteral("dealer_hand"), handStrengthSql(QStringLiteral("dealer_hand"))},
        {QStringLiteral("result"), handResultSql()},
        {QStringLiteral("net"), handNetSql()},
        {QStringLiteral("balance"), QStringLiteral("balance_after")},
    };
    if (!database.transaction())
        return database.lastError().databaseText();
    QSqlQuery query(database);
    for (const auto& [name, key] : indexes) {
        if (!query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS hand_record_by_%1 ON hand_record (%2)"
                                       " WHERE %3").arg(name, key, isHandSql()))) {
            const QString reason = query.lastError().databaseText();
            database.rollback();
            return reason;
        }
    }
    if (!database.commit()) {
        const QString reason = database.lastError().databaseText();
        database.rollback();
        return reason;
    }
    return {};
}
