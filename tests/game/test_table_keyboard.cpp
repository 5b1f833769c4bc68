// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "support/modal.h"
#include "table_harness.h"

#include <QKeySequence>
#include <QLineEdit>

// The controls that take the focus, in order.
class FocusRecorder : public QObject
{
public:
    // Installs the filter on every child the window has now; widgets created afterwards are not
    // watched.
    explicit FocusRecorder(QWidget& window)
    {
        for (QWidget* control : window.findChildren<QWidget*>())
            control->installEventFilter(this);
    }
    // Gives the names joined by single spaces in the order they took the focus, e.g. "cmdMaxBet
    // cmdPlay".
    QString taken() const { return names.join(QLatin1Char(' ')); }

protected:
    // Notes FocusIn only for named objects and returns false, so every event still reaches its
    // control.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && !watched->objectName().isEmpty())
            names << watched->objectName();
        return false;
    }

private:
    // One entry per FocusIn; a control that takes the focus twice appears twice.
    QStringList names;
};

class TestTableKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    // Enter presses the push button that has the focus; from the sound list it means Deal.
    void enterBetweenHands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QByteArray>("focus");
        QTest::addColumn<QString>("credits");
        QTest::addColumn<QString>("ante");
        QTest::addColumn<QString>("pairPlus");
        QTest::addColumn<bool>("isDealt");
        // The key and its modifiers are stored as ints and cast back to Qt::Key and
        // Qt::KeyboardModifiers when the test runs.
        const int returnKey = Qt::Key_Return;
        const int enterKey = Qt::Key_Enter;
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        // Starting from 100, a deal takes the ante of 5 and the Pair Plus of 5, leaving 90. The
        // stepper rows deal nothing: Ante + + raises the ante to 10, and Pair Plus -- -- lowers
        // that bet to 0.
        QTest::newRow("Return on Deal") << returnKey << none << QByteArray("cmdDeal") << "90"
                                        << "5" << "5" << true;
        QTest::newRow("keypad Enter on Deal") << enterKey << keypad << QByteArray("cmdDeal")
                                              << "90" << "5" << "5" << true;
        QTest::newRow("Return in the sound list") << returnKey << none
                                                  << QByteArray("cboPlaySounds") << "90" << "5"
                                                  << "5" << true;
        QTest::newRow("Return on Ante + +") << returnKey << none << QByteArray("cmdAnteUp") << "100"
                                            << "10" << "5" << false;
        QTest::newRow("keypad Enter on Pair Plus -- --") << enterKey << keypad
                                                         << QByteArray("cmdPairPlusDown") << "100"
                                                         << "5" << "0" << false;
        QTest::newRow("Return on Speed") << returnKey << none << QByteArray("cmdSpeed") << "100"
                                         << "5" << "5" << false;
    }

    void enterBetweenHands()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QByteArray, focus);
        QFETCH(bool, isDealt);
        Table table;
        table.openFast();
        // The focus is set by hand because Enter acts on whichever push button holds it.
        QWidget* focused = table.control(focus.constData());
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTEST(table.text("lblCredits"), "credits");
        QTEST(table.text("lblAnteBet"), "ante");
        QTEST(table.text("lblPairPlusBet"), "pairPlus");
        QCOMPARE(table.isOpen("cmdPlay"), isDealt);
    }

    // While a hand waits, Enter plays or folds where the focus is, and the sound list's Enter
    // (Deal, closed now) does nothing.
    void enterDuringAHand_data()
    {
        QTest::addColumn<QByteArray>("focus");
        QTest::addColumn<QString>("credits");
        QTest::addColumn<QString>("playBet");
        QTest::addColumn<bool>("isWaiting");
        // With the scripted straight against a pair of nines, Play leaves 145 with a play bet of
        // 5, and Fold leaves 90. Enter in the sound list leaves the hand waiting.
        QTest::newRow("on Play") << QByteArray("cmdPlay") << "145" << "5" << false;
        QTest::newRow("on Fold") << QByteArray("cmdFold") << "90" << "0" << false;
        QTest::newRow("in the sound list") << QByteArray("cboPlaySounds") << "90" << "0" << true;
    }

    void enterDuringAHand()
    {
        QFETCH(QByteArray, focus);
        QFETCH(bool, isWaiting);
        Table table;
        table.openFast();
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.click("cmdDeal");
        QWidget* focused = table.control(focus.constData());
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Return);
        QTEST(table.text("lblCredits"), "credits");
        QTEST(table.text("lblPlayBet"), "playBet");
        QCOMPARE(table.isOpen("cmdPlay"), isWaiting);
    }

    // A hand played with the keyboard alone: Enter deals, the access keys play and fold.
    // An access key presses its button as a short animated click.
    void accessKeys()
    {
        Table table;
        table.openFast();
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        QWidget* window = table.window.get();
        // Return goes to the window with Deal holding the focus after opening, so it deals. Each
        // Alt press after it is polled, because its click lands late.
        QTest::keyClick(window, Qt::Key_Return);
        QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(table.text("lblCredits"), QStringLiteral("145"));
        QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(table.isOpen("cmdFold"));
        QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(table.text("lblLastWin"), QStringLiteral("0"));
        QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
        // Max Bet shows a bet of 200 on lblBet.
        QTRY_COMPARE(table.text("lblBet"), QStringLiteral("200"));
        // Space presses the button that has the focus.
        table.button("cmdPlay")->setFocus();
        QTest::keyClick(table.button("cmdPlay"), Qt::Key_Space);
        // Space presses and releases within keyClick, so Play is closed without polling.
        QVERIFY(!table.isOpen("cmdPlay"));
    }

    // Each step of a hand moves the focus once, straight to where the keyboard goes on: never
    // along the tab order through the controls that close, nor through the sound list.
    void focusTakesOneStep_data()
    {
        QTest::addColumn<bool>("isHandWaiting");
        QTest::addColumn<int>("ante");
        QTest::addColumn<QByteArray>("focus");   // before the step; empty: where the hand left it
        QTest::addColumn<QByteArray>("clicked"); // by the mouse; empty: by keys
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("taken");
        // An empty name means no focus is set before the step, or no mouse click is made.
        const QByteArray none;
        const QKeySequence noKeys;
        const QKeySequence enter(Qt::Key_Return);
        QTest::newRow("Deal clicked") << false << 5 << none << QByteArray("cmdDeal") << noKeys
                                      << "cmdPlay";
        // A mouse click first focuses the clicked button itself, so Max Bet and Fold show two
        // steps; keys and Deal show one.
        QTest::newRow("Max Bet clicked") << false << 5 << none << QByteArray("cmdMaxBet")
                                         << noKeys << "cmdMaxBet cmdPlay";
        QTest::newRow("Enter on Deal") << false << 5 << none << none << enter << "cmdPlay";
        QTest::newRow("Enter in the sound list") << false << 5 << QByteArray("cboPlaySounds")
                                                 << none << enter << "cmdDeal cmdPlay";
        QTest::newRow("Alt+D from Speed") << false << 5 << QByteArray("cmdSpeed") << none
                                          << QKeySequence(Qt::ALT | Qt::Key_D)
                                          << "cmdDeal cmdPlay";
        QTest::newRow("Alt+M") << false << 5 << none << none << QKeySequence(Qt::ALT | Qt::Key_M)
                               << "cmdMaxBet cmdPlay";
        QTest::newRow("Play clicked") << true << 5 << none << QByteArray("cmdPlay") << noKeys
                                      << "cmdDeal";
        QTest::newRow("Fold clicked") << true << 5 << none << QByteArray("cmdFold") << noKeys
                                      << "cmdFold cmdDeal";
        QTest::newRow("Enter on Play") << true << 5 << none << none << enter << "cmdDeal";
        QTest::newRow("Alt+F") << true << 5 << none << none << QKeySequence(Qt::ALT | Qt::Key_F)
                               << "cmdFold cmdDeal";
        // A button that closes itself without a target passes the focus on as before.
        QTest::newRow("Ante + + to 100") << false << 95 << none << QByteArray("cmdAnteUp")
                                         << noKeys << "cmdAnteUp cmdAnteDown";
    }

    void focusTakesOneStep()
    {
        QFETCH(bool, isHandWaiting);
        QFETCH(int, ante);
        QFETCH(QByteArray, focus);
        QFETCH(QByteArray, clicked);
        QFETCH(QKeySequence, keys);
        // Starts with a balance of 1000, enough for Max Bet and an ante of 100.
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.openFast();
        table.setAnte(ante);
        // Deal holds the focus before the step, so rows with no focus given start from there.
        table.button("cmdDeal")->setFocus();
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        if (isHandWaiting) {
            table.click("cmdDeal");
            // Precondition for the waiting-hand rows: dealing leaves the focus on Play.
            QCOMPARE(table.window->focusWidget(), table.button("cmdPlay"));
        }
        if (!focus.isEmpty())
            table.control(focus.constData())->setFocus();

        // The recorder is made only after setup, so it records just the focus changes caused by
        // the step.
        FocusRecorder recorder(*table.window);
        if (clicked.isEmpty())
            QTest::keySequence(table.window.get(), keys);
        else
            table.click(clicked.constData());
        QFETCH(QString, taken);
        // Polled, since an access key's click, and the focus move after it, land later.
        QTRY_COMPARE(recorder.taken(), taken);
    }

    void soundListValidation_data()
    {
        QTest::addColumn<int>("selected"); // -1: type the text instead
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        // A chosen index is the level, shown as "N - Name". Typed text counts only if it matches
        // an item exactly, case included. Otherwise the level reads -1, no item is selected and
        // the typed text stays.
        QTest::newRow("pick 3") << 3 << QString() << 3 << "3 - Some";
        QTest::newRow("pick mute") << 0 << QString() << 0 << "0 - Mute";
        QTest::newRow("type a level") << -1 << "4 - More" << 4 << "4 - More";
        QTest::newRow("type nonsense") << -1 << "loud" << -1 << "loud";
        QTest::newRow("type another case") << -1 << "4 - more" << -1 << "4 - more";
    }

    // The new level counts once the focus leaves the list for another control.
    void soundListValidation()
    {
        QFETCH(int, selected);
        QFETCH(QString, typed);
        QFETCH(int, level);
        Table table(QStringLiteral("100"), QStringLiteral("1"));
        MainWindow& window = table.openFast();
        auto* list = table.control<QComboBox>("cboPlaySounds");
        list->setFocus();
        QVERIFY(list->hasFocus());
        if (selected >= 0) {
            list->setCurrentIndex(selected);
        } else {
            list->lineEdit()->selectAll();
            QTest::keyClicks(list->lineEdit(), typed);
        }
        // The level is still 1 while the focus remains in the list.
        QCOMPARE(int(window.currentSoundLevel()), 1);

        // Clicking Speed takes the focus out of the list, which is when the new level is checked.
        table.click("cmdSpeed");
        QCOMPARE(int(window.currentSoundLevel()), level);
        // The last play status is on only for a level above 0, so Mute and rejected text leave
        // sound off.
        QCOMPARE(table.sounds->playStatus.last(), level > 0);
        QCOMPARE(list->currentIndex(), level);
        QTEST(list->currentText(), "text");
    }

    void tabOutOfTheListValidates()
    {
        Table table(QStringLiteral("100"), QStringLiteral("1"));
        MainWindow& window = table.openFast();
        auto* list = table.control<QComboBox>("cboPlaySounds");
        list->setFocus();
        list->setCurrentIndex(5);
        // Leaving by Tab checks the level just as a click elsewhere does; index 5 becomes level 5
        // with sound on.
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
        QCOMPARE(int(window.currentSoundLevel()), 5);
        QCOMPARE(table.sounds->playStatus.last(), true);
    }

    // A level chosen in the list counts before the button acts, whether the button is pressed
    // by the mouse, by its access key or by Enter: the level is checked when the button goes
    // down, and nothing is heard after Mute was chosen.
    void keysCheckTheSoundListFirst_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QByteArray>("pressed");
        QTest::addColumn<bool>("isHandWaiting");
        QTest::addColumn<bool>("opensDialog");
        QTest::addColumn<QString>("storedLevel");
        const int alt = Qt::AltModifier;
        // Only Cash Out stores the level, here as 0 after Mute. Every other button leaves the
        // stored level at 1.
        QTest::newRow("Alt+C") << int(Qt::Key_C) << alt << QByteArray("cmdCashOut") << false
                               << false << "0";
        QTest::newRow("Alt+P") << int(Qt::Key_P) << alt << QByteArray("cmdPlay") << true << false
                               << "1";
        QTest::newRow("Alt+F") << int(Qt::Key_F) << alt << QByteArray("cmdFold") << true << false
                               << "1";
        QTest::newRow("Alt+D") << int(Qt::Key_D) << alt << QByteArray("cmdDeal") << false << false
                               << "1";
        QTest::newRow("Alt+M") << int(Qt::Key_M) << alt << QByteArray("cmdMaxBet") << false
                               << false << "1";
        // About and Reset open modal dialogs; whenModalOpens closes each one and records that it
        // appeared.
        QTest::newRow("Alt+A") << int(Qt::Key_A) << alt << QByteArray("cmdAbout") << false << true
                               << "1";
        QTest::newRow("Alt+R") << int(Qt::Key_R) << alt << QByteArray("cmdReset") << false << true
                               << "1";
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier)
                                << QByteArray("cmdDeal") << false << false << "1";
    }

    void keysCheckTheSoundListFirst()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QByteArray, pressed);
        QFETCH(bool, isHandWaiting);
        QFETCH(bool, opensDialog);
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        MainWindow& window = table.openFast();
        if (isHandWaiting) {
            // A won hand: at level 1 its end asks for "small win" when the draw is 0.
            table.draw.deal("5s 6h 7d", "9s 9h 2c");
            table.click("cmdDeal");
            // Two zeros queued for the hand's end. With these draws, level 1 would ask for a sound
            // that Mute must suppress.
            table.draw.push(0);
            table.draw.push(0);
        }
        // Typed: the list's selection stays at 1 until the focus leaves it.
        auto* list = table.control<QComboBox>("cboPlaySounds");
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("0 - Mute"));
        // Typing alone changes neither the selection nor the level.
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(int(window.currentSoundLevel()), 1);

        QPushButton* button = table.button(pressed.constData());
        // -2 matches neither -1 (rejected text) nor 0 (Mute), so a press that never fires shows up
        // as a failed comparison.
        int levelAtPress = -2;
        bool isClicked = false;
        // Captures the level at the moment the button goes down, proving the list was checked
        // before the button acted.
        QObject::connect(button, &QPushButton::pressed, button,
                         [&] { levelAtPress = window.currentSoundLevel(); });
        QObject::connect(button, &QPushButton::clicked, button, [&] { isClicked = true; });
        bool isDialogShown = false;
        if (opensDialog)
            whenModalOpens([](QWidget* dialog) { dialog->close(); }, &isDialogShown);
        // Cleared so only sounds caused by this press are counted.
        table.sounds->heard.clear();
        QTest::keyClick(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(isClicked);
        QCOMPARE(isDialogShown, opensDialog);
        // Whatever the key, the level was already 0 when the button went down.
        QCOMPARE(levelAtPress, 0);
        QCOMPARE(table.sounds->playStatus.last(), false);
        QVERIFY2(table.sounds->heard.isEmpty(), qPrintable(table.sounds->heard.join(u", ")));
        QTEST(table.store.game(storedKeys::soundLevel), "storedLevel");
    }

    // Choosing Mute and clicking Play: the level changes before Play settles the hand,
    // so the hand's "small win" is not asked for.
    void validationComesBeforeTheClick()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("5"));
        table.openFast();
        // An ante of 10 here; the win still comes from the scripted straight.
        table.setAnte(10);
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.click("cmdDeal");
        auto* list = table.control<QComboBox>("cboPlaySounds");
        list->setFocus();
        // Mute is chosen while the list keeps the focus, so the level only changes once Play takes
        // the focus with its click.
        list->setCurrentIndex(0);
        table.draw.push(0);
        table.draw.push(0);
        // Cleared so any sound request made while Play settles the hand shows; the list must stay
        // empty.
        table.sounds->requests.clear();
        table.click("cmdPlay");
        QCOMPARE(table.sounds->playStatus.last(), false);
        QVERIFY(table.sounds->requests.isEmpty());
    }
};

QTEST_MAIN(TestTableKeyboard)
#include "test_table_keyboard.moc"
