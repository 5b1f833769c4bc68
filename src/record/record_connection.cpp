// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/record_connection.h"

#include <QCoreApplication>
#include <QSqlError>

#include <atomic>

namespace {
// A table waits this long for a reader (tcp-history, the Statistics window) to let go before
// a write fails, and a reader as long for a write.
constexpr int busyTimeoutMs = 2000;
} // namespace

QString uniqueRecordConnectionName(const QString& prefix)
{
    static std::atomic<int> count{0};
    return QStringLiteral("%1-%2").arg(prefix).arg(++count);
}

QString openRecordDatabase(const QString& connectionName, const QString& path, RecordAccess access)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    if (!db.isValid())
        return QCoreApplication::translate("RecordProblem", "the SQLite driver of Qt (QSQLITE) is not installed");
    db.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (access == RecordAccess::Read)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    return db.open() ? QString() : db.lastError().databaseText();
}

void closeRecordDatabase(const QString& connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

RecordConnection::RecordConnection(const QString& path) : name(uniqueRecordConnectionName(QStringLiteral("record-reader")))
{
    failure = openRecordDatabase(name, path, RecordAccess::Read);
    if (failure.isEmpty() && !database().transaction())
        failure = database().lastError().databaseText();
}

RecordConnection::~RecordConnection()
{
    {
        QSqlDatabase db = database();
        db.rollback(); // only read: nothing to keep
    }
    closeRecordDatabase(name);
}
