// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/sqlite_record_store.h"
#include "sample_rows.h"
#include "support/program_run.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// The tool's path comes from the build as TCP_HISTORY. The same path also serves below as an
// existing file that is not a record.
const QString historyProgram = QStringLiteral(TCP_HISTORY);

ProgramRun runHistory(const QStringList& arguments)
{
    // Every run of the tool goes through runProgram, which gives back its exit status, standard
    // output and standard error.
    return runProgram(historyProgram, arguments, 20000);
}
} // namespace

// tcp-history: the record file as CSV on the standard output or into a file, and a clear
// answer when there is nothing to read.
class TestHistoryTool : public QObject
{
    Q_OBJECT

private slots:
    // This runs once before all the tests, so every test reads the same three-row record file.
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        recordFile = folder.filePath(QStringLiteral("hand-record.sqlite"));
        SqliteRecordStore store(recordFile);
        QCOMPARE(store.open(), QString());
        // append takes each row by reference, and the store gives the rows their ids 1 to 3 in
        // this order.
        rows = {recordRows::balanceEvent(RecordEvent::StartUp, 100, 100),
                recordRows::playedHand(100, 5, 5, 20, 10, 0),
                recordRows::balanceEvent(RecordEvent::CashOut, 115, 115)};
        // A failed append fails this setup, and QTest then skips the rest of the class.
        for (RecordRow& row : rows)
            QCOMPARE(store.append(row), QString());
    }

    void writesEveryRowAsCsv()
    {
        // Lines end in CRLF. Rows that are not hands leave every hand column empty. Cards keep
        // their ranks as numbers (Q as 12). The hand row carries the default rules text.
        const std::string expected =
            "id,time_utc,event,balance_before,balance_after,ante_bet,pair_plus_bet,play_bet,player_cards,"
            "dealer_cards,is_played,player_hand,dealer_hand,dealer_qualified,ante_returned,play_returned,"
            "pair_plus_returned,last_win,play_value,fold_value,rules,coach_question\r\n"
            "1,2026-12-11T14:40:00.000Z,start-up,100,100,,,,,,,,,,,,,,,,,\r\n"
            "2,2026-12-11T14:40:00.000Z,hand,100,115,5,5,5,12h 6s 4c,11d 9c 2h,1,Queen High,Jack High,0,20,10,0,30,,,ties=lose bonus=beating fold=lost ante=5-4-1 pairplus=40-30-6-3-1 miniroyal=0,\r\n"
            "3,2026-12-11T14:40:00.000Z,cash out,115,115,,,,,,,,,,,,,,,,,\r\n";
        // With no --output option, the CSV goes to standard output.
        const ProgramRun toScreen = runHistory({QStringLiteral("--record"), recordFile});
        QCOMPARE(toScreen.status, 0);
        QCOMPARE(toScreen.output, QString::fromStdString(expected));

        const QString csv = folder.filePath(QStringLiteral("hands.csv"));
        // With --output, the same bytes go to the named file instead. They are checked byte for
        // byte, line ends included.
        const ProgramRun toFile = runHistory({QStringLiteral("--record"), recordFile, QStringLiteral("--output"), csv});
        QCOMPARE(toFile.status, 0);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray::fromStdString(expected));
    }

    void answersClearlyWhenItCannot_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // A missing record exits with 1 and names the path it looked for.
        QTest::newRow("no such record") << QStringList{"--record", "/nonexistent/hand-record.sqlite"} << 1
                                        << "there is no record /nonexistent/hand-record.sqlite";
        // The tool's own binary exists but is not SQLite, so it gives a read error rather than a
        // missing-file one.
        QTest::newRow("not a record") << QStringList{"--record", QStringLiteral(TCP_HISTORY)} << 1
                                      << "cannot read";
        // Usage mistakes exit with 2 and print the usage text, unlike the 1 for a record that
        // cannot be read.
        QTest::newRow("unknown option") << QStringList{"--html"} << 2 << "Usage: tcp-history";
        QTest::newRow("option without its value") << QStringList{"--record"} << 2 << "Usage: tcp-history";
    }
    void answersClearlyWhenItCannot()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        const ProgramRun run = runHistory(arguments);
        QCOMPARE(run.status, status);
        // Every failure goes to standard error and leaves standard output empty.
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        QVERIFY(run.output.isEmpty());
    }

private:
    // The folder and the record file inside it are removed when the test object is destroyed.
    QTemporaryDir folder;
    QString recordFile;
    std::vector<RecordRow> rows;
};

QTEST_GUILESS_MAIN(TestHistoryTool)
#include "test_history_tool.moc"
