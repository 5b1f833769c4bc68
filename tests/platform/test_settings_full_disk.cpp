// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/ini_settings_store.h"
#include "platform/verified_file.h"
#include "support/small_disk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace storedKeys;

namespace {
const QByteArray storedFile = "[Game]\nFsec=5000\nFsound=1\nstartup%5C=7\n";

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lowers the soft limit on the size of files this process writes; the returned guard
// puts it back.
auto limitFileSize(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of ending the test
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit lowered = before;
    lowered.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &lowered);
    return qScopeGuard([before] { setrlimit(RLIMIT_FSIZE, &before); });
}
} // namespace

// The settings file on a disk that has no room left: a write either stores the value and
// says so, or says it could not and leaves the file exactly as it was; it never leaves the
// file shorter, let alone empty. The disk is a small file system of the test's own, where
// this machine lets the test make one (root); file-size limits stand in for it elsewhere.
class TestSettingsFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.path() + QStringLiteral("/config")));
        QVERIFY(QDir().mkpath(QFileInfo(gameFile()).path()));
    }

    void init()
    {
        disk.clear();
        QFile file(gameFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(storedFile), qint64(storedFile.size()));
    }

    void cleanup()
    {
        disk.clear();
        qunsetenv("TMPDIR");
    }

    void writeOnANearlyFullDisk_data()
    {
        QTest::addColumn<qint64>("bytesLeft");
        QTest::addColumn<bool>("isTemporaryOnDisk"); // the temporary files on the full disk too
        QTest::addColumn<bool>("canStore");
        QTest::newRow("no room at all") << qint64(0) << false << false;
        QTest::newRow("one page left") << qint64(4096) << false << true;
        QTest::newRow("one page left, temporary files there too") << qint64(4096) << true << false;
        QTest::newRow("two pages left, temporary files there too") << qint64(8192) << true << false;
        QTest::newRow("room enough") << qint64(32768) << true << true;
    }

    void writeOnANearlyFullDisk()
    {
        if (!disk.isMounted())
            QSKIP("no small file system can be mounted here (not root)");
        QFETCH(qint64, bytesLeft);
        QFETCH(bool, isTemporaryOnDisk);
        QFETCH(bool, canStore);
        if (isTemporaryOnDisk) {
            QVERIFY(QDir().mkpath(disk.path() + QStringLiteral("/tmp")));
            qputenv("TMPDIR", QFile::encodeName(disk.path() + QStringLiteral("/tmp")));
        }
        QVERIFY(disk.fillLeaving(bytesLeft));

        IniSettingsStore store;
        if (!canStore)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not save Fsec")));
        const SettingsWrite write = store.write(gameApplication, gameSection, balance, QStringLiteral("105"));
        QCOMPARE(write.isSaved, canStore);
        const QByteArray after = contents(gameFile());
        if (canStore) {
            QVERIFY2(after.contains("Fsec=105"), after.constData());
            QVERIFY2(after.contains("startup%5C=7"), after.constData());
        } else {
            QCOMPARE(after, storedFile);
            QCOMPARE(write.reason, QStringLiteral("the disk is full"));
        }
        disk.clear();
        QCOMPARE(store.read(gameApplication, gameSection, balance, QString()),
                 canStore ? QStringLiteral("105") : QStringLiteral("5000"));
    }

    // The kernel refuses to make a file longer than this process may: each write of the
    // file fails part-way, as on a full disk, wherever the test runs.
    void writeCutShortPartWay_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::newRow("nothing") << qint64(0);
        QTest::newRow("a few bytes") << qint64(9);
        QTest::newRow("all but the last bytes") << qint64(storedFile.size() + 3);
    }

    void writeCutShortPartWay()
    {
        QFETCH(qint64, limit);
        const QString path = disk.filePath(QStringLiteral("limited.ini"));
        QVERIFY(replaceFileVerified(path, storedFile));
        QByteArray longer = storedFile;
        longer.append("quitting%5C=3\n");
        bool isReplaced = true;
        {
            const auto restore = limitFileSize(limit);
            isReplaced = replaceFileVerified(path, longer);
        }
        QVERIFY(!isReplaced);
        QCOMPARE(contents(path), storedFile);
        QVERIFY(replaceFileVerified(path, longer));
        QCOMPARE(contents(path), longer);
    }

private:
    QString gameFile() const { return IniSettingsStore::filePath(gameApplication); }
    SmallDisk disk;
};

QTEST_GUILESS_MAIN(TestSettingsFullDisk)
#include "test_settings_full_disk.moc"
