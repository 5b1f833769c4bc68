// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "support/modal.h"
#include "table_harness.h"

#include <QAccessible>
#include <QMessageBox>
#include <QLineEdit>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {
// Stops the whole run with qFatal when Qt offers no accessible interface, so every caller can use
// the result without a null check.
QAccessibleInterface* faceOf(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (face == nullptr)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return face;
}

// What a screen reader is told about a control.
QString spoken(const Table& table, const char* control, QAccessible::Text kind = QAccessible::Name)
{
    // Looks the control up by object name through the table harness and reads one kind of text
    // from its interface, the Name unless another kind is asked for.
    return faceOf(table.control(control))->text(kind);
}

// What a screen reader was told, in order: the control, the kind of change and the text the
// control carried when it was told (its name, description or value).
struct Told
{
    QString control;
    // The event type that carried the text, so that a name change and a description change with
    // the same words stay apart.
    QAccessible::Event change;
    // Read from the interface while the event is being handled, so a later change to the control
    // cannot rewrite what was heard.
    QString text;
};
// Shared by every test: the handler installed in initTestCase appends to it, init empties it
// before each test function and data row, and some tests empty it again mid-test to look only at
// what follows.
std::vector<Told> told;

// Runs for each accessibility update once installed; events with no QObject are dropped because
// the record is keyed by object name.
void recordTheTelling(QAccessibleEvent* event)
{
    if (event->object() == nullptr)
        return;
    QAccessibleInterface* face = event->accessibleInterface();
    QString text;
    // Only name, description and value changes are kept; each takes the text of its own kind, and
    // every other event type returns without recording.
    if (event->type() == QAccessible::NameChanged)
        text = face->text(QAccessible::Name);
    else if (event->type() == QAccessible::DescriptionChanged)
        text = face->text(QAccessible::Description);
    else if (event->type() == QAccessible::ValueChanged)
        text = face->text(QAccessible::Value);
    else
        return;
    // Entries keep the order in which the events arrived, though wasTold does not check it.
    told.push_back({event->object()->objectName(), event->type(), text});
}

// Whether the control was told the text by a change of that kind since the record was cleared.
bool wasTold(const QString& control, QAccessible::Event change, const QString& text)
{
    // Any matching entry anywhere in the record counts, so earlier or later changes to the same
    // control do not matter.
    for (const Told& telling : told) {
        if (telling.control == control && telling.change == change && telling.text == text)
            return true;
    }
    // The warning names the missing text, because the QVERIFY that fails on the false result shows
    // only the call.
    qWarning("%s was never told \"%s\"", qPrintable(control), qPrintable(text));
    return false;
}
} // namespace

class TestTableAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // The handler is installed before the platform is made active, so no change sent after
    // activation can miss the recorder.
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(builtAssetFolder()));
        // As when a screen reader is running: changes are sent, here to the recorder.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        // Some platform integrations return no accessibility object; this stops setup with a
        // message rather than calling setActive through null.
        QVERIFY2(platform != nullptr, "the platform offers no accessibility to record");
        QAccessible::installUpdateHandler(recordTheTelling);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    // Without this, a wasTold in one test could pass on a change made by an earlier test.
    void init() { told.clear(); }

    void cardsBannersAndTagsSayWhatTheyShow()
    {
        // The second stored value is the sound level; soundListSaysItsLevelAndWhatItIs shows "3"
        // read back as "3 - Some".
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.openFast();
        QCOMPARE(spoken(table, "playerHand0"), "Face-down card");

        // Player cards come first, then the dealer's; every card stays face-down until a deal
        // shows it.
        table.draw.deal("As 10h Kd", "Jc 7d 4s");
        table.click("cmdDeal");
        QCOMPARE(spoken(table, "playerHand0"), "Ace of spades");
        QCOMPARE(spoken(table, "playerHand1"), "Ten of hearts");
        QCOMPARE(spoken(table, "playerHand2"), "King of diamonds");
        // After the deal the player's cards are named, but the dealer's stay hidden until Play.
        QCOMPARE(spoken(table, "dealerHand0"), "Face-down card");

        table.click("cmdPlay");
        QCOMPARE(spoken(table, "dealerHand0"), "Jack of clubs");
        QCOMPARE(spoken(table, "playerResults"), "Player: Ace High");
        // Jc 7d 4s is only Jack High, below the Queen High the dealer needs, so the dealer does
        // not qualify.
        QCOMPARE(spoken(table, "dealerResults"), "Dealer: Did Not Qualify");
        QCOMPARE(spoken(table, "picAnteDNQ"), "Ante: Dealer Did Not Qualify");

        // Only one deal was queued; this checks just that the new deal hides the dealer's cards
        // again.
        table.click("cmdDeal");
        QCOMPARE(spoken(table, "dealerHand2"), "Face-down card");
    }

    void controlsWithoutWordsHaveNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("cmdAnteUp") << "cmdAnteUp" << "Raise Ante";
        QTest::newRow("cmdAnteDown") << "cmdAnteDown" << "Lower Ante";
        QTest::newRow("cmdPairPlusUp") << "cmdPairPlusUp" << "Raise Pair Plus";
        QTest::newRow("cmdPairPlusDown") << "cmdPairPlusDown" << "Lower Pair Plus";
        QTest::newRow("picPairPlusWin") << "picPairPlusWin" << "Pair Plus: WIN!";
        QTest::newRow("picAnteBonus") << "picAnteBonus" << "Ante: BONUS!";
        QTest::newRow("cmdDeal") << "cmdDeal" << "Deal";
        QTest::newRow("cmdSpeed") << "cmdSpeed" << "Speed: pause 200 ms between cards";
        QTest::newRow("cboPlaySounds") << "cboPlaySounds" << "Play sounds";
        // Read-outs as the table opens: the stored balance, the first stakes, no hand yet.
        QTest::newRow("lblCredits") << "lblCredits" << "Balance: 100";
        QTest::newRow("lblAnteBet") << "lblAnteBet" << "Ante stake: 5";
        QTest::newRow("lblPairPlusBet") << "lblPairPlusBet" << "Pair Plus stake: 5";
        QTest::newRow("lblBet") << "lblBet" << "Bet: 0";
        QTest::newRow("lblLastWin") << "lblLastWin" << "Last win: none";
        QTest::newRow("lblPairPlusWin") << "lblPairPlusWin" << "Pair Plus win: none";
        QTest::newRow("lblPlayWin") << "lblPlayWin" << "Play win: none";
    }

    void controlsWithoutWordsHaveNames()
    {
        QFETCH(QString, control);
        Table table(QStringLiteral("100"), QStringLiteral("1"));
        table.open();
        // QTEST compares the spoken name with this row's "name" column.
        QTEST(spoken(table, control.toLatin1().constData()), "name");
    }

    // The read-outs are named anew whenever their numbers change, and the reader is told.
    void readOutsFollowTheirNumbers()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.openFast();
        table.click("cmdAnteUp");
        // Raise Ante moves the stake from 5 to 10, and the name change reaches the recorder.
        QCOMPARE(spoken(table, "lblAnteBet"), "Ante stake: 10");
        QVERIFY(wasTold("lblAnteBet", QAccessible::NameChanged, "Ante stake: 10"));

        table.draw.deal("Kc 5s 2c", "Qh Qs 4d");
        table.click("cmdDeal");
        // The Bet is the Ante of 10 plus the Pair Plus of 5.
        QCOMPARE(spoken(table, "lblBet"), "Bet: 15");
        QCOMPARE(spoken(table, "lblAnteWin"), "Ante win: 0");
        table.click("cmdPlay");
        // The Play stake matches the Ante: 10.
        QCOMPARE(spoken(table, "lblPlayBet"), "Play stake: 10");
        QCOMPARE(spoken(table, "lblLastWin"), "Last win: 0");
        // A Queen pair beats King High, and King High pays nothing on the Pair Plus: 1000 - 10
        // Ante - 10 Play - 5 Pair Plus = 975.
        QCOMPARE(spoken(table, "lblCredits"), "Balance: 975");
        QVERIFY(wasTold("lblCredits", QAccessible::NameChanged, "Balance: 975"));
    }

    // After a deal, Play (which takes the focus) tells the cards; after the showdown or a fold,
    // Deal tells the result. Stakes of 5 and 5 from a balance of 1000.
    void theFocusedButtonTellsTheHand_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("dealer");
        QTest::addColumn<bool>("isFolded");
        QTest::addColumn<QString>("dealNews");
        QTest::addColumn<QString>("resultNews");
        // Ante 5, Pair Plus 5 and Play 5 all lost to the dealer's pair: 1000 - 15 = 985.
        QTest::newRow("lost") << "Kc 5s 2c" << "Qh Qs 4d" << false
                              << "Your cards: King of clubs, Five of spades, Two of clubs: King High"
                              << "Dealer: Pair. Player: King High. You lost 15. Balance 985.";
        // Pair Plus returns 10 and the Ante and Play 10 each: 30 for 15 staked.
        QTest::newRow("won") << "9h 9d 3s" << "Kd 8c 2h" << false
                             << "Your cards: Nine of hearts, Nine of diamonds, Three of spades: Pair"
                             << "Dealer: King High. Player: Pair. You won 15. Balance 1015.";
        // The Ante is paid even money and the Play stake comes back: 15 for 15.
        QTest::newRow("dealer did not qualify")
            << "As 10h Kd" << "Jc 7d 4s" << false
            << "Your cards: Ace of spades, Ten of hearts, King of diamonds: Ace High"
            << "Dealer: Did Not Qualify. Player: Ace High. Your stakes came back. Balance 1000.";
        // A fold loses the Ante of 5 and the Pair Plus of 5, which King High does not win; no Play
        // stake is placed: 1000 - 10 = 990.
        QTest::newRow("folded") << "Kc 5s 2c" << "Qh Qs 4d" << true
                                << "Your cards: King of clubs, Five of spades, Two of clubs: King High"
                                << "You folded and lost 10. Dealer's cards: Queen of hearts, "
                                   "Queen of spades, Four of diamonds. Balance 990.";
    }

    void theFocusedButtonTellsTheHand()
    {
        QFETCH(QString, player);
        QFETCH(QString, dealer);
        QFETCH(bool, isFolded);
        QFETCH(QString, dealNews);
        QFETCH(QString, resultNews);
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.openFast();
        table.draw.deal(player.toStdString(), dealer.toStdString());

        // Enter on the window starts the deal; the check that follows shows the focus moving to
        // Play.
        QTest::keyClick(table.window.get(), Qt::Key_Return);
        QCOMPARE(table.window->focusWidget(), table.button("cmdPlay"));
        QCOMPARE(spoken(table, "cmdPlay", QAccessible::Description), dealNews);
        QVERIFY(wasTold("cmdPlay", QAccessible::DescriptionChanged, dealNews));

        // Alt+F folds and Alt+P plays, sent to the focused Play button; QTRY_COMPARE then runs the
        // event loop until the focus reaches Deal.
        QTest::keyClick(table.window->focusWidget(), isFolded ? Qt::Key_F : Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(table.window->focusWidget(), table.button("cmdDeal"));
        QCOMPARE(spoken(table, "cmdDeal", QAccessible::Description), resultNews);
        QVERIFY(wasTold("cmdDeal", QAccessible::DescriptionChanged, resultNews));
        // Once the hand is over, Play carries no news.
        QCOMPARE(spoken(table, "cmdPlay", QAccessible::Description), QString());

        // The next deal clears the result; the reader hears of the clearing too.
        told.clear();
        // Space on the focused Deal button deals again, and the clearing must itself be sent as a
        // description change to an empty text.
        QTest::keyClick(table.window->focusWidget(), Qt::Key_Space);
        QCOMPARE(spoken(table, "cmdDeal", QAccessible::Description), QString());
        QVERIFY(wasTold("cmdDeal", QAccessible::DescriptionChanged, QString()));
    }

    void speedButtonIsNamedByThePauseItSets_data()
    {
        QTest::addColumn<QString>("storedBalance");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("name");
        // The presses cycle through three pauses, 200 ms, none and 400 ms, so a third press comes
        // back to 200 ms.
        QTest::newRow("as opened") << "1000" << 0 << "Speed: pause 200 ms between cards";
        QTest::newRow("once") << "1000" << 1 << "Speed: no pause between cards";
        QTest::newRow("twice") << "1000" << 2 << "Speed: pause 400 ms between cards";
        QTest::newRow("round again") << "1000" << 3 << "Speed: pause 200 ms between cards";
        // The start-up stops before it sets the pause: the button still shows "Speed >>>".
        QTest::newRow("failed start-up") << "not a number" << 0 << "Speed: no pause between cards";
    }

    void speedButtonIsNamedByThePauseItSets()
    {
        QFETCH(QString, storedBalance);
        QFETCH(int, presses);
        QFETCH(QString, name);
        Table table(storedBalance, QStringLiteral("1"));
        QObject watch; // the failed start-up's message, closed
        bool isAnswered = false;
        // Any QMessageBox that opens is closed with OK, and isAnswered records that the handler
        // ran.
        whenModalOpens([](QWidget* box) {
            if (auto* message = qobject_cast<QMessageBox*>(box))
                message->button(QMessageBox::Ok)->click();
        }, &isAnswered, 5000, &watch);
        table.open();
        // Only the unreadable balance raises a message; waiting here means the box is closed
        // before the presses begin.
        if (storedBalance != QLatin1String("1000"))
            QTRY_VERIFY(isAnswered);
        // Clearing after the start-up leaves only name changes caused by the presses.
        told.clear();
        for (int i = 0; i < presses; ++i)
            table.click("cmdSpeed");
        QCOMPARE(spoken(table, "cmdSpeed"), name);
        // With no press, no change is expected, so only the current name is checked.
        if (presses > 0)
            QVERIFY(wasTold("cmdSpeed", QAccessible::NameChanged, name));
    }

    void soundListSaysItsLevelAndWhatItIs()
    {
        Table table(QStringLiteral("100"), QStringLiteral("3"));
        table.open();
        QComboBox* list = table.control<QComboBox>("cboPlaySounds");
        QCOMPARE(spoken(table, "cboPlaySounds"), "Play sounds");
        // The stored level "3" is read out as the list's value, apart from its name.
        QCOMPARE(spoken(table, "cboPlaySounds", QAccessible::Value), "3 - Some");
        // The editable list's own line edit must also carry a name, since a reader can land on it.
        QVERIFY(!faceOf(list->lineEdit())->text(QAccessible::Name).isEmpty());

        list->setFocus();
        // Down moves to the next level, and the new value is sent as a value change.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(spoken(table, "cboPlaySounds", QAccessible::Value), "4 - More");
        QVERIFY(wasTold("cboPlaySounds", QAccessible::ValueChanged, "4 - More"));
    }

    // The felt's pay table, as the rules pay it and in the order it is painted.
    void feltReadsThePayTables()
    {
        Table table;
        table.open();
        QAccessibleInterface* felt = faceOf(table.control("tableBackground"));
        QVERIFY(felt->text(QAccessible::Name).contains(QLatin1String("Pay Table")));
        // The description lists the Pair Plus pays from Straight Flush down to Pair, then the Ante
        // Bet Bonus pays and the rule for when they are paid.
        QCOMPARE(felt->text(QAccessible::Description),
                 "Pay Table: Straight Flush 40 to 1, Three of a Kind 30 to 1, Straight 6 to 1, "
                 "Flush 3 to 1, Pair 1 to 1. Ante Bet Bonus: Straight Flush 5 to 1, "
                 "Three of a Kind 4 to 1, Straight 1 to 1. Paid when player has a winning hand "
                 "and the Dealer Qualifies with a hand of Queen High or better.");
    }

    void windowIsAFrameNamedByItsCaption()
    {
        Table table;
        table.open();
        QAccessibleInterface* window = faceOf(table.window.get());
        // The window reports the Window role and its caption as its name, and has children a
        // reader can walk into.
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), "Trivela Three Card Poker 2");
        QVERIFY(window->childCount() > 0);
        QCOMPARE(spoken(table, "cmdTest3", QAccessible::Description), "Runs the hand evaluation self-test");
    }

    // With the keyboard alone: the focus follows the hand, so Space and Enter carry on.
    void focusFollowsTheHand()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.openFast();
        table.draw.deal("As 10h Kd", "Jc 7d 4s");
        QTest::keyClick(table.window.get(), Qt::Key_Return);
        QCOMPARE(table.window->focusWidget(), table.button("cmdPlay"));
        QTest::keyClick(table.window->focusWidget(), Qt::Key_Space);
        // The Ante of 5 comes back with 5 more in winnings, and the Play stake of 5 comes back:
        // 15, while the Pair Plus of 5 is lost.
        QCOMPARE(table.text("lblLastWin"), "15"); // played: the dealer did not qualify
        QCOMPARE(table.window->focusWidget(), table.button("cmdDeal"));

        // Space on Deal starts a second hand, whose cards were not queued; only the focus move and
        // the fold are checked.
        QTest::keyClick(table.window->focusWidget(), Qt::Key_Space);
        QCOMPARE(table.window->focusWidget(), table.button("cmdPlay"));
        // Alt+F goes to the window rather than the focused button; it still folds, and the last
        // win reads 0.
        QTest::keyClick(table.window.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(table.window->focusWidget(), table.button("cmdDeal"));
        QCOMPARE(table.text("lblLastWin"), "0");
    }
};

// QTEST_MAIN builds the application object and runs the private slots in order, with init before
// each.
QTEST_MAIN(TestTableAccessibility)
#include "test_table_accessibility.moc"
