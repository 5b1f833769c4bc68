// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/ini_settings_store.h"
#include "support/modal.h"
#include "support/seen_message.h"
#include "table_harness.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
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

    void init()
    {
        QFile::remove(gameFile());
        QFile::remove(IniSettingsStore::filePath(storedKeys::resetApplication));
    }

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

    // A damaged file starts the table with what it still holds; a stored value that is not a
    // number (a list is not) sends start-up into its guard: 1000 credits, no level selected.
    void damagedFileNeverCrashesStartUp_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<int>("level");

        QTest::newRow("empty file") << QByteArray() << "100" << 1;
        QTest::newRow("balance in letters") << QByteArray("[Game]\nFsec=lots\n") << "1000" << -1;
        QTest::newRow("balance too large") << QByteArray("[Game]\nFsec=99999999999\n") << "1000" << -1;
        QTest::newRow("cut off after the section") << QByteArray("[Game]\nFse") << "100" << 1;
        QTest::newRow("a list where a number belongs") << QByteArray("[Game]\nFsec=1, 2\n") << "1000" << -1;
        QTest::newRow("unclosed section after the values")
            << QByteArray("[Game]\nFsec=5000\nFsound=3\n[Broken\n") << "5000" << 3;
        QTest::newRow("a line without a value")
            << QByteArray("[Game]\nFsec=-350\n??\nFsound=0\n") << "-350" << 0;
        static const char garbage[] = "\x00\xff[\x01=\n\x7f]]==\xfe";
        QTest::newRow("binary garbage") << QByteArray(garbage, sizeof garbage - 1) << "100" << 1;
    }

    void damagedFileNeverCrashesStartUp()
    {
        QFETCH(QByteArray, contents);
        writeGameFile(contents);

        QFETCH(QString, balance);
        QObject watch; // answers this row's message only
        auto message = std::make_shared<SeenMessage>();
        answerMessage(message, &watch);
        IniSettingsStore store;
        auto table = openTable(store);
        QTEST(label(*table, "lblCredits"), "balance");
        QTEST(table->findChild<QComboBox*>(QStringLiteral("cboPlaySounds"))->currentIndex(), "level");
        // The fallback names the file that holds the value it could not use.
        if (balance == QLatin1String("1000")) {
            QTRY_VERIFY(message->isSeen());
            QVERIFY2(message->text.contains(QDir::toNativeSeparators(gameFile())), qPrintable(message->text));
        } else {
            QTest::qWait(50);
            QVERIFY(!message->isSeen());
        }
    }

    // TRV3C.ini is a folder: the confirmed balance stands all the same (never the default 0),
    // and a message names the file and the reason.
    void resetWithAnUnwritableHandOver()
    {
        writeGameFile("[Game]\nFsec=700\n");
        const QString handOverFile = IniSettingsStore::filePath(storedKeys::resetApplication);
        QVERIFY(QDir().mkpath(handOverFile));
        const auto cleanUp = qScopeGuard([&] { QDir(handOverFile).removeRecursively(); });
        IniSettingsStore store;
        auto table = openTable(store);
        const auto message = std::make_shared<SeenMessage>();
        whenModalOpens([message](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtCreds")), QStringLiteral("5000"));
            answerMessage(message);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not save Fset")));
        table->findChild<QPushButton*>(QStringLiteral("cmdReset"))->click();

        QCOMPARE(label(*table, "lblCredits"), "5000");
        QVERIFY(message->isGameMessage());
        QVERIFY2(message->text.contains(QDir::toNativeSeparators(handOverFile)), qPrintable(message->text));
        QVERIFY2(message->text.contains(QStringLiteral("Reason: ")), qPrintable(message->text));
    }

    // The settings file is a folder: Cash Out says so and the table stays; once the way is
    // clear, a second Cash Out stores the balance and ends the game.
    void cashOutIntoAnUnwritableFile()
    {
        QVERIFY(QDir().mkpath(gameFile()));
        IniSettingsStore store;
        auto table = openTable(store);
        const auto message = std::make_shared<SeenMessage>();
        answerMessage(message);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not save Fsec")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not save Fsound")));
        table->findChild<QPushButton*>(QStringLiteral("cmdCashOut"))->click();

        const QString& text = message->text;
        QVERIFY(message->isGameMessage());
        QVERIFY2(text.startsWith(QStringLiteral("Your balance and sound level could not be saved.")), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(gameFile())), qPrintable(text));
        QVERIFY(table->isVisible());
        QVERIFY(table->findChild<QPushButton*>(QStringLiteral("cmdCashOut"))->isEnabled());

        QVERIFY(QDir(gameFile()).removeRecursively());
        table->findChild<QPushButton*>(QStringLiteral("cmdCashOut"))->click();
        QVERIFY(!table->isVisible());
        QCOMPARE(store.read(storedKeys::gameApplication, storedKeys::gameSection, storedKeys::balance, {}), "100");
    }

private:
    static QString gameFile() { return IniSettingsStore::filePath(storedKeys::gameApplication); }

    static void writeGameFile(const QByteArray& contents)
    {
        QDir().mkpath(QFileInfo(gameFile()).path());
        QFile file(gameFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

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
