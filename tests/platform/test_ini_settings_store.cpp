// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/ini_settings_store.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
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
    void valuesOfOneLengthReadAtOnce();
    void applicationsKeepSeparateFiles();
    void damagedFileKeepsWholeLines_data();
    void damagedFileKeepsWholeLines();
    void typedValueIsNoNumber_data();
    void typedValueIsNoNumber();
    void writeAfterDamagedFileIsKept();
    void unwritableFileIsReported_data();
    void unwritableFileIsReported();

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
    QVERIFY(store.write(application, section, key, value).isSaved);
    QCOMPARE(store.read(application, section, key, u"fallback"_qs), value);
    QVERIFY(QFile::exists(IniSettingsStore::filePath(application)));
}

void TestIniSettingsStore::backslashKeysAreOnDisk()
{
    IniSettingsStore store;
    QVERIFY(store.write(gameApplication, gameSection, startupCounter, u"7"_qs).isSaved);
    QVERIFY(store.write(gameApplication, gameSection, quittingCounter, u"12"_qs).isSaved);
    QVERIFY(store.write(gameApplication, gameSection, balance, u"900"_qs).isSaved);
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
    QVERIFY(store.write(gameApplication, gameSection, balance, u"10"_qs).isSaved);
    QCOMPARE(store.read(gameApplication, gameSection, soundLevel, u"1"_qs), u"1"_qs);
    QCOMPARE(store.read(gameApplication, u"Other"_qs, balance, u"0"_qs), u"0"_qs);
}

void TestIniSettingsStore::secondStoreReadsWhatFirstWrote()
{
    {
        IniSettingsStore first;
        QVERIFY(first.write(gameApplication, gameSection, balance, u"-150"_qs).isSaved);
        QVERIFY(first.write(gameApplication, gameSection, startupCounter, u"2"_qs).isSaved);
    }
    const IniSettingsStore second;
    QCOMPARE(second.read(gameApplication, gameSection, balance, u"0"_qs), u"-150"_qs);
    QCOMPARE(second.read(gameApplication, gameSection, startupCounter, u"0"_qs), u"2"_qs);
}

// Qt reads a file again only when its size or time has changed: values of one length
// written and read in quick turns, within one millisecond, must each read as written.
void TestIniSettingsStore::valuesOfOneLengthReadAtOnce()
{
    IniSettingsStore store;
    for (int value = 1000; value < 1100; ++value) {
        QVERIFY(store.write(gameApplication, gameSection, balance, QString::number(value)).isSaved);
        QCOMPARE(store.read(gameApplication, gameSection, balance, u"0"_qs), QString::number(value));
    }
}

void TestIniSettingsStore::applicationsKeepSeparateFiles()
{
    IniSettingsStore store;
    QVERIFY(store.write(gameApplication, gameSection, balance, u"100"_qs).isSaved);
    QVERIFY(store.write(resetApplication, resetSection, resetBalance, u"5000"_qs).isSaved);
    QVERIFY(IniSettingsStore::filePath(gameApplication)
            != IniSettingsStore::filePath(resetApplication));
    QVERIFY(rawFile(resetApplication).contains("Fset=5000"));
    QVERIFY(!rawFile(gameApplication).contains("Fset"));
    QCOMPARE(store.read(resetApplication, resetSection, balance, u"0"_qs), u"0"_qs);
}

// A key whose line is whole reads as stored wherever else the file is broken, on the first
// read as on every later one; only a key with no line of its own gives the fallback.
void TestIniSettingsStore::damagedFileKeepsWholeLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("storedBalance");
    QTest::addColumn<QString>("storedLevel");
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 7919 + 13) % 256));
    const QString fallback = u"fallback"_qs;
    QTest::newRow("unclosed section after the values")
        << QByteArray("[Game]\nFsec=5000\nFsound=3\n[Broken\n") << u"5000"_qs << u"3"_qs;
    QTest::newRow("truncated in a section name")
        << QByteArray("[Game]\nFsec=2500\n[Ga") << u"2500"_qs << fallback;
    QTest::newRow("a line without a value between the values")
        << QByteArray("[Game]\nFsec=700\nnonsense\nFsound=2\n") << u"700"_qs << u"2"_qs;
    QTest::newRow("a list where a number belongs")
        << QByteArray("[Game]\nFsec=1, 2\n") << u"1, 2"_qs << fallback;
    QTest::newRow("garbage") << garbage << fallback << fallback;
    QTest::newRow("truncated in the first line") << QByteArray("[Gam") << fallback << fallback;
    QTest::newRow("empty") << QByteArray() << fallback << fallback;
}

