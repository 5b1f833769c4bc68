// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/abandoned_lock.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

// Only a lock file that a killed writer left empty, and that is old enough that no live
// writer can still be about to fill it, is removed.
class TestAbandonedLock : public QObject
{
    Q_OBJECT

private slots:
    void removesOnlyOldEmptyLocks_data()
    {
        QTest::addColumn<QByteArray>("contents"); // null: no lock file at all
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("isRemoved");

        QTest::newRow("empty, old") << QByteArray("") << 10 << true;
        QTest::newRow("empty, just made") << QByteArray("") << 0 << false;
        QTest::newRow("a writer's id, old") << QByteArray("4242\ntrivela\nhost\n") << 10 << false;
        QTest::newRow("no lock") << QByteArray() << 0 << false;
    }

    void removesOnlyOldEmptyLocks()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, ageSeconds);
        QFETCH(bool, isRemoved);
        QTemporaryDir folder;
        const QString lockPath = folder.filePath(QStringLiteral("game.ini.lock"));
        if (!contents.isNull()) {
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(contents);
            lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
        }
        QCOMPARE(removeAbandonedLock(lockPath, 2s), isRemoved);
        QCOMPARE(QFile::exists(lockPath), !contents.isNull() && !isRemoved);
    }
};

QTEST_APPLESS_MAIN(TestAbandonedLock)
#include "test_abandoned_lock.moc"
