// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Where the hand record's rows are kept: the SQLite file in normal use, a recording fake in
// tests. Every operation answers with the reason it failed (empty when it did not), so the
// record can tell the player once and turn itself off; none of them throws.
class RecordStore
{
public:
    virtual ~RecordStore() = default;

    // The part of opening whose cost grows with the file (checking it whole, upgrading it):
    // safe to run on a worker thread, before open() and nothing else at the same time.
    virtual QString prepare() { return {}; }
    // Opens the store, creating or upgrading it as needed (preparing it first unless done).
    virtual QString open() = 0;
    // Stores one row as one transaction and gives it its id.
    virtual QString append(RecordRow& row) = 0;
    // Every stored row, oldest first. A read that fails, or a row that cannot be read back
    // (an unknown event, cards that are not cards), stops it: the rows before are returned
    // and `failure` says why.
    virtual std::vector<RecordRow> readAll(QString* failure = nullptr) const = 0;
    // The id the next stored row will get; 0, with the reason in `failure`, when it cannot be
    // read.
    virtual std::int64_t nextId(QString* failure = nullptr) const = 0;
    // What the player is told the record is: a file name, or a name for a fake.
    virtual QString location() const = 0;
    // Where a damaged record was moved at the last opening, kept for the player, before a
    // new one started in its place; empty when none was.
    virtual QString movedAsideTo() const { return {}; }
};
