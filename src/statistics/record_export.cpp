// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "statistics/record_reader.h"

#include "record/record_csv.h"
#include "record/record_sql.h"
#include "statistics/record_connection.h"

#include <QSaveFile>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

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
    if (!db.transaction())
        return finish(db.lastError().databaseText());
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM hand_record WHERE event = 'hand' AND id BETWEEN ? AND ?"));
    query.addBindValue(QVariant::fromValue(firstId));
    query.addBindValue(QVariant::fromValue(lastId));
    if (!query.exec() || !query.next())
        return finish(query.lastError().databaseText());
    const std::int64_t total = query.value(0).toLongLong();
    promise.setProgressRange(0, static_cast<int>(std::min<std::int64_t>(total, 1'000'000'000)));
    query.finish();
    QSaveFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly))
        return finish(file.errorString());
    query.prepare(QStringLiteral("SELECT %1, play_value, fold_value FROM hand_record"
                                 " WHERE event = 'hand' AND id BETWEEN ? AND ? ORDER BY id")
                      .arg(handCsvLineSql()));
    query.addBindValue(QVariant::fromValue(firstId));
    query.addBindValue(QVariant::fromValue(lastId));
    if (!query.exec())
        return finish(query.lastError().databaseText());
    std::string chunk = recordCsvHeader();
    const auto flush = [&] {
        const bool isWritten = file.write(chunk.data(), static_cast<qint64>(chunk.size())) == static_cast<qint64>(chunk.size());
        chunk.clear();
        return isWritten;
    };
    const auto value = [&query](int column) {
        const QVariant stored = query.value(column);
        return recordCsvValue(stored.isNull() ? std::nullopt : std::optional<double>(stored.toDouble()));
    };
    while (query.next()) {
        chunk += query.value(0).toString().toStdString();
        chunk += value(1);
        chunk += ',';
        chunk += value(2);
        chunk += "\r\n";
        ++result.hands;
        if (chunk.size() >= 256 * 1024) {
            if (!flush())
                return finish(file.errorString());
            promise.setProgressValue(static_cast<int>(std::min<std::int64_t>(result.hands, 1'000'000'000)));
            if (promise.isCanceled()) {
                file.cancelWriting();
                result.isCancelled = true;
                return finish({});
            }
        }
    }
    if (query.lastError().isValid())
        return finish(query.lastError().databaseText());
    if (!flush() || !file.commit())
        return finish(file.errorString());
    promise.setProgressValue(static_cast<int>(std::min<std::int64_t>(result.hands, 1'000'000'000)));
    finish({});
}
