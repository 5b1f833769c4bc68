// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/ini_settings_store.h"
#include "settings_sets.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <random>
#include <thread>

namespace {
const QString writerProgram = QStringLiteral(TCP_SETTINGS_WRITER);

// Lines a child process has printed so far.
struct ChildOutput
{
    QProcess& process;
    QByteArray text;

    QList<QByteArray> lines()
    {
        text += process.readAllStandardOutput();
        return text.split('\n');
    }
    // Waits (bounded) until the child has printed `line`.
    bool waitFor(const QByteArray& line, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (!lines().contains(line)) {
            if (waited.elapsed() > timeoutMs || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(100);
        }
        return true;
    }
    // The count of writes the writer reported before it died.
    long writesReported()
    {
        long writes = 0;
        for (const QByteArray& line : lines()) {
            bool isNumber = false;
            const long number = line.toLong(&isNumber);
            if (isNumber)
                writes = number;
        }
        return writes;
    }
};

// The values a separate process reads back, or an empty list when that reader failed.
QStringList readBackInAnotherProcess(QProcess& reader)
{
    if (!reader.waitForFinished(10000) || reader.exitStatus() != QProcess::NormalExit
        || reader.exitCode() != 0)
        return {};
    QStringList values = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n');
    values.removeLast();
    return values;
}

QStringList readBack()
{
    QProcess reader;
    reader.start(writerProgram, {QStringLiteral("read")});
    return readBackInAnotherProcess(reader);
}

// Whether values are what the file held after some number of writes, up to `writes`.
// The reader reads key by key, each read opening the file anew, while the writer goes on:
// each value must be one that its key held in a state the writer passed through, and the
// states must not go backwards from one key to the next (the reader reads in key order).
bool isReadWhileWriting(const QStringList& values, const QStringList& start, long writes)
{
    long state = 0;
    for (qsizetype key = 0; key < values.size(); ++key) {
        while (state <= writes && writtenSets::afterWrites(start, state).value(key) != values[key])
            ++state;
        if (state > writes)
            return false;
    }
    return true;
}

int seedFromEnvironment()
{
    bool isSet = false;
    const int seed = qEnvironmentVariableIntValue("TCP_KILL_SEED", &isSet);
    return isSet ? seed : int(std::random_device{}() % 1000000);
}
} // namespace

// A process storing the game's values is killed at random moments while it writes. The file
// must then read back as the values before or after the write in flight, never anything else.
class TestSettingsKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(configHome.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
        // A writer killed mid-write leaves its temporary folder behind: in the test's own.
        QVERIFY(QDir().mkpath(configHome.filePath(QStringLiteral("tmp"))));
        qputenv("TMPDIR", QFile::encodeName(configHome.filePath(QStringLiteral("tmp"))));
        QVERIFY(QFileInfo(writerProgram).isExecutable());
    }

    void killedWriterLeavesOldOrNewValues()
    {
        const int seed = seedFromEnvironment();
        const int kills = qEnvironmentVariableIsSet("TCP_KILLS") ? qEnvironmentVariableIntValue("TCP_KILLS") : 200;
        qInfo("kill test seed %d (TCP_KILL_SEED=%d repeats it), %d kills", seed, seed, kills);
        std::mt19937 random(static_cast<unsigned>(seed));
        std::uniform_int_distribution<int> delayUs(0, 15000);
        keepEmptyLocks = qEnvironmentVariableIntValue("TCP_KEEP_EMPTY_LOCKS") != 0;
        lockFile = IniSettingsStore::filePath(storedKeys::gameApplication) + u".lock"_qs;

        QStringList values(writtenSets::keys.size(), writtenSets::absent);
        for (int kill = 0; kill < kills && !QTest::currentTestFailed(); ++kill)
            values = killOneWriter(values, std::chrono::microseconds(delayUs(random)));
        const QStringList leftovers = QDir(QFileInfo(lockFile).path()).entryList(QDir::Files);
        qInfo("%d kills after %ld writes in all; %d left the file between two sets of values; "
              "%d left a lock file, %d of them empty; the slowest first write after a lock took "
              "%lld ms, after an empty lock %lld ms (-1: cleared); files in the folder afterwards: %d (%s)",
              kills, figures.writes, figures.midSet, figures.locksLeft, figures.emptyLocksLeft,
              figures.slowestAfterLock, figures.slowestAfterEmptyLock, int(leftovers.size()),
              qPrintable(leftovers.join(u", ")));
    }

private:
    struct KillFigures
    {
        long writes = 0;
        int midSet = 0;
        int locksLeft = 0;
        int emptyLocksLeft = 0;
        qint64 slowestAfterLock = 0;
        qint64 slowestAfterEmptyLock = -1;
    };

