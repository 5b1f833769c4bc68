// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/ini_settings_store.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace storedKeys;

// Every test works in a configuration folder of its own, never in the user's.
class TestIniSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyKeyRoundTrips_data();
    void everyKeyRoundTrips();
    void backslashKeysAreOnDisk();
    void absentKeyGivesFallback();
    void secondStoreReadsWhatFirstWrote();
    void applicationsKeepSeparateFiles();
    void damagedFileGivesFallbacks_data();
    void damagedFileGivesFallbacks();
    void writeAfterDamagedFileIsKept();
    void unwritableFolderNeverCrashes();

private:
    void writeRawFile(const QString& application, const QByteArray& bytes);
    QByteArray rawFile(const QString& application);

    QTemporaryDir configHome;
};

// QSettings takes the configuration folder once per process, so it is set before first use.
void TestIniSettingsStore::initTestCase()
{
    QVERIFY(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QVERIFY(IniSettingsStore::filePath(gameApplication).startsWith(configHome.path()));
}

void TestIniSettingsStore::init()
{
    for (const QString& application : {gameApplication, resetApplication})
        QFile::remove(IniSettingsStore::filePath(application));
}

void TestIniSettingsStore::writeRawFile(const QString& application, const QByteArray& bytes)
{
    const QString path = IniSettingsStore::filePath(application);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray TestIniSettingsStore::rawFile(const QString& application)
{
    QFile file(IniSettingsStore::filePath(application));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestIniSettingsStore::everyKeyRoundTrips_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("balance") << gameApplication << gameSection << balance << u"2500"_qs;
    QTest::newRow("negative balance") << gameApplication << gameSection << balance << u"-150"_qs;
    QTest::newRow("sound level") << gameApplication << gameSection << soundLevel << u"-1"_qs;
    QTest::newRow("startup counter") << gameApplication << gameSection << startupCounter << u"35"_qs;
    QTest::newRow("quitting counter")
        << gameApplication << gameSection << quittingCounter << u"-3"_qs;
    QTest::newRow("reset hand-over") << resetApplication << resetSection << resetBalance << u"0"_qs;
    QTest::newRow("blanks and commas")
        << gameApplication << gameSection << balance << u"  1, 2 ; x = y  "_qs;
}

void TestIniSettingsStore::everyKeyRoundTrips()
{
    QFETCH(QString, application);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    IniSettingsStore store;
    store.write(application, section, key, value);
    QCOMPARE(store.read(application, section, key, u"fallback"_qs), value);
    QVERIFY(QFile::exists(IniSettingsStore::filePath(application)));
}

void TestIniSettingsStore::backslashKeysAreOnDisk()
{
    IniSettingsStore store;
    store.write(gameApplication, gameSection, startupCounter, u"7"_qs);
    store.write(gameApplication, gameSection, quittingCounter, u"12"_qs);
    store.write(gameApplication, gameSection, balance, u"900"_qs);
    const QByteArray onDisk = rawFile(gameApplication);
    QVERIFY2(onDisk.contains("[Game]"), onDisk.constData());
    QVERIFY2(onDisk.contains("startup%5C=7"), onDisk.constData());
    QVERIFY2(onDisk.contains("quitting%5C=12"), onDisk.constData());
    QVERIFY2(onDisk.contains("Fsec=900"), onDisk.constData());
    // The backslash must not be taken for a group separator: no "startup" group, no bare key.
    QCOMPARE(store.read(gameApplication, gameSection, u"startup"_qs, u"none"_qs), u"none"_qs);
    QCOMPARE(store.read(gameApplication, gameSection, startupCounter, u"0"_qs), u"7"_qs);
}

void TestIniSettingsStore::absentKeyGivesFallback()
{
    IniSettingsStore store;
    QCOMPARE(store.read(gameApplication, gameSection, balance, u"0"_qs), u"0"_qs);
    store.write(gameApplication, gameSection, balance, u"10"_qs);
    QCOMPARE(store.read(gameApplication, gameSection, soundLevel, u"1"_qs), u"1"_qs);
    QCOMPARE(store.read(gameApplication, u"Other"_qs, balance, u"0"_qs), u"0"_qs);
}

void TestIniSettingsStore::secondStoreReadsWhatFirstWrote()
{
    {
        IniSettingsStore first;
        first.write(gameApplication, gameSection, balance, u"-150"_qs);
        first.write(gameApplication, gameSection, startupCounter, u"2"_qs);
    }
    const IniSettingsStore second;
    QCOMPARE(second.read(gameApplication, gameSection, balance, u"0"_qs), u"-150"_qs);
    QCOMPARE(second.read(gameApplication, gameSection, startupCounter, u"0"_qs), u"2"_qs);
}

void TestIniSettingsStore::applicationsKeepSeparateFiles()
{
    IniSettingsStore store;
    store.write(gameApplication, gameSection, balance, u"100"_qs);
    store.write(resetApplication, resetSection, resetBalance, u"5000"_qs);
    QVERIFY(IniSettingsStore::filePath(gameApplication)
            != IniSettingsStore::filePath(resetApplication));
    QVERIFY(rawFile(resetApplication).contains("Fset=5000"));
    QVERIFY(!rawFile(gameApplication).contains("Fset"));
    QCOMPARE(store.read(resetApplication, resetSection, balance, u"0"_qs), u"0"_qs);
}

void TestIniSettingsStore::damagedFileGivesFallbacks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 7919 + 13) % 256));
    QTest::newRow("garbage") << garbage;
    QTest::newRow("truncated in a section name") << QByteArray("[Game]\nFsec=2500\n[Ga");
    QTest::newRow("truncated in the first line") << QByteArray("[Gam");
    QTest::newRow("empty") << QByteArray();
}

void TestIniSettingsStore::damagedFileGivesFallbacks()
{
    QFETCH(QByteArray, bytes);
    writeRawFile(gameApplication, bytes);
    const IniSettingsStore store;
    for (const QString& key : {balance, soundLevel, startupCounter, quittingCounter})
        QCOMPARE(store.read(gameApplication, gameSection, key, u"fallback"_qs), u"fallback"_qs);
}

void TestIniSettingsStore::writeAfterDamagedFileIsKept()
{
    writeRawFile(gameApplication, QByteArray("[Game]\nFsec=2500\n[Ga"));
    IniSettingsStore store;
    store.write(gameApplication, gameSection, soundLevel, u"3"_qs);
    // The write leaves a whole, well-formed file behind, and every value in it reads again.
    QCOMPARE(store.read(gameApplication, gameSection, soundLevel, u"1"_qs), u"3"_qs);
    QCOMPARE(store.read(gameApplication, gameSection, balance, u"0"_qs), u"2500"_qs);
    QVERIFY(!rawFile(gameApplication).contains("[Ga\n"));
}

void TestIniSettingsStore::unwritableFolderNeverCrashes()
{
    // A plain file where the store's folder belongs: nothing can be written below it.
    const QString folder = QFileInfo(IniSettingsStore::filePath(resetApplication)).path();
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniSettingsStore store;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Could not save Fset"_qs));
    store.write(resetApplication, resetSection, resetBalance, u"10000"_qs);
    QCOMPARE(store.read(resetApplication, resetSection, resetBalance, u"0"_qs), u"0"_qs);
    QVERIFY(blocker.remove());
}

QTEST_GUILESS_MAIN(TestIniSettingsStore)
#include "test_ini_settings_store.moc"
