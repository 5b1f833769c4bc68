// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/practice_store.h"

#include "record/practice_queries.h"
#include "record/record_connection.h"

#include <QFileInfo>
#include <QSqlDatabase>

namespace {
// Every read and save made before a successful open() answers with this same reason.
QString notOpen()
{
    return PracticeStore::tr("the hand record is not open");
}

// Passing false looks up the named connection without opening it, so queries reuse the one
// connection that open() made through openRecordDatabase.
QSqlDatabase databaseOf(const QString& connection)
{
    return QSqlDatabase::database(connection, false);
}
} // namespace

// The connection name is fixed here and used by every query and by the destructor, so one store
// always talks through the same connection.
PracticeStore::PracticeStore(QString filePath)
    : filePath(std::move(filePath))
    , connection(uniqueRecordConnectionName(QStringLiteral("practice")))
{
}

PracticeStore::~PracticeStore()
{
    // Runs whether or not open() succeeded, so a half-made connection is closed too.
    closeRecordDatabase(connection);
}

QString PracticeStore::open()
{
    // A missing file is reported before any connection is tried, so opening never creates a record
    // file.
    if (!QFileInfo::exists(filePath))
        return tr("there is no hand record yet");
    if (const QString reason = openRecordDatabase(connection, filePath, RecordAccess::Write); !reason.isEmpty())
        return reason;
    // The schema check needs the connection opened just above; isOpen is set only after both steps
    // pass, so a failed open leaves every other method answering notOpen().
    if (const QString reason = checkPracticeSchema(databaseOf(connection)); !reason.isEmpty())
        return reason;
    isOpen = true;
    return {};
}

QString PracticeStore::readMistakes(std::vector<RecordedMistake>& mistakes, int limit) const
{
    // Cleared first, so after a failure the caller never keeps rows from an earlier call.
    mistakes.clear();
    if (!isOpen)
        return notOpen();
    std::vector<MistakeRow> rows;
    // Whatever rows came back are still converted below, so rows read before a problem reach the
    // caller together with that problem.
    const QString problem = readMistakeRows(databaseOf(connection), limit, rows);
    for (const MistakeRow& row : rows) {
        RecordedMistake mistake;
        mistake.id = row.id;
        // The three stored player cards become the drill's hand, and the Ante and Pair Plus bets
        // become its stakes.
        mistake.drill.cards = makeHand(row.playerCards[0], row.playerCards[1], row.playerCards[2]);
        mistake.drill.stakes = {row.anteBet, row.pairPlusBet};
        mistake.isPlayed = row.isPlayed;
        mistake.cost = row.cost;
        mistakes.push_back(mistake);
    }
    return problem;
}

QString PracticeStore::readSessions(std::vector<PracticeSession>& sessions) const
{
    sessions.clear();
    if (!isOpen)
        return notOpen();
    std::vector<PracticeSessionRow> rows;
    const QString problem = readPracticeSessions(databaseOf(connection), rows);
    for (const PracticeSessionRow& row : rows) {
        PracticeSession session;
        session.id = row.id;
        session.startedMs = row.startedMs;
        session.endedMs = row.endedMs;
        session.score.drills = row.drills;
        session.score.right = row.rightAnswers;
        session.score.givenUp = row.creditsGivenUp;
        sessions.push_back(session);
    }
    return problem;
}

QString PracticeStore::save(PracticeSession& session)
{
    if (!isOpen)
        return notOpen();
    PracticeSessionRow row{session.id, session.startedMs, session.endedMs,
                           session.score.drills, session.score.right, session.score.givenUp};
    const QString problem = savePracticeSession(databaseOf(connection), row);
    // The id is copied back from the row, so a session stored once is updated by the next save
    // instead of being added again.
    session.id = row.id;
    return problem;
}

MistakesRead readMistakesFrom(const QString& filePath, int limit)
{
    MistakesRead read;
    // The store lives only for this call, so its connection is made and closed on whatever thread
    // runs it.
    PracticeStore store(filePath);
    read.problem = store.open();
    // Mistakes are read only after a successful open; otherwise the list stays empty and the
    // problem says why.
    if (read.problem.isEmpty())
        read.problem = store.readMistakes(read.mistakes, limit);
    return read;
}
