// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_text.h"

#include <QString>

#include <cstdint>
#include <vector>

class QSqlDatabase;

// What Practice reads from and writes to the hand-record file, on a connection it opened
// through record_connection.h: the hands played or folded against the better decision, and
// its sessions in a table of their own. None of these writes a hand row, so Practice stays
// out of the balance chain. Every call gives the reason when it fails, empty when it did not.

// A session of practice as its row keeps it.
struct PracticeSessionRow
{
    std::int64_t id = 0;        // 0 until stored
    std::int64_t startedMs = 0; // milliseconds since 1970-01-01 UTC
    std::int64_t endedMs = 0;   // the last answer
    int drills = 0;
    int rightAnswers = 0;
    double creditsGivenUp = 0.0;
};

// A hand of the record decided against the better decision, and what that gave up.
struct MistakeRow
{
    std::int64_t id = 0;
    RecordCards playerCards{noCard, noCard, noCard};
    int anteBet = 0;
    int pairPlusBet = 0;
    bool isPlayed = false;
    double cost = 0.0;
};

// Empty when the file holds the schema this game writes; Practice upgrades nothing.
QString checkPracticeSchema(const QSqlDatabase& database);
// The hands decided against the better decision by the coach's values (a tie is no
// mistake), costliest first, at most `limit`; a row whose cards do not read is left out.
QString readMistakeRows(const QSqlDatabase& database, int limit, std::vector<MistakeRow>& rows);
// Every stored session, oldest first; one whose counts no game could have written (more
// right answers than drills, or fewer than none) is left out.
QString readPracticeSessions(const QSqlDatabase& database, std::vector<PracticeSessionRow>& sessions);
// Stores a new session (giving it its id) or brings a stored one up to date.
QString savePracticeSession(const QSqlDatabase& database, PracticeSessionRow& session);
