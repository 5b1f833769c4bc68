// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "app/table_ledger.h"
#include "app/table_record.h"
#include "game/table_harness.h"
#include "odds/decision_values.h"
#include "record/balance_replay.h"
#include "record/hand_record.h"
#include "record/record_location.h"
#include "record/record_text.h"
#include "record/sqlite_record_store.h"
#include "sample_rows.h"
#include "support/modal.h"
#include "support/record_file.h"
#include "support/seen_message.h"
#include "support/speaking.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include <random>

namespace {
void answerResetDialog(const QString& entry)
{
    whenModalOpens([entry](QWidget* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtCreds")), entry);
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
}

// Closes every game message that opens while `collecting` lives, until none has come for
// waitMs, and keeps its text.
void collectMessages(QStringList* texts, QObject* collecting, int waitMs = 2000)
{
    whenModalOpens([texts, collecting, waitMs](QWidget* box) {
        *texts << static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        collectMessages(texts, collecting, waitMs);
    }, nullptr, waitMs, collecting);
}
// Builds the table without showing it: whoever listens connects before the event loop runs
// and so receives the start-up row, as in the game.
MainWindow& buildTable(Table& table)
{
    table.window = std::make_unique<MainWindow>(
        table.store, [log = table.sounds] { return std::make_unique<RecordingSoundManager>(log); },
        table.draw.function());
    return *table.window;
}

void showTable(Table& table)
{
    table.window->show();
    table.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table.window.get()));
}
} // namespace

