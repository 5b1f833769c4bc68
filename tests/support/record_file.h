// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_row.h"
#include "record/sqlite_record_store.h"

#include <QString>

#include <vector>

// A real record file holding these rows, in order, for whoever reads the file itself (the
// Statistics window). A new file numbers them from 1, as RecordScript does. Empty when the
// file could not be written.
inline QString writeRecordFile(const QString& path, std::vector<RecordRow> rows)
{
    SqliteRecordStore store(path);
    if (!store.open().isEmpty())
        return {};
    for (RecordRow& row : rows)
        if (!store.append(row).isEmpty())
            return {};
    return path;
}
