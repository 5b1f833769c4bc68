// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/practice_store.h"

#include "record/record_connection.h"
#include "record/record_sql.h"
#include "record/record_text.h"
#include "record/sqlite_record_store.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>


namespace {
QString failure(const QSqlQuery& query)
{
    return query.lastError().databaseText();
}

QString notOpen()
{
    return QStringLiteral("the hand record is not open");
}

// A mistake is a decision that gave something up: either choice of a tie is none.
QString mistakesQuery()
{
    return QStringLiteral("SELECT id, player_cards, ante_bet, pair_plus_bet, is_played, %1 AS cost"
                          " FROM hand_record WHERE event = :event AND cost > 0"
                          " ORDER BY cost DESC, id DESC LIMIT :limit").arg(decisionCostSql());
}

RecordedMistake mistakeFrom(const QSqlQuery& query, bool& isRead)
{
    RecordedMistake mistake;
    mistake.id = query.value(0).toLongLong();
    const auto cards = cardsFromText(query.value(1).toString().toStdString());
    isRead = cards && (*cards)[0] != noCard;
    if (isRead)
        mistake.drill.cards = makeHand((*cards)[0], (*cards)[1], (*cards)[2]);
    mistake.drill.stakes = {query.value(2).toInt(), query.value(3).toInt()};
    mistake.isPlayed = query.value(4).toBool();
    mistake.cost = query.value(5).toDouble();
    return mistake;
}
} // namespace

PracticeStore::PracticeStore(QString filePath)
    : filePath(std::move(filePath))
    , connection(uniqueRecordConnectionName(QStringLiteral("practice")))
{
}

PracticeStore::~PracticeStore()
{
    closeRecordDatabase(connection);
}

QString PracticeStore::open()
{
    if (!QFileInfo::exists(filePath))
        return QStringLiteral("there is no hand record yet");
    if (const QString reason = openRecordDatabase(connection, filePath, RecordAccess::Write); !reason.isEmpty())
        return reason;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failure(query);
    const int version = query.value(0).toInt();
    if (version != SqliteRecordStore::schemaVersion)
        return QStringLiteral("the hand record holds schema %1, not %2").arg(version).arg(SqliteRecordStore::schemaVersion);
    isOpen = true;
    return {};
}

QString PracticeStore::readMistakes(std::vector<RecordedMistake>& mistakes, int limit) const
{
    mistakes.clear();
    if (!isOpen)
        return notOpen();
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    if (!query.prepare(mistakesQuery()))
        return failure(query);
    query.bindValue(QStringLiteral(":event"), QString::fromStdString(eventName(RecordEvent::Hand)));
    query.bindValue(QStringLiteral(":limit"), limit);
    if (!query.exec())
        return failure(query);
    while (query.next()) {
        bool isRead = false;
        const RecordedMistake mistake = mistakeFrom(query, isRead);
        if (isRead) // a row whose cards do not read cannot be drilled
            mistakes.push_back(mistake);
    }
    return query.lastError().isValid() ? failure(query) : QString();
}

QString PracticeStore::readSessions(std::vector<PracticeSession>& sessions) const
{
    sessions.clear();
    if (!isOpen)
        return notOpen();
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    // A session with more right answers than drills, or fewer than none, is none the game
    // wrote: it is left out rather than drawn above 100%.
    if (!query.exec(QStringLiteral("SELECT id, started_ms, ended_ms, drills, right_answers, credits_given_up"
                                   " FROM practice_session"
                                   " WHERE drills >= 0 AND right_answers BETWEEN 0 AND drills ORDER BY id")))
        return failure(query);
    while (query.next()) {
        PracticeSession session;
        session.id = query.value(0).toLongLong();
        session.startedMs = query.value(1).toLongLong();
        session.endedMs = query.value(2).toLongLong();
        session.score.drills = query.value(3).toInt();
        session.score.right = query.value(4).toInt();
        session.score.givenUp = query.value(5).toDouble();
        sessions.push_back(session);
    }
    return query.lastError().isValid() ? failure(query) : QString();
}

QString PracticeStore::save(PracticeSession& session)
{
    if (!isOpen)
        return notOpen();
    QSqlQuery query(QSqlDatabase::database(connection, false));
    const bool isNew = session.id == 0;
    const QString statement = isNew
        ? QStringLiteral("INSERT INTO practice_session (started_ms, ended_ms, drills, right_answers,"
                         " credits_given_up) VALUES (:started, :ended, :drills, :right, :givenUp)")
        : QStringLiteral("UPDATE practice_session SET started_ms = :started, ended_ms = :ended, drills = :drills,"
                         " right_answers = :right, credits_given_up = :givenUp WHERE id = :id");
    if (!query.prepare(statement))
        return failure(query);
    query.bindValue(QStringLiteral(":started"), QVariant::fromValue(session.startedMs));
    query.bindValue(QStringLiteral(":ended"), QVariant::fromValue(session.endedMs));
    query.bindValue(QStringLiteral(":drills"), session.score.drills);
    query.bindValue(QStringLiteral(":right"), session.score.right);
    query.bindValue(QStringLiteral(":givenUp"), session.score.givenUp);
    if (!isNew)
        query.bindValue(QStringLiteral(":id"), QVariant::fromValue(session.id));
    if (!query.exec())
        return failure(query);
    if (isNew)
        session.id = query.lastInsertId().toLongLong();
    else if (query.numRowsAffected() != 1)
        return QStringLiteral("the practice session is no longer in the record");
    return {};
}

MistakesRead readMistakesFrom(const QString& filePath, int limit)
{
    MistakesRead read;
    PracticeStore store(filePath);
    read.problem = store.open();
    if (read.problem.isEmpty())
        read.problem = store.readMistakes(read.mistakes, limit);
    return read;
}
