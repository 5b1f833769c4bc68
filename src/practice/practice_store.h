// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "practice/drills.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

// One session of practice as the record keeps it.
struct PracticeSession
{
    std::int64_t id = 0;        // 0 until stored
    std::int64_t startedMs = 0; // milliseconds since 1970-01-01 UTC
    std::int64_t endedMs = 0;   // the last answer
    practice::Score score;
};

// A hand the record shows the player got wrong, with what that cost on average.
struct RecordedMistake
{
    std::int64_t id = 0; // the hand's row in the record
    practice::Drill drill;
    bool isPlayed = false;
    double cost = 0.0;
};

// The costliest mistakes, or why they could not be read (empty when they could).
struct MistakesRead
{
    std::vector<RecordedMistake> mistakes;
    QString problem;
};

// Practice's own reading and writing of the hand-record file: the mistakes among the hands,
// and the practice sessions in their own table. It never writes a hand row, so practice
// stays out of the balance chain. Its own connection to the file; every answer says why it
// failed (empty when it did not).
class PracticeStore
{
    Q_DECLARE_TR_FUNCTIONS(PracticeStore)

public:
    explicit PracticeStore(QString filePath);
    ~PracticeStore();
    PracticeStore(const PracticeStore&) = delete;
    PracticeStore& operator=(const PracticeStore&) = delete;

    // Opens a record file the table has made or upgraded; creates none and upgrades none.
    QString open();
    // The hands played or folded against the better decision, costliest first, at most `limit`.
    QString readMistakes(std::vector<RecordedMistake>& mistakes, int limit) const;
    // Every stored session, oldest first; a session whose counts no game could have written
    // (more right answers than drills) is left out.
    QString readSessions(std::vector<PracticeSession>& sessions) const;
    // Stores a new session (giving it its id) or brings a stored one up to date.
    QString save(PracticeSession& session);

private:
    QString filePath;
    QString connection;
    bool isOpen = false;
};

// Reads the mistakes of the record file through a connection of its own, made and closed on
// the calling thread: the read scans every hand row, so a worker calls it, not the window.
MistakesRead readMistakesFrom(const QString& filePath, int limit);