// The table's rows in a real record file: every hand and balance event, in order, the
// balance replayed from them equal to the table's own after every row.
class TestTableRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    void init()
    {
        dataHome = std::make_unique<QTemporaryDir>();
        QVERIFY(dataHome->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome->path()));
    }

    void aSessionReplaysToTheTablesBalanceAfterEveryRow()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        HandRecord record(std::make_unique<SqliteRecordStore>(handRecordFilePath()), {});
        MainWindow& window = buildTable(table);
        connect(&keepTheBooks(window.news(), window), &TableLedger::rowMade, &record, &HandRecord::add);
        record.open();
        QTRY_VERIFY(record.isOn());
        QStringList faults;
        connect(&record, &HandRecord::rowAdded, this, [&](const RecordRow&) {
            const BalanceReplay replay = replayBalance(record.rows());
            if (!replay.fault.empty())
                faults << QString::fromStdString(replay.fault);
            else if (replay.balances.back() != window.snapshot().credits)
                faults << QStringLiteral("replayed %1, the table has %2")
                              .arg(replay.balances.back())
                              .arg(window.snapshot().credits);
        });
        showTable(table);
        table.click("cmdSpeed");

        table.draw.deal("As Ah Kd", "Qs 7h 3c");
        table.click("cmdDeal");
        table.click("cmdPlay");
        table.draw.deal("2s 7h 9d", "Ks Kh 4c");
        table.click("cmdDeal");
        table.click("cmdFold");
        answerResetDialog(QStringLiteral("500"));
        table.click("cmdReset");
        table.setAnte(10);
        table.setPairPlus(0);
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.click("cmdDeal");
        answerResetDialog(QStringLiteral("2000"));
        table.click("cmdReset");
        table.click("cmdPlay");
        QCOMPARE(window.snapshot().credits, 2040);
        table.click("cmdCashOut");

        QCOMPARE(faults.join(u'\n'), QString());
        const std::vector<RecordRow> rows = record.rows();
        QStringList events;
        for (const RecordRow& row : rows)
            events << QString::fromStdString(eventName(row.event));
        QCOMPARE(events, (QStringList{"start-up", "hand", "hand", "reset", "reset", "hand", "cash out"}));
        QCOMPARE(record.firstIdOfThisRun(), rows.front().id);
        // The reset in the middle of the hand went from the 490 on the screen, not the 500
        // before the deal.
        QCOMPARE(rows[4].balanceBefore, 490);
        QCOMPARE(rows[4].balanceAfter, 2000);

        RecordRow won = recordRows::balanceEvent(RecordEvent::Hand, 1000, 1015);
        won.id = rows[1].id;
        won.timeMs = rows[1].timeMs;
        won.anteBet = 5;
        won.pairPlusBet = 5;
        won.playBet = 5;
        won.playerCards = recordRows::cards("As Ah Kd");
        won.dealerCards = recordRows::cards("Qs 7h 3c");
        won.isPlayed = true;
        won.playerHand = "Pair";
        won.dealerHand = "Queen High";
        won.dealerQualified = true;
        won.anteReturned = 10;
        won.playReturned = 10;
        won.pairPlusReturned = 10;
        won.lastWin = 30;
        // What Play and Fold were worth at these stakes, as the odds tables count them.
        const odds::DecisionValues worth =
            odds::DecisionTable(standardDeck()).values(RuleSet{}, notation::hand("As Ah Kd"), {5, 5});
        won.playValue = worth.play();
        won.foldValue = worth.fold();
        QCOMPARE(recordRows::differences(rows[1], won), QString());
        // A fold names both hands for the history, and returns nothing.
        QCOMPARE(rows[2].playerHand, std::string("Nine High"));
        QCOMPARE(rows[2].dealerHand, std::string("Pair"));
        QVERIFY(!rows[2].isPlayed);
        QCOMPARE(rows[2].playBet, std::int16_t{0});
        QCOMPARE(rows[2].balanceAfter, 1005);
    }

    // The record keeps the hands' stored English names whatever language the table speaks:
    // a record written in German reads the same in English.
    void aHandPlayedInGermanIsRecordedUnderItsStoredNames()
    {
        const Speaking german(QStringLiteral("de"));
        QVERIFY(german.isInstalled());
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        HandRecord record(std::make_unique<SqliteRecordStore>(handRecordFilePath()), {});
        MainWindow& window = buildTable(table);
        connect(&keepTheBooks(window.news(), window), &TableLedger::rowMade, &record, &HandRecord::add);
        record.open();
        QTRY_VERIFY(record.isOn());
        showTable(table);
        table.click("cmdSpeed");
        table.draw.deal("As Ah Kd", "Jc 7d 4s");
        table.click("cmdDeal");
        table.click("cmdPlay");
        QTRY_COMPARE(record.rows().size(), std::size_t{2});
        const RecordRow hand = record.rows().back();
        QCOMPARE(QString::fromStdString(hand.playerHand), QStringLiteral("Pair"));
        QCOMPARE(QString::fromStdString(hand.dealerHand), QStringLiteral("Jack High"));
        QVERIFY(!hand.dealerQualified);
    }

    void aStartUpThatFellBackSaysSo()
    {
        Table table(QStringLiteral("lots"), QStringLiteral("1"));
        auto message = std::make_shared<SeenMessage>();
        answerMessage(message);
        std::vector<RecordRow> rows;
        MainWindow& window = buildTable(table);
        connect(&keepTheBooks(window.news(), window), &TableLedger::rowMade, this,
                [&rows](const RecordRow& row) { rows.push_back(row); });
        window.show();
        QTRY_VERIFY(message->isSeen()); // the value that could not be used, told
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(int(rows[0].event), int(RecordEvent::StartUpFallback));
        QCOMPARE(rows[0].balanceAfter, 1000);
    }

    // As the game wires it: the file in the data folder, opened after the first paint.
    void theGameKeepsItsRecordInTheDataFolder()
    {
        Table table(QStringLiteral("250"), QStringLiteral("1"));
        const std::unique_ptr<HandRecord> record = recordTheTable(buildTable(table));
        QVERIFY(!record->isOn());
        table.window->show();
        QTRY_VERIFY(record->isOn());
        table.click("cmdSpeed");
        table.click("cmdDeal");
        table.click("cmdFold");
        QCOMPARE(record->location(), dataHome->filePath(QStringLiteral("Trivela/trivela-3cp/hand-record.sqlite")));
        const std::vector<RecordRow> rows = record->rows();
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].balanceAfter, 250);
        QCOMPARE(rows[1].balanceAfter, 240);
    }

    void anUnusableRecordLeavesTheTablePlayingAfterOneMessage()
    {
        // A file where the data folder belongs: even the superuser cannot make the folder.
        QFile inTheWay(dataHome->filePath(QStringLiteral("Trivela")));
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        QStringList messages;
        // Declared after the list: the watch ends before the list goes.
        QObject collecting;
        collectMessages(&messages, &collecting);

        Table table(QStringLiteral("250"), QStringLiteral("1"));
        const std::unique_ptr<HandRecord> record = recordTheTable(buildTable(table));
        table.window->show();
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(handRecordFilePath()));
        QVERIFY(messages[0].contains(QStringLiteral("its folder cannot be created")));
        QVERIFY(!record->isOn());

        table.click("cmdSpeed");
        for (int hand = 0; hand < 3; ++hand) {
            table.click("cmdDeal");
            table.click("cmdPlay");
        }
        QTest::qWait(100);
        QCOMPARE(messages.size(), 1);
        QVERIFY(table.isOpen("cmdDeal"));
        QVERIFY(record->rows().empty());
    }

    // A damaged record is moved aside and a new one starts: the player is told so once,
    // with the name of the copy that keeps the old hands.
    void aDamagedRecordIsToldOnceWithItsCopy_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("random bytes") << QStringLiteral("random");
        QTest::newRow("a text file") << QStringLiteral("text");
        QTest::newRow("cut in half") << QStringLiteral("half");
        QTest::newRow("cut to 100 bytes") << QStringLiteral("100");
    }

    void aDamagedRecordIsToldOnceWithItsCopy()
    {
        QFETCH(QString, damage);
        const QString path = handRecordFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QByteArray bytes;
        if (damage == QLatin1String("random")) {
            std::mt19937 random(26);
            for (int i = 0; i < 8192; ++i)
                bytes.append(char(random() & 0xff));
        } else if (damage == QLatin1String("text")) {
            bytes = "Fsec=5000\nThis is a note, not a hand record.\n";
        } else {
            std::vector<RecordRow> rows(300, recordRows::balanceEvent(RecordEvent::Reset, 100, 200));
            QVERIFY(!writeRecordFile(path, rows).isEmpty());
            QFile whole(path);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            bytes = whole.readAll();
            bytes.truncate(damage == QLatin1String("half") ? bytes.size() / 2 : 100);
        }
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        }
        QStringList messages;
        QObject collecting;
        collectMessages(&messages, &collecting, 30000); // the check of the file may take a while

        Table table(QStringLiteral("250"), QStringLiteral("1"));
        const std::unique_ptr<HandRecord> record = recordTheTable(buildTable(table));
        table.window->show();
        QTRY_VERIFY_WITH_TIMEOUT(record->isOn(), 30000);
        QTRY_COMPARE(messages.size(), 1);
        const QStringList copies = QDir(QFileInfo(path).path()).entryList({QStringLiteral("hand-record.damaged-*.sqlite")});
        QCOMPARE(copies.size(), 1);
        QVERIFY2(messages[0].contains(QFileInfo(path).dir().filePath(copies[0])), qPrintable(messages[0]));
        QVERIFY(messages[0].contains(QStringLiteral("was damaged")));
        QTest::qWait(100);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(record->rows().size(), std::size_t(1)); // this start-up's row, in a new record
    }

private:
    std::unique_ptr<QTemporaryDir> dataHome;
};

QTEST_MAIN(TestTableRecord)
#include "test_table_record.moc"
