// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Making a record file ready to be written, on the worker that opens it: the lock against a
// second table, the side files a read-only run left behind, the check of the whole file, a
// damaged file moved aside, and the upgrade to the current schema.
#include "record/sqlite_record_store.h"

#include "platform/disk_space.h"
#include "record/record_sql.h"
#include "record/sqlite_schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// SQLite's result codes for a file that is not, or no longer, a database.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

bool isDamage(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}
} // namespace

QString SqliteRecordStore::prepare()
{
    isPrepared = true;
    if (!isReadOnly) {
        if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
            return QCoreApplication::translate("RecordProblem", "its folder cannot be created");
        if (const QString reason = takeLock(); !reason.isEmpty())
            return reason;
        if (const QString reason = mendSideFiles(); !reason.isEmpty()) {
            lock.reset();
            return reason;
        }
    }
    // A connection of its own: a connection belongs to the thread that made it.
    const QString checking = connection + QStringLiteral("-check");
    QString reason;
    Opening opening = checkFile(checking, reason);
    if (opening == Opening::Damaged && !isReadOnly) {
        QSqlDatabase::removeDatabase(checking);
        if (const QString moveFailure = moveDamagedFileAside(); !moveFailure.isEmpty()) {
            reason = moveFailure;
            opening = Opening::Failed;
        } else {
            opening = checkFile(checking, reason);
        }
    }
    QSqlDatabase::removeDatabase(checking);
    if (opening != Opening::Open) {
        // A table whose record is off holds no lock: the next table may find the file usable.
        lock.reset();
        return reason;
    }
    return {};
}

QString SqliteRecordStore::takeLock()
{
    lock = std::make_unique<QLockFile>(filePath + QStringLiteral(".lock"));
    // A running table keeps its lock for hours; only a table that is gone gives it up.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return {};
    const QLockFile::LockError error = lock->error();
    lock.reset();
    if (error == QLockFile::LockFailedError)
        return QCoreApplication::translate("RecordProblem", "another Three Card Poker table is using it");
    if (error == QLockFile::PermissionError)
        return QCoreApplication::translate("RecordProblem", "its folder cannot be written");
    // The lock file was made but its few bytes found no room.
    if (isDiskFull(QFileInfo(filePath).absolutePath()))
        return QCoreApplication::translate("RecordProblem", "the disk is full");
    return QCoreApplication::translate("RecordProblem", "its lock file %1 cannot be written").arg(QFileInfo(filePath).fileName() + QStringLiteral(".lock"));
}

// SQLite makes the -wal and -shm files with the permissions of the record itself, so a run
// that found the record read-only leaves a read-only -shm behind; once the player has made
// the record writable again, that file alone would keep the record off. A record that cannot
// be written is refused before SQLite opens it, so that it leaves no such file.
QString SqliteRecordStore::mendSideFiles() const
{
    const QFileInfo record(filePath);
    if (!record.exists())
        return {};
    if (!record.isWritable())
        return QCoreApplication::translate("RecordProblem", "the file is read-only");
    const QFile::Permissions writable = record.permissions();
    for (const QString& suffix : {QStringLiteral("-shm"), QStringLiteral("-wal")}) {
        const QString side = filePath + suffix;
        if (!QFileInfo::exists(side) || (QFile::permissions(side) & QFile::WriteOwner))
            continue;
        if (QFile::setPermissions(side, QFile::permissions(side) | (writable & (QFile::WriteOwner | QFile::WriteUser))))
            continue;
        // The shared-memory index is rebuilt from the log; the log itself holds hands.
        if (suffix == QStringLiteral("-wal") || !QFile::remove(side))
            return QStringLiteral("%1 cannot be written").arg(QFileInfo(side).fileName());
    }
    return {};
}

SqliteRecordStore::Opening SqliteRecordStore::checkFile(const QString& name, QString& reason)
{
    if (reason = openConnection(name); !reason.isEmpty())
        return Opening::Failed;
    QSqlDatabase db = QSqlDatabase::database(name, false);
    QSqlQuery query(db);
    // The version first: a file from a newer game is left exactly as it is.
    const bool hasVersion = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    if (!hasVersion) {
        reason = query.lastError().databaseText();
        return isDamage(query.lastError()) ? Opening::Damaged : Opening::Failed;
    }
    const int version = query.value(0).toInt();
    query.finish();
    if (version > schemaVersion) {
        reason = QCoreApplication::translate("RecordProblem", "it was written by a newer version of the game (schema %1)").arg(version);
        return Opening::Failed;
    }
    if (isReadOnly && version != schemaVersion) {
        // A reader upgrades nothing: it reads only the schema this code writes.
        reason = version == 0 ? QCoreApplication::translate("RecordProblem", "it holds no hand record")
                              : QCoreApplication::translate("RecordProblem", "it holds schema %1 of the hand record, not %2; the game "
                                                                          "upgrades it when it next opens it")
                                    .arg(version).arg(schemaVersion);
        return Opening::Failed;
    }
    // Reads the whole file once: a damaged page is found now, not in the middle of a hand.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        reason = query.lastError().databaseText();
        return isDamage(query.lastError()) ? Opening::Damaged : Opening::Failed;
    }
    if (query.value(0).toString() != QStringLiteral("ok")) {
        reason = QCoreApplication::translate("RecordProblem", "the file is damaged");
        return Opening::Damaged;
    }
    query.finish();
    if (isReadOnly)
        return Opening::Open;
    // WAL: a hand is one small append, and a crash never leaves a half-written hand.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) {
        reason = query.lastError().databaseText();
        return Opening::Failed;
    }
    query.finish();
    if (reason = upgradeHandRecordSchema(db, schemaVersion); !reason.isEmpty())
        return Opening::Failed;
    if (reason = addHistoryIndexes(db); !reason.isEmpty())
        return Opening::Failed;
    return Opening::Open;
}

QString SqliteRecordStore::moveDamagedFileAside()
{
    const QFileInfo file(filePath);
    const QString stamp = now().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside;
    for (int n = 1; aside.isEmpty() || QFileInfo::exists(aside); ++n) {
        aside = file.absolutePath() + QLatin1Char('/') + file.completeBaseName()
            + QStringLiteral(".damaged-") + stamp + (n > 1 ? QStringLiteral("-%1").arg(n) : QString())
            + QLatin1Char('.') + file.suffix();
    }
    if (!QFile::rename(filePath, aside))
        return QCoreApplication::translate("RecordProblem", "it is damaged and cannot be moved aside");
    // The write-ahead log belongs to the damaged file: it goes with it, or a new file would
    // pick it up and be damaged in turn. The shared-memory index is rebuilt from the log.
    const QString log = filePath + QStringLiteral("-wal");
    if (QFileInfo::exists(log) && !QFile::rename(log, aside + QStringLiteral("-wal"))) {
        // Put the record back as it was: a new file beside the old log is worse than none.
        QFile::rename(aside, filePath);
        return QCoreApplication::translate("RecordProblem", "it is damaged and its log %1 cannot be moved aside").arg(QFileInfo(log).fileName());
    }
    QFile::remove(filePath + QStringLiteral("-shm"));
    damagedCopy = aside;
    return {};
}
