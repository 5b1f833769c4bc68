// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QSqlDatabase>
#include <QString>

// The one way into the hand-record file: every connection to it, the table's, the readers'
// and Practice's, is opened here, through the SQLite driver of Qt, with the same wait for a
// file another connection is writing.

enum class RecordAccess { Write, Read };

// A connection name that no other connection of this run has, from a prefix.
QString uniqueRecordConnectionName(const QString& prefix);
// Adds a connection of this name to the record file and opens it; the reason when it cannot.
// Either way the connection stays added until closeRecordDatabase.
QString openRecordDatabase(const QString& connectionName, const QString& path, RecordAccess access);
// Closes the connection and removes it; nothing for a name that was never added.
void closeRecordDatabase(const QString& connectionName);

// A read-only connection to the record file for the length of one call, on the thread that
// makes the call (a connection belongs to its thread): the workers' own. It holds one read
// transaction for its life, so every query through it sees the same rows, however many the
// table adds meanwhile.
class RecordConnection
{
public:
    explicit RecordConnection(const QString& path);
    ~RecordConnection();
    RecordConnection(const RecordConnection&) = delete;
    RecordConnection& operator=(const RecordConnection&) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(name, false); }
    QString failure;

private:
    QString name;
};