    // Starts a writer on a file that holds `values`, kills it `delay` after its first write
    // while another process reads, and gives what the file holds then.
    QStringList killOneWriter(const QStringList& values, std::chrono::microseconds delay)
    {
        const bool isLockEmpty = clearEmptyLock();
        const bool isLockLeft = QFile::exists(lockFile);
        QProcess writer;
        ChildOutput output{writer, {}};
        QElapsedTimer firstWrite;
        firstWrite.start();
        writer.start(writerProgram, {QStringLiteral("write")});
        // A lock file left by the writer killed before must not hold this one up for long.
        if (!output.waitFor("1", 60000))
            return failed(u"no write after a kill"_qs);
        if (isLockLeft)
            noteSlowest(isLockEmpty ? figures.slowestAfterEmptyLock : figures.slowestAfterLock,
                        firstWrite.elapsed());

        QProcess racingReader;
        racingReader.start(writerProgram, {QStringLiteral("read")});
        std::this_thread::sleep_for(delay);
        writer.kill();
        if (!writer.waitForFinished(10000) || writer.exitStatus() != QProcess::CrashExit)
            return failed(u"the writer did not die"_qs);
        const long reported = output.writesReported();
        const QStringList raced = readBackInAnotherProcess(racingReader);
        if (!isReadWhileWriting(raced, values, reported + 1))
            return failed(u"read while writing: "_qs + raced.join(u','));
        const QStringList after = readBack();
        if (after != writtenSets::afterWrites(values, reported)
            && after != writtenSets::afterWrites(values, reported + 1))
            return failed(u"read after the kill: "_qs + after.join(u','));
        count(after, reported);
        return after;
    }

    // A writer killed between making its lock file and writing its process id into it
    // leaves an empty one, which names no process that could be found dead: the next write
    // waits until the file is 30 s old. The test clears it so as to stay short;
    // TCP_KEEP_EMPTY_LOCKS=1 keeps it to watch the wait. True if there was one.
    bool clearEmptyLock()
    {
        const QFileInfo lock(lockFile);
        const bool isEmpty = lock.exists() && lock.size() == 0;
        if (isEmpty && !keepEmptyLocks)
            QFile::remove(lockFile);
        if (isEmpty && keepEmptyLocks)
            figures.slowestAfterEmptyLock = std::max<qint64>(figures.slowestAfterEmptyLock, 0);
        return isEmpty;
    }

    void noteSlowest(qint64& slowest, qint64 elapsed)
    {
        if (&slowest != &figures.slowestAfterEmptyLock || keepEmptyLocks)
            slowest = std::max(slowest, elapsed);
    }

    void count(const QStringList& after, long reported)
    {
        const QFileInfo lock(lockFile);
        figures.locksLeft += lock.exists() ? 1 : 0;
        figures.emptyLocksLeft += lock.exists() && lock.size() == 0 ? 1 : 0;
        figures.midSet += after != writtenSets::first && after != writtenSets::second ? 1 : 0;
        figures.writes += reported;
    }

    QStringList failed(const QString& what)
    {
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        return {};
    }

    KillFigures figures;
    QString lockFile;
    bool keepEmptyLocks = false;
    QTemporaryDir configHome;
};

QTEST_GUILESS_MAIN(TestSettingsKill)
#include "test_settings_kill.moc"