void TestIniSettingsStore::damagedFileKeepsWholeLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, storedBalance);
    QFETCH(QString, storedLevel);
    writeRawFile(gameApplication, bytes);
    for (int round = 1; round <= 2; ++round) {
        const IniSettingsStore store;
        QCOMPARE(store.read(gameApplication, gameSection, balance, u"fallback"_qs), storedBalance);
        QCOMPARE(store.read(gameApplication, gameSection, soundLevel, u"fallback"_qs), storedLevel);
        for (const QString& key : {startupCounter, quittingCounter})
            QCOMPARE(store.read(gameApplication, gameSection, key, u"fallback"_qs), u"fallback"_qs);
    }
}

// Qt reads some hand-written lines as lists or typed values. Such a value is there, so it
// is not the fallback, and it never reads as a number.
void TestIniSettingsStore::typedValueIsNoNumber_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("list") << QByteArray("Fsec=1, 2");
    QTest::newRow("number and a comma") << QByteArray("Fsec=5000,");
    QTest::newRow("byte array") << QByteArray("Fsec=@ByteArray(5000)");
    QTest::newRow("rectangle") << QByteArray("Fsec=@Rect(1 2 3 4)");
    QTest::newRow("invalid") << QByteArray("Fsec=@Invalid()");
}

void TestIniSettingsStore::typedValueIsNoNumber()
{
    QFETCH(QByteArray, line);
    writeRawFile(gameApplication, "[Game]\n" + line + '\n');
    const IniSettingsStore store;
    const QString value = store.read(gameApplication, gameSection, balance, u"0"_qs);
    bool isNumber = true;
    value.trimmed().toInt(&isNumber);
    QVERIFY2(!isNumber, qPrintable(value));
}

void TestIniSettingsStore::writeAfterDamagedFileIsKept()
{
    // Qt parses a file again only when its size or time has changed: bytes that no other
    // test writes make sure this write meets the damage.
    writeRawFile(gameApplication, QByteArray("[Game]\nFsec=2500\nno value here\n[Ga"));
    IniSettingsStore store;
    // The damage belongs to the file as it was: the write itself succeeds and says so.
    QVERIFY(store.write(gameApplication, gameSection, soundLevel, u"3"_qs).isSaved);
    // The write leaves a whole, well-formed file behind, and every value in it reads again.
    QCOMPARE(store.read(gameApplication, gameSection, soundLevel, u"1"_qs), u"3"_qs);
    QCOMPARE(store.read(gameApplication, gameSection, balance, u"0"_qs), u"2500"_qs);
    QVERIFY(!rawFile(gameApplication).contains("[Ga\n"));
}

// A write that cannot reach its file says so, names the file and gives a reason, and the
// value is not there afterwards.
void TestIniSettingsStore::unwritableFileIsReported_data()
{
    QTest::addColumn<QString>("blocking");
    QTest::addColumn<QString>("reasonPart");
    QTest::newRow("a folder in the file's place") << u"file is a folder"_qs << u"folder"_qs;
    QTest::newRow("a file in the folder's place") << u"folder is a file"_qs << u"not a folder"_qs;
    QTest::newRow("a read-only folder") << u"read-only folder"_qs << QString();
}

void TestIniSettingsStore::unwritableFileIsReported()
{
    QFETCH(QString, blocking);
    QFETCH(QString, reasonPart);
    const QString path = IniSettingsStore::filePath(resetApplication);
    const QString folder = QFileInfo(path).path();
    QVERIFY(QDir(folder).removeRecursively());
    const auto cleanUp = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(folder);
        QDir(folder).removeRecursively();
    });
    if (blocking == u"folder is a file") {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (blocking == u"file is a folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(folder + u"/probe"_qs);
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("this user writes into read-only folders (root): nothing to refuse the write");
    }

    IniSettingsStore store;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Could not save Fset to .*TRV3C"_qs));
    const SettingsWrite write = store.write(resetApplication, resetSection, resetBalance, u"10000"_qs);
    QVERIFY(!write.isSaved);
    QCOMPARE(write.location, QDir::toNativeSeparators(path));
    QVERIFY(!write.reason.isEmpty());
    QVERIFY2(write.reason.contains(reasonPart), qPrintable(write.reason));
    QCOMPARE(store.read(resetApplication, resetSection, resetBalance, u"0"_qs), u"0"_qs);
}

QTEST_GUILESS_MAIN(TestIniSettingsStore)
#include "test_ini_settings_store.moc"
