// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "table_harness.h"

#include "game/table_news.h"

#include <QKeySequence>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <thread>
#include <vector>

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

    // The same with a check that asks about every first Play or Fold (as the coach that asks
    // before a mistake does about a worse one): the held decision waits with the keyboard on
    // the other one, and the next press answers. A click pressed before the question (an
    // access key's, landing late) is dropped; the hand is settled once whatever comes.
    void keysAroundAQuestion_data()
    {
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<int>("settled");
        QTest::addColumn<QString>("credits");
        QTest::addColumn<bool>("isDecisionOpen");
        const QKeySequence enter(Qt::Key_Return);
        const auto alt = [](Qt::Key key) { return QKeySequence(Qt::ALT | key); };
        // From 100 the deal leaves 90; Play ends at 145, Fold at 90.
        QTest::newRow("Alt+P, Alt+P") << QList{alt(Qt::Key_P), alt(Qt::Key_P)} << 0 << "90" << true;
        QTest::newRow("Alt+P, Enter") << QList{alt(Qt::Key_P), enter} << 0 << "90" << true;
        QTest::newRow("Enter, Enter") << QList{enter, enter} << 1 << "90" << false;
        QTest::newRow("Enter, Alt+P") << QList{enter, alt(Qt::Key_P)} << 1 << "145" << false;
        QTest::newRow("Alt+P, Enter, Enter") << QList{alt(Qt::Key_P), enter, enter} << 1 << "90" << false;
        QTest::newRow("Alt+F, Alt+P, Alt+F") << QList{alt(Qt::Key_F), alt(Qt::Key_P), alt(Qt::Key_F)} << 0 << "90"
                                             << true;
        QTest::newRow("Enter, Alt+F, Alt+P") << QList{enter, alt(Qt::Key_F), alt(Qt::Key_P)} << 1 << "90" << false;
    }

    void keysAroundAQuestion()
    {
        QFETCH(QList<QKeySequence>, keys);
        Table table;
        table.openFast();
        int asked = 0;
        table.window->checkDecisionsWith([&asked](bool) {
            ++asked;
            return true;
        });
        SettledCount settled(table);
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.click("cmdDeal");
        for (const QKeySequence& key : keys)
            QTest::keySequence(table.window.get(), key);
        QTest::qWait(300); // long enough for every animated click to land
        QTEST(settled.count, "settled");
        QTEST(table.text("lblCredits"), "credits");
        QTEST(table.isOpen("cmdPlay"), "isDecisionOpen");
        QVERIFY(asked <= 1);
    }

    // Input made while the cards come one by one waits in the event queue, and is dropped
    // once the last card is on the table: it never acts on a table that has moved on (a
    // click on the greyed Deal would deal the next hand). The input is posted by another
    // thread while the table's own thread is inside its pauses, at the slowest speed.
    void inputDuringTheRevealIsDropped_data()
    {
        QTest::addColumn<bool>("isShowdown"); // the input comes while the dealer's cards turn
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<int>("settled");
        QTest::addColumn<QString>("credits");
        QTest::addColumn<bool>("isDecisionOpen");
        // From 100: Deal takes 10; the scripted hand (a Straight against a pair of nines)
        // returns 60 at stakes of 5, so Play ends at 145.
        QTest::newRow("deal: Enter") << false << QStringList{"Enter"} << 0 << "90" << true;
        QTest::newRow("deal: Alt+P") << false << QStringList{"Alt+P"} << 0 << "90" << true;
        QTest::newRow("deal: Fold clicked") << false << QStringList{"cmdFold"} << 0 << "90" << true;
        QTest::newRow("showdown: Enter, Enter") << true << QStringList{"Enter", "Enter"} << 1 << "145" << false;
        QTest::newRow("showdown: Deal clicked") << true << QStringList{"cmdDeal"} << 1 << "145" << false;
        QTest::newRow("showdown: Alt+M") << true << QStringList{"Alt+M"} << 1 << "145" << false;
        QTest::newRow("showdown: a burst of Max Bet clicks")
            << true << QStringList(9, QStringLiteral("cmdMaxBet")) << 1 << "145" << false;
        QTest::newRow("showdown: Speed clicked") << true << QStringList{"cmdSpeed"} << 1 << "145" << false;
    }

    void inputDuringTheRevealIsDropped()
    {
        QFETCH(bool, isShowdown);
        QFETCH(QStringList, input);
        Table table;
        table.openFast();
        SettledCount settled(table);
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.draw.deal("2s 4h 9d", "Ks Qh 2c");
        if (isShowdown)
            table.click("cmdDeal");
        table.click("cmdSpeed"); // the slowest: 400 ms a card
        // Enter presses Deal, or Play once a hand waits, as after a click on either.
        table.button(isShowdown ? "cmdPlay" : "cmdDeal")->setFocus();
        const QString speed = table.button("cmdSpeed")->text();
        InputPoster poster(table, input);
        if (isShowdown)
            QObject::connect(&table.window->news(), &TableNews::decisionMade, table.window.get(), [&] { poster.start(); });
        else
            QObject::connect(&table.window->news(), &TableNews::handStarting, table.window.get(), [&] { poster.start(); });
        QTest::keyClick(table.window.get(), Qt::Key_Return);
        const auto revealEnded = std::chrono::steady_clock::now();
        poster.join();
        QVERIFY(poster.isStarted);
        QVERIFY2(poster.postedAt < revealEnded, "the input came after the reveal");
        QTest::qWait(300); // whatever was kept would act now
        QTEST(settled.count, "settled");
        QTEST(table.text("lblCredits"), "credits");
        QTEST(table.isOpen("cmdPlay"), "isDecisionOpen");
        QCOMPARE(table.button("cmdSpeed")->text(), speed);
        // Input made after the reveal acts as ever.
        QTest::keyClick(table.window.get(), Qt::Key_Return);
        QCOMPARE(settled.count, 1);
        QCOMPARE(table.isOpen("cmdPlay"), isShowdown);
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
    // Posts mouse clicks and key presses into the table's event queue from a thread of its
    // own, a tenth of a second after start(), while the table's thread is in a pause.
    struct InputPoster
    {
        InputPoster(Table& table, const QStringList& input) : table(table), input(input) {}
        ~InputPoster() { join(); }
        void start()
        {
            if (isStarted)
                return;
            isStarted = true;
            // The events are made here, on the table's thread; the other thread only posts them.
            std::vector<std::pair<QObject*, QEvent*>> events;
            for (const QString& each : input) {
                if (each.startsWith(QLatin1String("cmd"))) {
                    QPushButton* button = table.button(each.toLatin1().constData());
                    const QPointF at = QRectF(button->rect()).center();
                    const QPointF global = button->mapToGlobal(at);
                    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                        events.emplace_back(button, new QMouseEvent(type, at, global, Qt::LeftButton,
                                                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                    Qt::NoModifier));
                    continue;
                }
                const bool isAlt = each.startsWith(QLatin1String("Alt+"));
                const int key = isAlt ? Qt::Key_A + (each.back().unicode() - 'A') : int(Qt::Key_Return);
                const QString text = isAlt ? each.back().toLower() : QStringLiteral("\r");
                const Qt::KeyboardModifiers modifiers = isAlt ? Qt::AltModifier : Qt::NoModifier;
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                    events.emplace_back(table.window.get(), new QKeyEvent(type, key, modifiers, text));
            }
            thread = std::thread([this, events] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                for (const auto& [receiver, event] : events)
                    QCoreApplication::postEvent(receiver, event);
                postedAt = std::chrono::steady_clock::now();
            });
        }
        void join()
        {
            if (thread.joinable())
                thread.join();
        }
        Table& table;
        QStringList input;
        bool isStarted = false;
        std::thread thread;
        std::chrono::steady_clock::time_point postedAt;
    };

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
