// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/ini_settings_store.h"
#include "support/modal.h"
#include "table_harness.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

// The balance on its way through a real settings file: written by Cash Out, read back by the
// next run's start-up, and never a crash when the file is damaged.
class TestBankrollSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(configHome.isValid());
        qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
        QVERIFY(QDir::setCurrent(builtAssetFolder()));
    }

    void init() { QFile::remove(gameFile()); }

    void cashOutIsReadBackByTheNextRun()
    {
        {
            IniSettingsStore store;
            auto table = openTable(store);
            QCOMPARE(label(*table, "lblCredits"), "100"); // a first run
            whenModalOpens([](QWidget* dialog) {
                QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtCreds")), QStringLiteral("-0.4"));
                dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            });
            table->findChild<QPushButton*>(QStringLiteral("cmdReset"))->click();
            whenModalOpens([](QWidget* dialog) {
                QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtCreds")), QStringLiteral("4321"));
                dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            });
            table->findChild<QPushButton*>(QStringLiteral("cmdReset"))->click();
            table->findChild<QPushButton*>(QStringLiteral("cmdCashOut"))->click();
        }
        QVERIFY(QFileInfo::exists(gameFile()));

        IniSettingsStore nextRun;
        auto table = openTable(nextRun);
        QCOMPARE(label(*table, "lblCredits"), "4321");
    }

    void damagedFileNeverCrashesStartUp_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("balance");

        QTest::newRow("empty file") << QByteArray() << "100";
        QTest::newRow("balance in letters") << QByteArray("[Game]\nFsec=lots\n") << "1000";
        QTest::newRow("balance too large") << QByteArray("[Game]\nFsec=99999999999\n") << "1000";
        QTest::newRow("cut off after the section") << QByteArray("[Game]\nFse") << "100";
        QTest::newRow("a list where a number belongs") << QByteArray("[Game]\nFsec=1, 2\n") << "100";
        static const char garbage[] = "\x00\xff[\x01=\n\x7f]]==\xfe";
        QTest::newRow("binary garbage") << QByteArray(garbage, sizeof garbage - 1) << "100";
    }

    void damagedFileNeverCrashesStartUp()
    {
        QFETCH(QByteArray, contents);
        QDir().mkpath(QFileInfo(gameFile()).path());
        QFile file(gameFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();

        IniSettingsStore store;
        auto table = openTable(store);
        QTEST(label(*table, "lblCredits"), "balance");
    }

private:
    static QString gameFile() { return IniSettingsStore::filePath(storedKeys::gameApplication); }

    static std::unique_ptr<MainWindow> openTable(SettingsStore& store)
    {
        auto sounds = std::make_shared<SoundLog>();
        auto table = std::make_unique<MainWindow>(
            store, [sounds] { return std::make_unique<RecordingSoundManager>(sounds); });
        table->show();
        return table;
    }

    static QString label(const MainWindow& table, const char* name)
    {
        return table.findChild<QLabel*>(QLatin1String(name))->text();
    }

    QTemporaryDir configHome;
};

QTEST_MAIN(TestBankrollSettingsFile)
#include "test_bankroll_settings_file.moc"
