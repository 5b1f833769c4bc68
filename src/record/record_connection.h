// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <atomic>

// A read-only connection to the record file for the length of one call, on the thread that
// makes the call (a connection belongs to its thread): the workers' own. It holds one read
// transaction for its life, so every query through it sees the same rows, however many the
// table adds meanwhile.
class RecordConnection
{
public:
    explicit RecordConnection(const QString& path)
    {
        static std::atomic<int> count{0};
        name = QStringLiteral("record-reader-%1").arg(++count);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open() || !db.transaction())
            failure = db.lastError().databaseText();
    }
    ~RecordConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.rollback(); // only read: nothing to keep
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    RecordConnection(const RecordConnection&) = delete;
    RecordConnection& operator=(const RecordConnection&) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(name, false); }
    QString failure;

private:
    QString name;
};
