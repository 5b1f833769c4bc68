// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "stats/balance_series.h"
#include "stats/best_play_band.h"
#include "stats/hand_statistics.h"
#include "stats/session_verdict.h"

#include <QPromise>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The figures and charts of one stretch of the record: this run, or all time.
struct StretchSummary
{
    HandStatistics statistics;
    std::vector<BalancePoint> netSeries;     // thinned to chartColumns
    std::vector<BalancePoint> balanceSeries; // thinned to chartColumns
    BestPlayBand band;                       // thinned to chartColumns
    std::optional<SessionVerdict> verdict;   // once every row is in
};

// What the Statistics window shows of the record file, read in one snapshot of it.
struct RecordSummary
{
    StretchSummary thisRun;
    StretchSummary allTime;
    std::int64_t lastId = 0;         // the newest row the summary covers
    std::int64_t unreadableRows = 0; // rows the game never wrote (an event, cards, stakes): left out
    bool totalsDisagree = false;     // the running totals did not match the hands: summed from them
    bool isComplete = false;         // runs and charts are in too, not only the sums
    QString failure;                 // why the record could not be read; empty when it could
};

// The charts keep about this many columns of hands, whatever the record's length: more than
// a chart on any screen has pixels for.
inline constexpr std::size_t chartColumns = 2048;

// Reads the record file at `path` on the calling thread, through a connection of its own,
// for a worker: first the sums (SQL aggregates, quick), then, in a second result, the same
// with the runs and both charts, which walk the rows once without keeping them. Rows with
// this id or more are this run's.
void summariseRecord(QPromise<RecordSummary>& promise, const QString& path, std::int64_t firstIdOfThisRun);

// The terms a recorded hand's band is worked out at: its own stakes and rules.
HandTerms bandTermsOf(const RecordRow& row);

// Where the stretch's net result stands against its band: up to a few tenths of a second for
// the exact sum, so on a worker.
SessionVerdict judgeStretch(const StretchSummary& stretch);

// The chart's share of one more row: its points, and the band for a hand (at `terms`, or at
// the row's own).
void addChartRow(StretchSummary& stretch, const RecordRow& row);
void addChartRow(StretchSummary& stretch, const RecordRow& row, const std::optional<HandTerms>& terms);

struct ExportResult
{
    std::int64_t hands = 0; // written
    bool isCancelled = false;
    QString failure; // empty when written
};

// Writes the hands with ids from `firstId` to `lastId` to a CSV file in the record's CSV
// form, oldest first, row by row, so memory stays flat; the progress is in hands written,
// out of a total set first. A cancel leaves no file, and neither does a failure.
void exportHands(QPromise<ExportResult>& promise, const QString& recordPath, const QString& csvPath,
                 std::int64_t firstId, std::int64_t lastId);
