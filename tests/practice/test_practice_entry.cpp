// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_harness.h"
#include "practice/practice_entry.h"

#include <QAction>

// Checks the Practice entry on a table window: its menu action and Ctrl+P shortcut, a single
// window however often it is opened, and a table left untouched while drills are answered.
class TestPracticeEntry : public QObject
{
    Q_OBJECT

private slots:
    // Each test opens a Table with this folder as the current one; if it cannot be made current,
    // the whole case stops here.
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    // Ctrl+P opens the window from anywhere on the table, the sound list included; practice
    // leaves the table's balance, stakes, hand and stored values as they were.
    void ctrlPOpensTheWindowAndPracticeIsFree_data()
    {
        QTest::addColumn<QByteArray>("focus");
        QTest::newRow("sound list") << QByteArray("cboPlaySounds");
        QTest::newRow("Deal") << QByteArray("cmdDeal");
        QTest::newRow("Play") << QByteArray("cmdPlay");
    }

    void ctrlPOpensTheWindowAndPracticeIsFree()
    {
        QFETCH(QByteArray, focus);
        Table table;
        table.openFast();
        table.draw.deal("Qh 6s 4d", "Jc 7d 4s");
        table.click("cmdDeal"); // a hand waits for Play or Fold
        // Made after the deal, so the balance, stakes and stored values saved below are those of a
        // table with a hand waiting.
        PracticeEntry entry(*table.window, {});
        auto* sounds = table.control<QComboBox>("cboPlaySounds");
        const int soundLevel = sounds->currentIndex();
        const QMap<QString, QString> stored = table.store.values;
        const QStringList shown = {table.text("lblCredits"), table.text("lblAnteBet"), table.text("lblPairPlusBet"),
                                   table.text("lblBet")};
        QWidget* focused = table.control(focus.constData());
        focused->setFocus();

        // The key goes to whichever widget has focus, the combo box in the first row, and the
        // window must open all the same.
        QTest::keyClick(focused, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(entry.window());
        QVERIFY(entry.window()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(entry.window()));
        for (int i = 0; i < 5; ++i) {
            entry.window()->answer(i % 2 == 0);
            entry.window()->next();
        }
        QCOMPARE(entry.window()->score().drills, 5);
        // Opening again while the window is up must reuse it: a second PracticeWindow under the
        // table window would make the count below 2.
        entry.open();
        QCOMPARE(table.window->findChildren<PracticeWindow*>().size(), 1);

        QCOMPARE(sounds->currentIndex(), soundLevel);
        QCOMPARE(table.store.values, stored);
        QCOMPARE((QStringList{table.text("lblCredits"), table.text("lblAnteBet"), table.text("lblPairPlusBet"),
                              table.text("lblBet")}),
                 shown);
        QVERIFY(table.isOpen("cmdPlay")); // the table's hand still waits
    }

    void listedInTheTableMenu()
    {
        Table table;
        table.open();
        PracticeEntry entry(*table.window, {});
        QVERIFY(table.window->actions().contains(entry.action()));
        QCOMPARE(entry.action()->text(), QStringLiteral("Practice\u2026"));
        QCOMPARE(entry.action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QVERIFY(entry.action()->isShortcutVisibleInContextMenu());
        // No window exists until Ctrl+P or open() asks for one.
        QVERIFY(!entry.window());
    }
};

QTEST_MAIN(TestPracticeEntry)
#include "test_practice_entry.moc"
