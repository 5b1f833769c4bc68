// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_harness.h"
#include "statistics/figures_view.h"
#include "statistics/statistics_entry.h"
#include "statistics/statistics_window.h"
#include "support/record_file.h"
#include "support/record_script.h"

#include <QAction>
#include <QTemporaryDir>

class TestStatisticsEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    // Ctrl+T opens the window from anywhere on the table, the sound list included, and
    // changes nothing on the table; pressed again it raises the same window.
    void ctrlTOpensTheWindow_data()
    {
        QTest::addColumn<QByteArray>("focus");
        QTest::newRow("sound list") << QByteArray("cboPlaySounds");
        QTest::newRow("Deal") << QByteArray("cmdDeal");
        QTest::newRow("Speed") << QByteArray("cmdSpeed");
    }

    void ctrlTOpensTheWindow()
    {
        QFETCH(QByteArray, focus);
        Table table;
        table.openFast();
        RecordScript record(100);
        record.startUp(100).play(5, 5, "Js Jh 4c", "9c 9d Ks").cashOut();
        record.startUp(100).play(5, 0, "Kh 8d 3c", "Ks 8h 3d");
        QTemporaryDir folder;
        const QString path = writeRecordFile(folder.filePath(QStringLiteral("hand-record.sqlite")), record.rows);
        int reads = 0;
        StatisticsEntry entry(*table.window, {[&] { ++reads; return path; }, [] { return std::int64_t{4}; }});
        auto* sounds = table.control<QComboBox>("cboPlaySounds");
        const int soundLevel = sounds->currentIndex();
        QWidget* focused = table.control(focus.constData());
        focused->setFocus();

        QTest::keyClick(focused, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(entry.window());
        QVERIFY(entry.window()->isVisible());
        QTest::keyClick(focused, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(table.window->findChildren<StatisticsWindow*>().size(), 1);
        QCOMPARE(reads, 1);
        // The reading shares the background pool with the exact odds an earlier window started,
        // which take minutes in a sanitized build: the bound is generous, the wait as short.
        QTRY_VERIFY_WITH_TIMEOUT(!entry.window()->isReading(), 120000);
        // This run starts at the row with the id the record named.
        QCOMPARE(entry.window()->statistics(StatisticsWindow::View::ThisRun).handsDealt, std::int64_t{1});
        QCOMPARE(entry.window()->statistics(StatisticsWindow::View::AllTime).handsDealt, std::int64_t{2});
        QCOMPARE(sounds->currentIndex(), soundLevel);
        QCOMPARE(table.text("lblCredits"), QStringLiteral("100"));
    }

    // The felt's right-click menu lists the entry with its shortcut.
    void listedInTheTableMenu()
    {
        Table table;
        table.open();
        StatisticsEntry entry(*table.window, {});
        QCOMPARE(table.window->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(table.window->actions().contains(entry.action()));
        QCOMPARE(entry.action()->text(), QStringLiteral("Statistics\u2026"));
        QCOMPARE(entry.action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
        QVERIFY(entry.action()->isShortcutVisibleInContextMenu());
    }

    // Rows written after the window opened reach it; the exact odds arrive from their worker.
    void rowsAndOddsArriveLater()
    {
        Table table;
        table.open();
        RecordScript record(100);
        record.startUp(100);
        QTemporaryDir folder;
        const QString path = writeRecordFile(folder.filePath(QStringLiteral("hand-record.sqlite")), record.rows);
        StatisticsEntry entry(*table.window, {[&] { return path; }, [] { return std::int64_t{1}; }});
        record.play(5, 5, "Js Jh 4c", "9c 9d Ks");
        entry.addRow(record.rows.back()); // before the window exists: nothing to do
        entry.open();
        // A row stored while the window reads the file waits for the reading, then counts.
        entry.addRow(record.rows.back());
        QTRY_VERIFY_WITH_TIMEOUT(!entry.window()->isReading(), 120000);
        auto* figures = entry.window()->findChild<FiguresView*>(QStringLiteral("figures"));
        QCOMPARE(figures->valueOf(QStringLiteral("Hands dealt")), QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(figures->valueOf(QStringLiteral("Pair Plus expected")),
                                  QStringLiteral("-7.2760%"), 120000);
    }
};

QTEST_MAIN(TestStatisticsEntry)
#include "test_statistics_entry.moc"
