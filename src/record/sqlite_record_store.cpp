// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/sqlite_record_store.h"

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

const QString columns = QStringLiteral(
    "time_ms, event, balance_before, balance_after, ante_bet, pair_plus_bet, play_bet,"
    " player_cards, dealer_cards, is_played, player_hand, dealer_hand, dealer_qualified,"
    " ante_returned, play_returned, pair_plus_returned, last_win, play_value, fold_value");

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

std::optional<double> optionalFrom(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

RecordCards cardsFrom(const QVariant& value)
{
    return cardsFromText(value.toString().toStdString()).value_or(RecordCards{noCard, noCard, noCard});
}

template <typename Number>
Number number(const QVariant& value)
{
    return static_cast<Number>(value.toLongLong());
}

RecordRow rowFrom(const QSqlQuery& query)
{
    RecordRow row;
    int column = 0;
    const auto next = [&query, &column] { return query.value(column++); };
    row.id = number<std::int64_t>(next());
    row.timeMs = number<std::int64_t>(next());
    row.event = eventFromName(next().toString().toStdString()).value_or(RecordEvent::Hand);
    row.balanceBefore = number<std::int32_t>(next());
    row.balanceAfter = number<std::int32_t>(next());
    row.anteBet = number<std::int16_t>(next());
    row.pairPlusBet = number<std::int16_t>(next());
    row.playBet = number<std::int16_t>(next());
    row.playerCards = cardsFrom(next());
    row.dealerCards = cardsFrom(next());
    row.isPlayed = next().toBool();
    row.playerHand = next().toString().toStdString();
    row.dealerHand = next().toString().toStdString();
    row.dealerQualified = next().toBool();
    row.anteReturned = number<std::int16_t>(next());
    row.playReturned = number<std::int16_t>(next());
    row.pairPlusReturned = number<std::int16_t>(next());
    row.lastWin = number<std::int16_t>(next());
    row.playValue = optionalFrom(next());
    row.foldValue = optionalFrom(next());
    return row;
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

QString SqliteRecordStore::open()
{
    if (!isReadOnly) {
        if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
            return QStringLiteral("its folder cannot be created");
        if (const QString reason = takeLock(); !reason.isEmpty())
            return reason;
    }
    QString reason;
    Opening opening = openFile(reason);
    if (opening == Opening::Damaged && !isReadOnly) {
        closeFile();
        if (const QString moveFailure = moveDamagedFileAside(); !moveFailure.isEmpty()) {
            reason = moveFailure;
            opening = Opening::Failed;
        } else {
            opening = openFile(reason);
        }
    }
    if (opening != Opening::Open) {
        // A table whose record is off holds no lock: the next table may find the file usable.
        closeFile();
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
        return QStringLiteral("another Three Card Poker table is using it");
    return QStringLiteral("its folder cannot be written");
}

SqliteRecordStore::Opening SqliteRecordStore::openFile(QString& reason)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    if (!db.isValid()) {
        reason = QStringLiteral("the SQLite driver of Qt (QSQLITE) is not installed");
        return Opening::Failed;
    }
    db.setDatabaseName(filePath);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (isReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        reason = db.lastError().databaseText();
        return Opening::Failed;
    }
    QSqlQuery query(db);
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
    if (isReadOnly) {
        // A reader upgrades nothing: it reads only the schema this code writes.
        const int version = query.exec(QStringLiteral("PRAGMA user_version")) && query.next()
            ? query.value(0).toInt() : -1;
        if (version != schemaVersion) {
            reason = version == 0 ? QStringLiteral("it holds no hand record")
                                  : QStringLiteral("it holds schema %1 of the hand record, not %2; "
                                                   "the game upgrades it when it next opens it")
                                        .arg(version).arg(schemaVersion);
            return Opening::Failed;
        }
    } else {
        // WAL: a hand is one small append, and a crash never leaves a half-written hand.
        // NORMAL sync: a killed program loses nothing; only a power cut may lose the last hands.
        for (const QString& pragma : {QStringLiteral("PRAGMA journal_mode = WAL"),
                                     QStringLiteral("PRAGMA synchronous = NORMAL")}) {
            if (!query.exec(pragma)) {
                reason = query.lastError().databaseText();
                return Opening::Failed;
            }
        }
        query.finish();
        if (reason = upgradeHandRecordSchema(db, schemaVersion); !reason.isEmpty())
            return Opening::Failed;
        insert = std::make_unique<QSqlQuery>(db);
        const QStringList placeholders(int(columns.count(QLatin1Char(',')) + 1), QStringLiteral("?"));
        if (!insert->prepare(QStringLiteral("INSERT INTO hand_record (%1) VALUES (%2)")
                                 .arg(columns, placeholders.join(QLatin1Char(','))))) {
            reason = insert->lastError().databaseText();
            return Opening::Failed;
        }
    }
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
        return QStringLiteral("it is damaged and cannot be moved aside");
    // The write-ahead log belongs to the damaged file: it goes with it, or a new file would
    // pick it up. The shared-memory index is rebuilt from the log.
    QFile::rename(filePath + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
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

std::vector<RecordRow> SqliteRecordStore::readAll() const
{
    std::vector<RecordRow> rows;
    QSqlDatabase db = database();
    if (!db.isOpen())
        return rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, %1 FROM hand_record ORDER BY id").arg(columns)))
        return rows;
    while (query.next())
        rows.push_back(rowFrom(query));
    return rows;
}

std::int64_t SqliteRecordStore::nextId() const
{
    QSqlQuery query(database());
    if (query.exec(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'hand_record'"))
        && query.next())
        return query.value(0).toLongLong() + 1;
    return 1;
}
