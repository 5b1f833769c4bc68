// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/table_harness.h"

#include "game/table_news.h"
#include "session/session_dialog.h"
#include "session/session_watch.h"
#include "support/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QSpinBox>

namespace {
constexpr qint64 minute = 1000; // a short minute, as for a quick try

QString sessionKey(const QString& key)
{
    return MemorySettingsStore::path(storedKeys::gameApplication, storedKeys::sessionSection, key);
}

// A table from 100 credits at stakes of 5 and 5, the session beside it wired as the game wires
// it, on a clock the test moves. Each scripted hand is a Straight against a pair of Nines:
// played, it returns 60 (net +45); folded, nothing (net -10).
struct SessionTable
{
    explicit SessionTable(const QMap<QString, QString>& stored = {})
    {
        for (auto each = stored.begin(); each != stored.end(); ++each)
            table.store.values.insert(sessionKey(each.key()), each.value());
        table.openFast();
        watch = new SessionWatch(*table.window, table.window->news(), table.store,
                                 {[this] { return nowMs; }, minute, [this] { table.window->cashOut(); }});
        table.window->checkHandsWith(watch->handCheck());
        QObject::connect(&table.window->news(), &TableNews::handSettled, table.window.get(),
                         [this](const SettledHand&) { ++settled; });
        QObject::connect(watch, &SessionWatch::realityCheckShown, watch, [this](QMessageBox* box) { shown << box; });
    }

    void playHand(bool isPlayed)
    {
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.click("cmdDeal");
        table.click(isPlayed ? "cmdPlay" : "cmdFold");
    }

