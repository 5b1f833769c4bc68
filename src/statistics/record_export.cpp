// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/record_reader.h"

#include "record/record_csv.h"
#include "record/record_query.h"
#include "record/record_sql.h"
#include "record/statistics_queries.h"
#include "record/record_text.h"
#include "record/record_connection.h"
#include "statistics/sqlite_library.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace {
// The connection's own SQLite handle, as the driver documents it; null for another driver.
sqlite3* sqliteHandleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

struct StatementFinalizer
{
    const SqliteLibrary* sqlite;
    void operator()(sqlite3_stmt* statement) const { sqlite->sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// One stored hand as its CSV line, column by column as SQLite holds it: the texts as they are
// stored, so that even a row the game could not read is exported as it stands.
void appendLine(const SqliteLibrary& sqlite, std::string& chunk, sqlite3_stmt* row, int columns)
{
    constexpr int timeColumn = 1; // after the id, as recordColumnsSql gives them
    CsvLine line(chunk);
    for (int column = 0; column < columns; ++column) {
        if (column == timeColumn) {
            line.addText(utcTimeText(sqlite.sqlite3_column_int64(row, column)));
            continue;
        }
        switch (sqlite.sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: line.addNumber(sqlite.sqlite3_column_int64(row, column)); break;
        case SQLITE_FLOAT: line.addValue(sqlite.sqlite3_column_double(row, column)); break;
        case SQLITE_TEXT:
            line.addText({reinterpret_cast<const char*>(sqlite.sqlite3_column_text(row, column)),
                          static_cast<std::size_t>(sqlite.sqlite3_column_bytes(row, column))});
            break;
        default: line.addEmpty(); break; // no value: an empty field
        }
    }
    line.end();
}

int progressOf(std::int64_t hands)
{
    return static_cast<int>(std::min<std::int64_t>(hands, 1'000'000'000));
}
} // namespace

void exportHands(QPromise<ExportResult>& promise, const QString& recordPath, const QString& csvPath,
                 std::int64_t firstId, std::int64_t lastId)
{
    ExportResult result;
    const auto finish = [&](const QString& reason) {
        result.failure = reason;
        promise.addResult(result);
    };
    const RecordConnection connection(recordPath);
    if (!connection.failure.isEmpty())
        return finish(connection.failure);
    QSqlDatabase db = connection.database();
    sqlite3* handle = sqliteHandleOf(db);
    // The driver's handle is of no use without the library that made it.
    const std::optional<SqliteLibrary>& library = SqliteLibrary::shared();
    if (!handle || !library)
        return finish(QCoreApplication::translate("RecordExport", "the SQLite driver of Qt gives no handle to its file"));
    QSqlQuery count(db);
    count.prepare(countHandsSql());
    count.addBindValue(QVariant::fromValue(firstId));
    count.addBindValue(QVariant::fromValue(lastId));
    if (!count.exec() || !count.next())
        return finish(count.lastError().databaseText());
    promise.setProgressRange(0, progressOf(count.value(0).toLongLong()));
    count.finish();
    QSaveFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly))
        return finish(file.errorString());
    // The columns in the order of the CSV's, read straight from SQLite: through QSqlQuery every
    // value would become a QVariant and every text go to UTF-16 and back, which on a long
    // record costs several times the reading itself.
    const SqliteLibrary& sqlite = *library;
    const QByteArray sql = exportHandsSql().toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const int prepareCode = sqlite.sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &prepared, nullptr);
    const Statement lines(prepared, StatementFinalizer{&sqlite});
    if (prepareCode != SQLITE_OK || sqlite.sqlite3_bind_int64(prepared, 1, firstId) != SQLITE_OK
        || sqlite.sqlite3_bind_int64(prepared, 2, lastId) != SQLITE_OK)
        return finish(QString::fromUtf8(sqlite.sqlite3_errmsg(handle)));
    std::string chunk = recordCsvHeader();
    const auto flush = [&] {
        const bool isWritten = file.write(chunk.data(), static_cast<qint64>(chunk.size())) == static_cast<qint64>(chunk.size());
        chunk.clear();
        return isWritten;
    };
    int step = SQLITE_ROW;
    while ((step = sqlite.sqlite3_step(prepared)) == SQLITE_ROW) {
        appendLine(sqlite, chunk, prepared, sqlite.sqlite3_column_count(prepared));
        ++result.hands;
        if (chunk.size() >= 256 * 1024) {
            if (!flush())
                return finish(file.errorString());
            promise.setProgressValue(progressOf(result.hands));
            if (promise.isCanceled()) {
                file.cancelWriting();
                result.isCancelled = true;
                return finish({});
            }
        }
    }
    if (step != SQLITE_DONE)
        return finish(QString::fromUtf8(sqlite.sqlite3_errmsg(handle)));
    if (!flush() || !file.commit())
        return finish(file.errorString());
    promise.setProgressValue(progressOf(result.hands));
    finish({});
}
