// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/practice_queries.h"

#include "record/record_sql.h"
#include "record/sqlite_record_store.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
QString failure(const QSqlQuery& query)
{
    // The driver's own text of the last error becomes the reason the caller shows.
    return query.lastError().databaseText();
}

QString mistakesSql()
{
    // The computed cost is aliased and filtered by cost > 0, so a hand whose decision matched the
    // better one (cost 0, a tie) never counts; equal costs list the newer id first.
    return QStringLiteral("SELECT id, player_cards, ante_bet, pair_plus_bet, is_played, %1 AS cost"
                          " FROM hand_record WHERE %2 AND cost > 0"
                          " ORDER BY cost DESC, id DESC LIMIT :limit")
        .arg(decisionCostSql(), isHandSql());
}
} // namespace

QString checkPracticeSchema(const QSqlDatabase& database)
{
    QSqlQuery query(database);
    // user_version holds the schema number; a failed statement or an empty result yields the
    // query's error as the reason.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failure(query);
    const int version = query.value(0).toInt();
    // Any other version, older or newer, is refused rather than read, since Practice upgrades
    // nothing.
    if (version != SqliteRecordStore::schemaVersion)
        return QCoreApplication::translate("RecordProblem", "the hand record holds schema %1, not %2").arg(version).arg(SqliteRecordStore::schemaVersion);
    return {};
}

QString readMistakeRows(const QSqlDatabase& database, int limit, std::vector<MistakeRow>& rows)
{
    // Cleared first, so the vector holds only this call's rows, even when the query fails.
    rows.clear();
    QSqlQuery query(database);
    // Forward-only, since each row is read once in order.
    query.setForwardOnly(true);
    if (!query.prepare(mistakesSql()))
        return failure(query);
    query.bindValue(QStringLiteral(":limit"), limit);
    if (!query.exec())
        return failure(query);
    while (query.next()) {
        // Column indices follow the SELECT order: 0 id, 1 player_cards, 2 ante, 3 pair plus, 4
        // is_played, 5 cost.
        const auto cards = cardsFromText(query.value(1).toString().toStdString());
        if (!cards || (*cards)[0] == noCard) // a row whose cards do not read cannot be drilled
            continue;
        rows.push_back({query.value(0).toLongLong(), *cards, query.value(2).toInt(), query.value(3).toInt(),
                        query.value(4).toBool(), query.value(5).toDouble()});
    }
    // next() returns false both at the end and on an error; only the last error tells them apart.
    return query.lastError().isValid() ? failure(query) : QString();
}

QString readPracticeSessions(const QSqlDatabase& database, std::vector<PracticeSessionRow>& sessions)
{
    sessions.clear();
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // The WHERE clause drops impossible counts, for example 5 right answers out of 3 drills or -1
    // drills; ordering by id gives the oldest first.
    if (!query.exec(QStringLiteral("SELECT id, started_ms, ended_ms, drills, right_answers, credits_given_up"
                                   " FROM practice_session"
                                   " WHERE drills >= 0 AND right_answers BETWEEN 0 AND drills ORDER BY id")))
        return failure(query);
    while (query.next())
        sessions.push_back({query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toLongLong(),
                            query.value(3).toInt(), query.value(4).toInt(), query.value(5).toDouble()});
    return query.lastError().isValid() ? failure(query) : QString();
}

QString savePracticeSession(const QSqlDatabase& database, PracticeSessionRow& session)
{
    QSqlQuery query(database);
    // An id of 0 means the session was never stored, so it is inserted; any other id updates that
    // row.
    const bool isNew = session.id == 0;
    const QString statement = isNew
        ? QStringLiteral("INSERT INTO practice_session (started_ms, ended_ms, drills, right_answers,"
                         " credits_given_up) VALUES (:started, :ended, :drills, :right, :givenUp)")
        : QStringLiteral("UPDATE practice_session SET started_ms = :started, ended_ms = :ended, drills = :drills,"
                         " right_answers = :right, credits_given_up = :givenUp WHERE id = :id");
    if (!query.prepare(statement))
        return failure(query);
    // fromValue keeps the millisecond times and the id as 64-bit values.
    query.bindValue(QStringLiteral(":started"), QVariant::fromValue(session.startedMs));
    query.bindValue(QStringLiteral(":ended"), QVariant::fromValue(session.endedMs));
    query.bindValue(QStringLiteral(":drills"), session.drills);
    query.bindValue(QStringLiteral(":right"), session.rightAnswers);
    query.bindValue(QStringLiteral(":givenUp"), session.creditsGivenUp);
    if (!isNew)
        query.bindValue(QStringLiteral(":id"), QVariant::fromValue(session.id));
    if (!query.exec())
        return failure(query);
    // The new row's id is written back, so the next save of this session updates it instead of
    // inserting again.
    if (isNew)
        session.id = query.lastInsertId().toLongLong();
    else if (query.numRowsAffected() != 1)
        return QCoreApplication::translate("RecordProblem", "the practice session is no longer in the record");
    return {};
}