    Table table;
    SessionWatch* watch = nullptr;
    qint64 nowMs = 0;
    int settled = 0;
    QList<QPointer<QMessageBox>> shown;
};

QAbstractButton* buttonNamed(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons()) {
        if (button->text().remove(QLatin1Char('&')) == text)
            return button;
    }
    qFatal("no button %s", qPrintable(text));
}
} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    // The reality check falls due in the middle of a hand and waits for its end; it tells the
    // time, the hands and the net result, and Go on leaves the table as it was. The next check
    // comes a whole interval after the start of the last, never sooner.
    void realityCheckWaitsForTheEndOfTheHand()
    {
        SessionTable session({{storedKeys::realityCheckMinutes, "30"}});
        session.table.draw.deal("5s 6h 7d", "9s 9h 2c");
        session.table.click("cmdDeal");
        session.nowMs = 31 * minute;
        session.watch->checkReality();
        QTest::qWait(3 * minute / 4); // the timer's turn too
        QVERIFY(session.shown.isEmpty());
        QVERIFY(session.table.isOpen("cmdPlay"));

        session.table.click("cmdPlay");
        QTRY_COMPARE(session.shown.size(), 1);
        QMessageBox& box = *session.shown.first();
        QCOMPARE(box.text(), QStringLiteral("Reality check. This session: 31 min played, 1 hand, net result +45 credits."));
        QCOMPARE(session.table.text("lblCredits"), QStringLiteral("145"));
        QVERIFY(box.isModal() || box.windowModality() != Qt::NonModal);
        buttonNamed(box, QStringLiteral("Go on"))->click();
        QTRY_VERIFY(session.shown.first().isNull());
        QCOMPARE(session.table.text("lblCredits"), QStringLiteral("145"));
        QVERIFY(session.table.isOpen("cmdDeal"));
        QCOMPARE(session.settled, 1);

        session.nowMs = 59 * minute;
        session.watch->checkReality();
        QCOMPARE(session.shown.size(), 1);
        session.nowMs = 60 * minute;
        QTRY_COMPARE(session.shown.size(), 2); // between hands, the timer shows it
        QVERIFY(session.shown.last()->text().contains(QLatin1String("1 h 00 min played")));
        session.shown.last()->close();
    }

    // A reality check that falls due while a dialog is open (here the loss limit's question,
    // asked before a hand) waits for it to close, and the hand dealt meanwhile to end.
    void realityCheckWaitsForAnOpenDialog()
    {
        SessionTable session({{storedKeys::realityCheckMinutes, "30"}, {storedKeys::lossLimit, "10"}});
        session.playHand(false); // -10: the limit
        bool isAsked = false;
        int shownWhileAsked = -1;
        whenModalOpens(
            [&](QWidget* modal) {
                session.nowMs = 31 * minute;
                QTest::qWait(minute / 2); // the timer's turn, twice
                shownWhileAsked = int(session.shown.size());
                buttonNamed(*qobject_cast<QMessageBox*>(modal), QStringLiteral("Deal anyway"))->click();
            },
            &isAsked, 5000, session.table.window.get());
        session.table.draw.deal("5s 6h 7d", "9s 9h 2c");
        session.table.click("cmdDeal");
        QVERIFY(isAsked);
        QCOMPARE(shownWhileAsked, 0);
        QVERIFY(session.table.isOpen("cmdPlay"));
        QTest::qWait(minute / 2);
        QVERIFY(session.shown.isEmpty());
        session.table.click("cmdPlay");
        QTRY_COMPARE(session.shown.size(), 1);
        QVERIFY(session.shown.first()->text().contains(QLatin1String("2 hands, net result +35 credits")));
        session.shown.first()->close();
    }

    // Cash Out from the reality check is the table's own: the balance stored, the table closed.
    void realityCheckCashesOut()
    {
        SessionTable session({{storedKeys::realityCheckMinutes, "60"}});
        session.playHand(false);
        session.nowMs = 61 * minute;
        QTRY_COMPARE(session.shown.size(), 1);
        QVERIFY(session.shown.first()->text().contains(QLatin1String("net result -10 credits")));
        buttonNamed(*session.shown.first(), QStringLiteral("Cash Out"))->click();
        QTRY_VERIFY(!session.table.window->isVisible());
        QCOMPARE(session.table.store.values.value(
                     MemorySettingsStore::path(storedKeys::gameApplication, storedKeys::gameSection, storedKeys::balance)),
                 QStringLiteral("90"));
    }

    // Once this run has lost as much as the limit, Deal and Max Bet ask before the next hand,
    // however they are pressed; Not now (the default, and Escape) leaves everything as it was,
    // Deal anyway deals as ever. Before the limit, nothing is asked.
    void lossLimitAsksBeforeTheNextHand_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("isDealt");
        QTest::addColumn<QString>("credits");
        QTest::newRow("Deal clicked, Not now") << "cmdDeal" << "Not now" << false << "80";
        QTest::newRow("Deal clicked, Deal anyway") << "cmdDeal" << "Deal anyway" << true << "70";
        QTest::newRow("Enter, Escape") << "Enter" << "Escape" << false << "80";
        QTest::newRow("Enter, Enter on the default") << "Enter" << "Enter" << false << "80";
        QTest::newRow("Alt+D, Deal anyway") << "Alt+D" << "Deal anyway" << true << "70";
        QTest::newRow("Max Bet clicked, Not now") << "cmdMaxBet" << "Not now" << false << "80";
        QTest::newRow("Alt+M, Deal anyway") << "Alt+M" << "Deal anyway" << true << "-120";
    }

    void lossLimitAsksBeforeTheNextHand()
    {
        QFETCH(QString, press);
        QFETCH(QString, answer);
        SessionTable session({{storedKeys::lossLimit, "20"}});
        bool isAsked = false;
        whenModalOpens([](QWidget*) {}, &isAsked, 200, session.table.window.get());
        session.playHand(false); // -10
        session.playHand(false); // -20: the limit
        QVERIFY(!isAsked);
        QCOMPARE(session.table.text("lblCredits"), QStringLiteral("80"));

        QString question;
        whenModalOpens(
            [&question, answer](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                question = box->text();
                if (answer == QLatin1String("Escape"))
                    QTest::keyClick(box, Qt::Key_Escape);
                else if (answer == QLatin1String("Enter"))
                    QTest::keyClick(box, Qt::Key_Return);
                else
                    buttonNamed(*box, answer)->click();
            },
            &isAsked, 5000, session.table.window.get());
        session.table.draw.deal("5s 6h 7d", "9s 9h 2c");
        if (press.startsWith(QLatin1String("cmd")))
            session.table.click(press.toLatin1().constData());
        else if (press == QLatin1String("Enter"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::keySequence(session.table.window.get(), QKeySequence(press));
        QTest::qWait(300); // an access key's click lands late
        QVERIFY(isAsked);
        QCOMPARE(question, QStringLiteral("This session has lost 20 credits, which reaches your loss limit of 20 "
                                          "credits.\n\nDeal another hand?"));
        QTEST(session.table.isOpen("cmdPlay"), "isDealt");
        QTEST(session.table.text("lblCredits"), "credits");
        QCOMPARE(session.settled, 2);
    }

    // The settings as the file keeps them: each absent or damaged value is off.
    void settingsAreReadAsStored_data()
    {
        QTest::addColumn<QStringList>("stored"); // reality check, loss limit, title; null: absent
        QTest::addColumn<int>("minutes");
        QTest::addColumn<qint64>("lossLimit");
        QTest::addColumn<bool>("isShownInTitle");
        QTest::newRow("nothing") << QStringList{QString(), QString(), QString()} << 0 << qint64(0) << false;
        QTest::newRow("all set") << QStringList{"120", "300", "1"} << 120 << qint64(300) << true;
        QTest::newRow("an interval not offered") << QStringList{"45", "300", "0"} << 0 << qint64(300) << false;
        QTest::newRow("letters") << QStringList{"often", "lots", "yes"} << 0 << qint64(0) << false;
        QTest::newRow("a negative limit") << QStringList{"30", "-50", "1"} << 30 << qint64(0) << true;
        QTest::newRow("a limit too large") << QStringList{"60", "99999999999", "1"} << 60 << qint64(0) << true;
        QTest::newRow("any amount") << QStringList{"60", "1234567", "1"} << 60 << qint64(1234567) << true;
    }

    void settingsAreReadAsStored()
    {
        QFETCH(QStringList, stored);
        MemorySettingsStore store;
        const QStringList keys{storedKeys::realityCheckMinutes, storedKeys::lossLimit, storedKeys::sessionInTitle};
        for (int i = 0; i < 3; ++i) {
            if (!stored[i].isNull())
                store.values.insert(sessionKey(keys[i]), stored[i]);
        }
        const SessionSettings read = readSessionSettings(store);
        QTEST(read.realityCheckMinutes, "minutes");
        QTEST(qint64(read.lossLimit), "lossLimit");
        QTEST(read.isShownInTitle, "isShownInTitle");
        // What is written reads back the same.
        MemorySettingsStore copy;
        QVERIFY(writeSessionSettings(copy, read).isEmpty());
        QCOMPARE(readSessionSettings(copy), read);
    }

    // Ctrl+E opens the dialog with the figures first, where a screen reader starts; every
    // entry is set by keys alone, and OK stores them in the group of their own and applies them.
    // Until then the title is the table's own, however many hands are played.
    void dialogSetsEverythingByKeyboard()
    {
        SessionTable session;
        const QString caption = session.table.window->windowTitle();
        session.playHand(true);
        session.nowMs = 5 * minute;
        QTest::qWait(minute / 2);
        QCOMPARE(session.table.window->windowTitle(), caption);
        QVERIFY(!session.table.store.values.contains(sessionKey(storedKeys::lossLimit)));

        bool isOpened = false;
        QString figures;
        QString focusedName;
        whenModalOpens(
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<SessionDialog*>(modal);
                QVERIFY(dialog != nullptr);
                // Under load the dialog may show before it has the keyboard.
                dialog->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                QWidget* focused = QApplication::focusWidget();
                focusedName = focused ? focused->objectName() : QString();
                figures = focused ? focused->accessibleDescription() : QString();
                QTest::keyClick(focused, Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // Every 30 minutes
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // Every 60 minutes
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("250"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            },
            &isOpened, 5000, session.table.window.get());
        QTest::keyClick(session.table.window.get(), Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(isOpened);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(focusedName, QStringLiteral("sessionFigures"));
        QCOMPARE(figures, QStringLiteral("This session: 5 min played, 1 hand, net result +45 credits."));
        QCOMPARE(session.table.store.values.value(sessionKey(storedKeys::realityCheckMinutes)), QStringLiteral("60"));
        QCOMPARE(session.table.store.values.value(sessionKey(storedKeys::lossLimit)), QStringLiteral("250"));
        QCOMPARE(session.table.store.values.value(sessionKey(storedKeys::sessionInTitle)), QStringLiteral("1"));
        QCOMPARE(session.watch->settings().lossLimit, 250);
        QCOMPARE(session.table.window->windowTitle(),
                 caption + QStringLiteral(" \u2014 5 min played \u00b7 1 hand \u00b7 net +45"));
        // A check switched on counts from now: none is due at once, the first an hour on.
        session.nowMs = 64 * minute;
        session.watch->checkReality();
        QVERIFY(session.shown.isEmpty());
        session.nowMs = 65 * minute;
        QTRY_COMPARE(session.shown.size(), 1);
        session.shown.first()->close();
    }
};

QTEST_MAIN(TestSession)
#include "test_session.moc"
