// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/one_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <memory>

namespace {
// A key no other run of this test shares.
QString freshKey()
{
    return QStringLiteral("/config/") + QUuid::createUuid().toString() + QStringLiteral(".ini");
}
} // namespace

// One table at a time on a balance: the first game keeps it, a second one calls the first to
// the front and is refused, and a table that has ended, or died, leaves the way free.
class TestOneTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The locks and the call go through temporary files of this test's own.
        QVERIFY(temporary.isValid());
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        QCOMPARE(QDir::tempPath(), temporary.path());
    }

    void aSecondTableCallsTheFirstAndEnds()
    {
        const QString key = freshKey();
        OneTable first(key);
        QVERIFY(first.claim());
        QSignalSpy called(&first, &OneTable::anotherStarted);
        // The second game waits for the first to answer, so the first runs on a thread of
        // its own here, as it would in its own process.
        bool isSecondRefused = false;
        std::unique_ptr<QThread> secondGame(QThread::create([&] { isSecondRefused = !OneTable(key).claim(); }));
        secondGame->start();
        QTRY_VERIFY(secondGame->isFinished());
        QVERIFY(isSecondRefused);
        QTRY_COMPARE(called.count(), 1);
    }

    void tablesOnOtherBalancesRunSideBySide()
    {
        OneTable first(freshKey());
        OneTable other(freshKey());
        QVERIFY(first.claim());
        QVERIFY(other.claim());
    }

    void aTableThatEndedLeavesTheWayFree()
    {
        const QString key = freshKey();
        {
            OneTable first(key);
            QVERIFY(first.claim());
        }
        OneTable next(key);
        QVERIFY(next.claim());
    }

    // A game killed while it ran leaves its lock behind, and its server's socket.
    void aTableThatDiedLeavesTheWayFree()
    {
        const QString key = freshKey();
        QProcess gone;
        gone.start(QStringLiteral("true"));
        QVERIFY(gone.waitForStarted());
        const qint64 goneId = gone.processId();
        QVERIFY(gone.waitForFinished());
        QString lockPath;
        QByteArray lock;
        {
            OneTable killed(key);
            QVERIFY(killed.claim());
            const QStringList locks = QDir(temporary.path()).entryList({QStringLiteral("trivela-3cp-*.lock")});
            QCOMPARE(locks.size(), 1);
            lockPath = QDir(temporary.path()).filePath(locks.constFirst());
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            lock = file.readAll();
        }
        // The same lock, as a process that no longer runs left it.
        lock.replace(0, lock.indexOf('\n'), QByteArray::number(goneId));
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lock);
        file.close();

        OneTable next(key);
        QVERIFY(next.claim());
    }

private:
    QTemporaryDir temporary;
};

QTEST_GUILESS_MAIN(TestOneTable)
#include "test_one_table.moc"
