// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/balance_replay.h"
#include "record/sqlite_record_store.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <random>
#include <thread>

namespace {
const QString writerProgram = QStringLiteral(TCP_RECORD_WRITER);

int seedFromEnvironment()
{
    bool isSet = false;
    const int seed = qEnvironmentVariableIntValue("TCP_KILL_SEED", &isSet);
    return isSet ? seed : int(std::random_device{}() % 1000000);
}

// The last row id a writer reported as committed, and whether it reported any.
std::int64_t lastReportedId(const QByteArray& output)
{
    std::int64_t id = 0;
    for (const QByteArray& line : output.split('\n')) {
        bool isNumber = false;
        const qlonglong number = line.toLongLong(&isNumber);
        if (isNumber)
            id = number;
    }
    return id;
}

QString integrityCheck(const QString& path)
{
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        // Opened for writing, as the next table would open it: a killed writer's log may need
        // recovering first, which a read-only connection cannot do.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery query(db);
            result = query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next()
                ? query.value(0).toString()
                : QStringLiteral("the check did not run: ") + query.lastError().text();
        } else {
            result = QStringLiteral("the file does not open");
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}
} // namespace

// A process storing hands in the record is killed with SIGKILL at random moments. Each time
// the file must open, pass SQLite's integrity check, hold every hand the writer had reported
// stored, replay from first row to last, and take the next writer (the dead one's lock too).
class TestRecordKill : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLosesNoStoredHand()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("hand-record.sqlite"));
        const int seed = seedFromEnvironment();
        const int kills = qEnvironmentVariableIsSet("TCP_KILLS") ? qEnvironmentVariableIntValue("TCP_KILLS") : 25;
        qInfo("record kill test seed %d (TCP_KILL_SEED=%d repeats it), %d kills", seed, seed, kills);
        std::mt19937 random(static_cast<unsigned>(seed));
        std::uniform_int_distribution<int> delayUs(0, 60000);

        std::int64_t reportedRows = 0;
        for (int kill = 0; kill < kills && !QTest::currentTestFailed(); ++kill) {
            QProcess writer;
            writer.start(writerProgram, {path});
            QVERIFY(writer.waitForStarted(10000));
            // The first committed row shows the writer is under way; then a random moment.
            QElapsedTimer waited;
            waited.start();
            QByteArray output;
            while (lastReportedId(output) == 0 && waited.elapsed() < 20000
                   && writer.state() == QProcess::Running) {
                writer.waitForReadyRead(100);
                output += writer.readAllStandardOutput();
            }
            QVERIFY2(lastReportedId(output) > 0, writer.readAllStandardError().constData());
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            output += writer.readAllStandardOutput();
            const std::int64_t lastId = lastReportedId(output);
            reportedRows = lastId;

            QCOMPARE(integrityCheck(path), QStringLiteral("ok"));
            SqliteRecordStore record(path, true);
            QCOMPARE(record.open(), QString());
            const std::vector<RecordRow> rows = record.readAll();
            QVERIFY2(!rows.empty() && rows.back().id >= lastId,
                     qPrintable(QStringLiteral("kill %1: row %2 was reported stored, the file ends at %3")
                                    .arg(kill).arg(lastId).arg(rows.empty() ? 0 : rows.back().id)));
            const BalanceReplay replay = replayBalance(rows);
            QVERIFY2(replay.fault.empty(), replay.fault.c_str());
        }
        qInfo("%d kills; %lld rows reported stored in all", kills, static_cast<long long>(reportedRows));
    }

    // Two tables started at the same moment: one keeps the record, the other is told it is
    // in use, and the file stays whole.
    void twoWritersStartedAtOnceLeaveOneWholeRecord()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("hand-record.sqlite"));
        for (int round = 0; round < 5; ++round) {
            QProcess first;
            QProcess second;
            first.start(writerProgram, {path});
            second.start(writerProgram, {path});
            QVERIFY(first.waitForStarted(10000) && second.waitForStarted(10000));
            // Until one has given up and the other has stored a row, however busy the machine.
            QByteArray firstOutput;
            QByteArray secondOutput;
            QElapsedTimer waited;
            waited.start();
            const auto isSettled = [&] {
                firstOutput += first.readAllStandardOutput();
                secondOutput += second.readAllStandardOutput();
                return (first.state() == QProcess::NotRunning && lastReportedId(secondOutput) > 0)
                    || (second.state() == QProcess::NotRunning && lastReportedId(firstOutput) > 0)
                    || (first.state() == QProcess::NotRunning && second.state() == QProcess::NotRunning);
            };
            while (!isSettled() && waited.elapsed() < 30000)
                QTest::qWait(20);
            const bool isFirstRunning = first.state() == QProcess::Running;
            const bool isSecondRunning = second.state() == QProcess::Running;
            first.kill();
            second.kill();
            first.waitForFinished(10000);
            second.waitForFinished(10000);
            QVERIFY2(isFirstRunning != isSecondRunning, "exactly one writer keeps the record");
            QProcess& refused = isFirstRunning ? second : first;
            QVERIFY(refused.readAllStandardError().contains("another Three Card Poker table"));
            QCOMPARE(integrityCheck(path), QStringLiteral("ok"));
            SqliteRecordStore record(path, true);
            QCOMPARE(record.open(), QString());
            const BalanceReplay replay = replayBalance(record.readAll());
            QVERIFY2(replay.fault.empty(), replay.fault.c_str());
        }
    }
};

QTEST_GUILESS_MAIN(TestRecordKill)
#include "test_record_kill.moc"
