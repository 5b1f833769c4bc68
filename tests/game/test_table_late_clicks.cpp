// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "table_harness.h"

#include "game/table_news.h"

#include <QKeySequence>
#include <QPointer>
#include <QTimer>

// Keys pressed in quick succession, as a player who knows the table types them. An access
// key presses its button by a short animated click, whose `clicked` comes about 100 ms
// later: by then Enter may have moved the hand on, and the late click must find nothing
// left to do. Every hand is settled once, and the balance moves once for it.
class TestTableLateClicks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    void keysInQuickSuccession_data()
    {
        QTest::addColumn<bool>("isHandWaiting"); // a hand is dealt before the keys
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<int>("settled");
        QTest::addColumn<QString>("credits");
        QTest::addColumn<bool>("isDecisionOpen");
        const QKeySequence enter(Qt::Key_Return);
        const auto alt = [](Qt::Key key) { return QKeySequence(Qt::ALT | key); };
        // From 100: Deal takes 10, Max Bet 200; the scripted hand (a Straight against a pair
        // of nines) returns 60 at stakes of 5, so Play ends at 145 and Fold at 90.
        QTest::newRow("Alt+D, Enter") << false << QList{alt(Qt::Key_D), enter} << 0 << "90" << true;
        QTest::newRow("Alt+M, Enter") << false << QList{alt(Qt::Key_M), enter} << 0 << "-100" << true;
        QTest::newRow("Alt+P, Enter") << true << QList{alt(Qt::Key_P), enter} << 1 << "145" << false;
        QTest::newRow("Alt+F, Enter") << true << QList{alt(Qt::Key_F), enter} << 1 << "90" << false;
        QTest::newRow("Enter, Enter") << false << QList{enter, enter} << 1 << "145" << false;
        QTest::newRow("Alt+D, Enter, Enter") << false << QList{alt(Qt::Key_D), enter, enter} << 1
                                             << "145" << false;
        QTest::newRow("Alt+P, Alt+P") << true << QList{alt(Qt::Key_P), alt(Qt::Key_P)} << 1 << "145"
                                      << false;
        // Enter presses Play, where the last access key left the focus.
        QTest::newRow("Alt+F, Alt+P, Enter") << true
                                             << QList{alt(Qt::Key_F), alt(Qt::Key_P), enter} << 1
                                             << "145" << false;
    }

    void keysInQuickSuccession()
    {
        QFETCH(bool, isHandWaiting);
        QFETCH(QList<QKeySequence>, keys);
        Table table;
        table.openFast();
        SettledCount settled(table);
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        if (isHandWaiting)
            table.click("cmdDeal");
        for (const QKeySequence& key : keys)
            QTest::keySequence(table.window.get(), key);
        // Long enough for every animated click to land.
        QTest::qWait(300);
        QTEST(settled.count, "settled");
        QTEST(table.text("lblCredits"), "credits");
        QTEST(table.isOpen("cmdPlay"), "isDecisionOpen");
    }

    // Keys typed while the cards are revealed wait until the deal is on the table: Enter then
    // plays the hand, and a second Enter deals the next one.
    void enterDuringTheReveal_data()
    {
        QTest::addColumn<QList<QKeySequence>>("typed");
        QTest::addColumn<int>("settled");
        QTest::addColumn<QString>("credits");
        QTest::addColumn<bool>("isDecisionOpen");
        const QKeySequence enter(Qt::Key_Return);
        QTest::newRow("Enter") << QList{enter} << 1 << "145" << false;
        QTest::newRow("Enter, Enter") << QList{enter, enter} << 1 << "135" << true;
        QTest::newRow("Alt+P, Enter") << QList{QKeySequence(Qt::ALT | Qt::Key_P), enter} << 1
                                      << "145" << false;
    }

    void enterDuringTheReveal()
    {
        QFETCH(QList<QKeySequence>, typed);
        Table table;
        table.open(); // the pause stays at 200 ms: the cards come one by one
        SettledCount settled(table);
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.draw.deal("2s 4h 9d", "Ks Qh 2c");
        bool isTyped = false;
        // The keys come while the player's first card is being shown; the table reads them
        // once the reveal has ended, as it reads keys that waited in the window system.
        QObject::connect(&table.window->news(), &TableNews::handStarting, table.window.get(), [&] {
            if (isTyped)
                return;
            isTyped = true;
            QTimer::singleShot(0, table.window.get(), [&] {
                for (const QKeySequence& key : typed)
                    QTest::keySequence(table.window.get(), key);
            });
        });
        QTest::keyClick(table.window.get(), Qt::Key_Return);
        QTRY_VERIFY(isTyped);
        QTest::qWait(1500);
        QTEST(settled.count, "settled");
        QTEST(table.text("lblCredits"), "credits");
        QTEST(table.isOpen("cmdPlay"), "isDecisionOpen");
    }

    // A late click is dropped whatever its button does: Alt+R then Enter opens one Reset
    // Balance dialog, not a second one inside the first.
    void accessKeyThenEnterOpensOneDialog()
    {
        Table table;
        table.openFast();
        QList<QPointer<QWidget>> opened;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &watch, [&opened] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || opened.contains(modal))
                return;
            opened << modal;
            QTimer::singleShot(300, modal, [modal] { modal->close(); });
        });
        watch.start(10);
        QTest::keySequence(table.window.get(), QKeySequence(Qt::ALT | Qt::Key_R));
        QTest::keySequence(table.window.get(), QKeySequence(Qt::Key_Return));
        QTest::qWait(300);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(table.text("lblCredits"), QStringLiteral("100"));
    }

private:
    // The hands the table reports settled, played or folded.
    struct SettledCount
    {
        explicit SettledCount(Table& table)
        {
            QObject::connect(&table.window->news(), &TableNews::handSettled, table.window.get(),
                             [this](const SettledHand&) { ++count; });
        }
        int count = 0;
    };
};

QTEST_MAIN(TestTableLateClicks)
#include "test_table_late_clicks.moc"
