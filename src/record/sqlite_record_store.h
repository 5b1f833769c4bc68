// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "record/record_store.h"

#include <QDateTime>

#include <functional>
#include <memory>

class QLockFile;
class QSqlDatabase;
class QSqlQuery;

// The hand record as one SQLite file (Qt SQL's QSQLITE driver), in WAL mode, one
// transaction a row. Its tables are described in docs/hand-record.md; PRAGMA user_version
// says which schema the file holds, and opening upgrades an older one in place.
//
// One table at a time writes to a file: a lock file beside it (hand-record.sqlite.lock,
// given up by a crashed table automatically) keeps a second table out, since two tables
// writing in turn would tangle both balances. Readers such as tcp-history need no lock.
// A file that SQLite finds damaged is renamed with the date and time, never deleted, and a
// new file is started.
class SqliteRecordStore : public RecordStore
{
public:
    // isReadOnly: only reads (tcp-history); neither locks, creates nor upgrades the file.
    explicit SqliteRecordStore(QString filePath, bool isReadOnly = false,
                               std::function<QDateTime()> now = &QDateTime::currentDateTime);
    ~SqliteRecordStore() override;

    // Takes the lock, checks the whole file (moving a damaged one aside), upgrades it and
    // adds the indexes the history sorts by; the game runs it on a worker thread.
    QString prepare() override;
    QString open() override;
    QString append(RecordRow& row) override;
    std::vector<RecordRow> readAll(QString* failure = nullptr) const override;
    std::int64_t nextId(QString* failure = nullptr) const override;
    QString location() const override { return filePath; }

    QString movedAsideTo() const override { return damagedCopy; }

    // The schema this code writes.
    static constexpr int schemaVersion = 6;

private:
    enum class Opening { Open, Damaged, Failed };
    Opening checkFile(const QString& name, QString& reason);
    QString openConnection(const QString& name);
    QString takeLock();
    QString mendSideFiles() const;
    QString moveDamagedFileAside();
    void closeFile();
    QSqlDatabase database() const;

    QString filePath;
    bool isReadOnly;
    std::function<QDateTime()> now;
    QString connection;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QSqlQuery> insert;
    QString damagedCopy;
    bool isPrepared = false;
};
