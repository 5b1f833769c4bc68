// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_store.h"

#include <memory>

// A record store in memory that records what was asked of it, and fails on request: a test
// can keep the shared state after handing the store to a HandRecord.
struct MemoryRecordState
{
    std::vector<RecordRow> rows;
    int opens = 0;
    int appends = 0;
    QString openFailure;   // open() answers with this when set
    QString appendFailure; // append() answers with this when set
    QString nextIdFailure; // nextId() fails with this when set
    std::int64_t firstId = 1;
};

class MemoryRecordStore : public RecordStore
{
public:
    explicit MemoryRecordStore(std::shared_ptr<MemoryRecordState> state = std::make_shared<MemoryRecordState>())
        : state(std::move(state))
    {
    }

    QString open() override
    {
        ++state->opens;
        return state->openFailure;
    }
    QString append(RecordRow& row) override
    {
        ++state->appends;
        if (!state->appendFailure.isEmpty())
            return state->appendFailure;
        row.id = nextId();
        state->rows.push_back(row);
        return {};
    }
    std::vector<RecordRow> readAll(QString* = nullptr) const override { return state->rows; }
    std::int64_t nextId(QString* failure = nullptr) const override
    {
        if (!state->nextIdFailure.isEmpty()) {
            if (failure)
                *failure = state->nextIdFailure;
            return 0;
        }
        return state->rows.empty() ? state->firstId : state->rows.back().id + 1;
    }
    QString location() const override { return QStringLiteral("/memory/hand-record.sqlite"); }

    std::shared_ptr<MemoryRecordState> state;
};
