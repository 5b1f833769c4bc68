// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Storing and reading the rows of an open record file; opening it is in
// sqlite_record_opening.cpp.
#include "record/sqlite_record_store.h"

#include "record/record_connection.h"
#include "play/rule_set_text.h"
#include "record/record_query.h"
#include "record/record_text.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// The pages of the table connection's cache: what one append of a hand row reads and writes.
constexpr int writerCachePages = 16;

const QString columns = recordColumnsSql();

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
        row.pairPlusReturned, row.lastWin, optionalValue(row.playValue), optionalValue(row.foldValue),
        text(ruleSetText(row.rules)), text(coachQuestionName(row.coachQuestion))};
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
}
} // namespace

SqliteRecordStore::SqliteRecordStore(QString filePath, bool isReadOnly, std::function<QDateTime()> now)
    : filePath(std::move(filePath)), isReadOnly(isReadOnly), now(std::move(now)),
      connection(uniqueRecordConnectionName(QStringLiteral("hand-record")))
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
    if (!isPrepared) {
        if (const QString reason = prepare(); !reason.isEmpty())
            return reason;
    } else if (!isReadOnly && !lock) {
        return QCoreApplication::translate("RecordProblem", "it could not be prepared");
    }
    const QString reason = openConnection(connection);
    if (!reason.isEmpty()) {
        closeFile();
        lock.reset();
    }
    return reason;
}

QString SqliteRecordStore::openConnection(const QString& name)
{
    if (const QString reason = openRecordDatabase(name, filePath, isReadOnly ? RecordAccess::Read : RecordAccess::Write);
        !reason.isEmpty())
        return reason;
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (isReadOnly || name != connection)
        return {};
    // NORMAL sync: a killed program loses nothing; only a power cut may lose the last hands.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return query.lastError().databaseText();
    // Appending touches only the last pages of the table and its indexes. SQLite's own cache
    // (2 MB) would keep every page written, filling by a quarter of a kilobyte a hand over a
    // long session; this one holds the pages an append needs and no more.
    if (!query.exec(QStringLiteral("PRAGMA cache_size = %1").arg(writerCachePages)))
        return query.lastError().databaseText();
    insert = std::make_unique<QSqlQuery>(db);
    const QStringList placeholders(int(columns.count(QLatin1Char(',')) + 1), QStringLiteral("?"));
    if (!insert->prepare(QStringLiteral("INSERT INTO hand_record (%1) VALUES (%2)")
                             .arg(columns, placeholders.join(QLatin1Char(',')))))
        return insert->lastError().databaseText();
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
        return QCoreApplication::translate("RecordProblem", "it is not open");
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
        fail(QCoreApplication::translate("RecordProblem", "it is not open"));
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
        fail(QCoreApplication::translate("RecordProblem", "reading stopped after %1 rows: %2").arg(rows.size()).arg(query.lastError().databaseText()));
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
        *failure = QCoreApplication::translate("RecordProblem", "the next row's number cannot be read: %1").arg(query.lastError().databaseText());
    return 0;
}
