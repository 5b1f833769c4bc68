// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/record_sql.h"

#include "eval/hand_category.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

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

QString handResultSql()
{
    return QStringLiteral("(CASE WHEN is_played = 0 THEN 0 WHEN dealer_qualified = 0 THEN 2"
                          " WHEN play_returned > play_bet THEN 3 ELSE 1 END)");
}

QString handCsvLineSql()
{
    // Quoted as recordCsvLine quotes: where a comma, a quote or a line break is in the text.
    const auto field = [](const QString& column) {
        return QStringLiteral("CASE WHEN instr(%1, ',') OR instr(%1, '\"') OR instr(%1, char(13)) OR instr(%1, char(10))"
                              " THEN '\"' || replace(%1, '\"', '\"\"') || '\"' ELSE %1 END").arg(column);
    };
    QStringList parts{QStringLiteral("id"),
                      // Whole seconds by integer division, so no millisecond is lost to rounding.
                      QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S', time_ms / 1000, 'unixepoch') || '.' ||"
                                     " printf('%03d', time_ms % 1000) || 'Z'"),
                      field(QStringLiteral("event"))};
    for (const char* number : {"balance_before", "balance_after", "ante_bet", "pair_plus_bet", "play_bet"})
        parts << QLatin1String(number);
    parts << field(QStringLiteral("player_cards")) << field(QStringLiteral("dealer_cards")) << QStringLiteral("is_played")
          << field(QStringLiteral("player_hand")) << field(QStringLiteral("dealer_hand"));
    for (const char* number : {"dealer_qualified", "ante_returned", "play_returned", "pair_plus_returned", "last_win"})
        parts << QLatin1String(number);
    return QStringLiteral("(%1 || ',')").arg(parts.join(QStringLiteral(" || ',' || ")));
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
                                       " WHERE event = 'hand'").arg(name, key))) {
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
