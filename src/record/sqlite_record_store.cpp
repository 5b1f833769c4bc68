// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/sqlite_record_store.h"

#include "record/record_query.h"
#include "record/record_sql.h"
#include "record/record_text.h"
#include "record/sqlite_schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {
// SQLite's result codes for a file that is not, or no longer, a database.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

// A table waits this long for a reader (tcp-history) to let go before a write fails.
constexpr int busyTimeoutMs = 2000;

const QString columns = recordColumnsSql();

QString uniqueConnectionName()
{
    static std::atomic<int> count{0};
    return QStringLiteral("hand-record-%1").arg(++count);
}

bool isDamage(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QVariant optionalValue(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

void bindRow(QSqlQuery& query, const RecordRow& row)
{
    const QVariantList values = {
        QVariant::fromValue(row.timeMs), text(eventName(row.event)), row.balanceBefore,
        row.balanceAfter, row.anteBet, row.pairPlusBet, row.playBet, text(cardsText(row.playerCards)),
        text(cardsText(row.dealerCards)), int(row.isPlayed), text(row.playerHand),
        text(row.dealerHand), int(row.dealerQualified), row.anteReturned, row.playReturned,
        row.pairPlusReturned, row.lastWin, optionalValue(row.playValue), optionalValue(row.foldValue)};
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
}
} // namespace

SqliteRecordStore::SqliteRecordStore(QString filePath, bool isReadOnly, std::function<QDateTime()> now)
    : filePath(std::move(filePath)), isReadOnly(isReadOnly), now(std::move(now)),
      connection(uniqueConnectionName())
{
}

SqliteRecordStore::~SqliteRecordStore()
{
    closeFile();
}

QSqlDatabase SqliteRecordStore::database() const
{
    return QSqlDatabase::database(connection, false);
}

QString SqliteRecordStore::prepare()
{
    isPrepared = true;
    if (!isReadOnly) {
        if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
            return QStringLiteral("its folder cannot be created");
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

QString SqliteRecordStore::open()
{
    if (!isPrepared) {
        if (const QString reason = prepare(); !reason.isEmpty())
            return reason;
    } else if (!isReadOnly && !lock) {
        return QStringLiteral("it could not be prepared");
    }
    const QString reason = openConnection(connection);
    if (!reason.isEmpty()) {
        closeFile();
        lock.reset();
    }
    return reason;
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
        return QStringLiteral("another Three Card Poker table is using it");
    return QStringLiteral("its folder cannot be written");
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
        return QStringLiteral("the file is read-only");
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
        reason = QStringLiteral("it was written by a newer version of the game (schema %1)").arg(version);
        return Opening::Failed;
    }
    if (isReadOnly && version != schemaVersion) {
        // A reader upgrades nothing: it reads only the schema this code writes.
        reason = version == 0 ? QStringLiteral("it holds no hand record")
                              : QStringLiteral("it holds schema %1 of the hand record, not %2; "
                                               "the game upgrades it when it next opens it")
                                    .arg(version).arg(schemaVersion);
        return Opening::Failed;
    }
    // Reads the whole file once: a damaged page is found now, not in the middle of a hand.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        reason = query.lastError().databaseText();
        return isDamage(query.lastError()) ? Opening::Damaged : Opening::Failed;
    }
    if (query.value(0).toString() != QStringLiteral("ok")) {
        reason = QStringLiteral("the file is damaged");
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

QString SqliteRecordStore::openConnection(const QString& name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (!db.isValid())
        return QStringLiteral("the SQLite driver of Qt (QSQLITE) is not installed");
    db.setDatabaseName(filePath);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (isReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open())
        return db.lastError().databaseText();
    if (isReadOnly || name != connection)
        return {};
    // NORMAL sync: a killed program loses nothing; only a power cut may lose the last hands.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return query.lastError().databaseText();
    insert = std::make_unique<QSqlQuery>(db);
    const QStringList placeholders(int(columns.count(QLatin1Char(',')) + 1), QStringLiteral("?"));
    if (!insert->prepare(QStringLiteral("INSERT INTO hand_record (%1) VALUES (%2)")
                             .arg(columns, placeholders.join(QLatin1Char(',')))))
        return insert->lastError().databaseText();
    return {};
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
        return QStringLiteral("it is damaged and cannot be moved aside");
    // The write-ahead log belongs to the damaged file: it goes with it, or a new file would
    // pick it up and be damaged in turn. The shared-memory index is rebuilt from the log.
    const QString log = filePath + QStringLiteral("-wal");
    if (QFileInfo::exists(log) && !QFile::rename(log, aside + QStringLiteral("-wal"))) {
        // Put the record back as it was: a new file beside the old log is worse than none.
        QFile::rename(aside, filePath);
        return QStringLiteral("it is damaged and its log %1 cannot be moved aside").arg(QFileInfo(log).fileName());
    }
    QFile::remove(filePath + QStringLiteral("-shm"));
    damagedCopy = aside;
    return {};
}

void SqliteRecordStore::closeFile()
{
    insert.reset();
    {
        QSqlDatabase db = database();
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

QString SqliteRecordStore::append(RecordRow& row)
{
    QSqlDatabase db = database();
    if (!insert || !db.isOpen())
        return QStringLiteral("it is not open");
    if (!db.transaction())
        return db.lastError().databaseText();
    bindRow(*insert, row);
    if (!insert->exec()) {
        const QString reason = insert->lastError().databaseText();
        db.rollback();
        return reason;
    }
    const std::int64_t id = insert->lastInsertId().toLongLong();
    insert->finish();
    if (!db.commit()) {
        const QString reason = db.lastError().databaseText();
        db.rollback();
        return reason;
    }
    row.id = id;
    return {};
}

std::vector<RecordRow> SqliteRecordStore::readAll(QString* failure) const
{
    std::vector<RecordRow> rows;
    const auto fail = [failure](const QString& reason) {
        if (failure)
            *failure = reason;
    };
    QSqlDatabase db = database();
    if (!db.isOpen()) {
        fail(QStringLiteral("it is not open"));
        return rows;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, %1 FROM hand_record ORDER BY id").arg(columns))) {
        fail(query.lastError().databaseText());
        return rows;
    }
    while (query.next()) {
        std::string damage;
        RecordRow row = recordRowFromQuery(query, damage);
        if (!damage.empty()) {
            fail(QStringLiteral("the row with id %1 cannot be read: %2").arg(row.id).arg(QString::fromStdString(damage)));
            return rows;
        }
        rows.push_back(std::move(row));
    }
    // next() is false at the end and on a read error alike.
    if (query.lastError().isValid())
        fail(QStringLiteral("reading stopped after %1 rows: %2").arg(rows.size()).arg(query.lastError().databaseText()));
    return rows;
}

std::int64_t SqliteRecordStore::nextId(QString* failure) const
{
    QSqlQuery query(database());
    if (query.exec(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'hand_record'"))) {
        if (query.next())
            return query.value(0).toLongLong() + 1;
        // No row here is a table that never held one: its first id is 1.
        if (!query.lastError().isValid())
            return 1;
    }
    if (failure)
        *failure = QStringLiteral("the next row's number cannot be read: %1").arg(query.lastError().databaseText());
    return 0;
}
