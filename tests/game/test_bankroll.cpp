// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "support/modal.h"
#include "support/seen_message.h"
#include "table_harness.h"

#include <QLineEdit>
#include <QMessageBox>

namespace {
const QString creditLimitMessage = QStringLiteral(
    "Sorry... you've reached your credit limit!\n\nTime to hit the ATM!\n\nPlease add some funds to your balance.");

// What the player does in the Reset Balance dialog once it opens: type and press OK, or
// Cancel. With `message`, the message box that follows the dialog is read and closed.
void answerResetDialog(const QString& entry, bool* opened = nullptr,
                       std::shared_ptr<SeenMessage> message = nullptr)
{
    // Each call arranges the answer before the click that opens the dialog, as every test here
    // does. `opened`, when given, is passed on to whenModalOpens so the test can check that the
    // dialog came up at all.
    whenModalOpens(
        [entry, message](QWidget* dialog) {
            auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
            // Only a null QString means Cancel. An empty but non-null entry is typed, which is
            // nothing, and then OK is pressed.
            if (entry.isNull()) {
                cancel->click();
                return;
            }
            // The keys are typed one by one into txtCreds, as a player would, so the dialog's own
            // input handling sees every character.
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtCreds")), entry);
            // The message answer is arranged before OK is pressed, because OK is what leads to the
            // message about a refused hand-over.
            if (message != nullptr)
                answerMessage(message);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        },
        opened);
}

// The credit-limit message, then the Reset Balance dialog behind it.
void answerCreditLimit(std::shared_ptr<SeenMessage> message, const QString& entry)
{
    // Any modal that is not a QMessageBox is passed over. On the message, its text is recorded and
    // the dialog answer is arranged before Ok is pressed, so the answer is ready when the dialog
    // behind the message opens. Capturing by value keeps `message` and `entry` alive after this
    // function returns.
    whenModalOpens([=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr)
            return;
        *message = SeenMessage::of(*box);
        answerResetDialog(entry);
        box->button(QMessageBox::Ok)->click();
    });
}

// This is the store's copy, written only at Cash Out, so it can lag behind what lblCredits shows.
QString stored(const Table& table, const QString& key)
{
    return table.store.game(key);
}
} // namespace

// Each test builds its own Table from a stored balance and sound level. It then presses the
// buttons and compares labels, sound requests and the in-memory store.
class TestBankroll : public QObject
{
    Q_OBJECT

private slots:
    // The working folder is set to where the Cards folder was built, as table_screenshots also
    // does before opening a table.
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    void cashOutStoresBalanceAndLevelAndCloses_data()
    {
        QTest::addColumn<QString>("storedBalance");
        QTest::addColumn<QString>("storedLevel");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("level");

        // Null stored values seed nothing, so Cash Out writes the table's own defaults, 100 and
        // level 1.
        QTest::newRow("first run") << QString() << QString() << "100" << "1";
        QTest::newRow("in debt, loud") << "-150" << "5" << "-150" << "5";
        QTest::newRow("mute") << "2500" << "0" << "2500" << "0";
    }

    void cashOutStoresBalanceAndLevelAndCloses()
    {
        QFETCH(QString, storedBalance);
        QFETCH(QString, storedLevel);
        Table table(storedBalance, storedLevel);
        table.open();
        // The goodbye is asked for while the store still holds what the run started with.
        const auto storedAtStart = table.store.values;
        QMap<QString, QString> storedAtGoodbye;
        table.sounds->onRequest = [&](const QString& category) {
            if (category == QLatin1String("quitting"))
                storedAtGoodbye = table.store.values;
        };
        table.click("cmdCashOut");

        QCOMPARE(table.sounds->requests.last(), "quitting");
        QCOMPARE(storedAtGoodbye, storedAtStart);
        // Two writes in all, matching the two keys checked below.
        QCOMPARE(table.store.writes, 2);
        QTEST(stored(table, storedKeys::balance), "balance");
        QTEST(stored(table, storedKeys::soundLevel), "level");
        QVERIFY(!table.window->isVisible());

        // The next run starts where this one cashed out.
        Table nextRun;
        // Copying the whole map gives a fresh Table what a new run would read from the same file.
        nextRun.store.values = table.store.values;
        nextRun.open();
        QTEST(nextRun.text("lblCredits"), "balance");
        QTEST(QString::number(nextRun.control<QComboBox>("cboPlaySounds")->currentIndex()), "level");
    }

    // A value the store refuses is named with its file and reason; the table stays open with
    // the balance it had, and a second Cash Out once the store takes values again ends the game.
    void cashOutThatCannotStoreKeepsTheTable_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QString>("firstLine");
        // The first line of the message names just the refused values, joined with "and" when both
        // are refused.
        QTest::newRow("balance") << QStringList{storedKeys::balance} << "Your balance could not be saved.";
        QTest::newRow("sound level") << QStringList{storedKeys::soundLevel} << "Your sound level could not be saved.";
        QTest::newRow("both")
            << QStringList{storedKeys::balance, storedKeys::soundLevel}
            << "Your balance and sound level could not be saved.";
    }

    void cashOutThatCannotStoreKeepsTheTable()
    {
        QFETCH(QStringList, refused);
        Table table(QStringLiteral("2500"), QStringLiteral("3"));
        // Only the listed keys fail to write; the other key is still stored at Cash Out.
        for (const QString& key : refused)
            table.store.refuseWrites(storedKeys::gameApplication, storedKeys::gameSection, key);
        table.openFast();
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.click("cmdDeal");
        table.click("cmdPlay"); // 2500 - 15 + 60
        const auto message = std::make_shared<SeenMessage>();
        // The answer is arranged before Cash Out, whose refused write brings the message up.
        answerMessage(message);
        table.click("cmdCashOut");

        QVERIFY(message->isGameMessage());
        QTEST(message->text.section(QLatin1Char('\n'), 0, 0), "firstLine");
        QVERIFY2(message->text.contains(u"File: Trivela Three Card Poker.ini"_qs), qPrintable(message->text));
        QVERIFY2(message->text.contains(u"Reason: the disk is full"_qs), qPrintable(message->text));
        // Even in the "both" row the two keys share one file, so the file is named only once.
        QCOMPARE(message->text.count(u"File:"_qs), 1); // one file, named once
        QVERIFY(table.window->isVisible());
        QVERIFY(table.isOpen("cmdCashOut"));
        QCOMPARE(table.text("lblCredits"), "2545");
        // A refused key keeps the value the run started with.
        for (const QString& key : refused)
            QCOMPARE(stored(table, key), key == storedKeys::balance ? "2500" : "3");

        // With no key refused any more, the second Cash Out writes the 2545 the table holds and
        // closes the window.
        table.store.unwritable.clear();
        table.click("cmdCashOut");
        QVERIFY(!table.window->isVisible());
        QCOMPARE(stored(table, storedKeys::balance), "2545");
        QCOMPARE(stored(table, storedKeys::soundLevel), "3");
    }

    void closeBoxStoresNothing()
    {
        Table table(QStringLiteral("500"), QStringLiteral("2"));
        table.openFast();
        // The reset changes only the label. Closing with the window's close box, instead of Cash
        // Out, writes nothing and asks for no "quitting" sound, so the next run reads 500 again.
        answerResetDialog(QStringLiteral("9999"));
        table.click("cmdReset");
        QCOMPARE(table.text("lblCredits"), "9999");
        table.window->close();

        QCOMPARE(stored(table, storedKeys::balance), "500");
        QVERIFY(!table.sounds->requests.contains(QStringLiteral("quitting")));
        Table nextRun;
        nextRun.store.values = table.store.values;
        nextRun.open();
        QCOMPARE(nextRun.text("lblCredits"), "500");
    }

    void resetReplacesTheBalance_data()
    {
        QTest::addColumn<QString>("entry"); // null: Cancel
        QTest::addColumn<bool>("isHandOverRefused");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("isSoundRequested");

        QTest::newRow("new balance") << "2500" << false << "2500" << true;
        QTest::newRow("zero") << "0" << false << "0" << true;
        // 2.5 lies halfway between 2 and 3 and goes to the even one, 2.
        QTest::newRow("rounded half to even") << "2.5" << false << "2" << true;
        // An entry past 32 bits is not taken as typed; the table shows 10000 in its place.
        QTest::newRow("beyond 32 bits") << "3000000000" << false << "10000" << true;
        QTest::newRow("Cancel") << QString() << false << "700" << false;
        // The refused hand-over must not read back as its default 0: the table takes the
        // number the player confirmed and says what could not be saved.
        QTest::newRow("hand-over refused") << "5000" << true << "5000" << true;
        QTest::newRow("hand-over refused, beyond 32 bits") << "3000000000" << true << "10000" << true;
        QTest::newRow("hand-over refused, Cancel") << QString() << true << "700" << false;
    }

    void resetReplacesTheBalance()
    {
        QFETCH(QString, entry);
        QFETCH(bool, isHandOverRefused);
        QFETCH(QString, balance);
        QFETCH(bool, isSoundRequested);
        Table table(QStringLiteral("700"), QStringLiteral("3"));
        // The hand-over from the dialog goes through its own application, section and key.
        // Refusing it leaves the table's game keys writable.
        if (isHandOverRefused)
            table.store.refuseWrites(storedKeys::resetApplication, storedKeys::resetSection, storedKeys::resetBalance);
        table.open();
        bool opened = false;
        // Cancel hands nothing over, so nothing can fail and no message follows.
        const bool isMessageExpected = isHandOverRefused && !entry.isNull();
        const auto message = std::make_shared<SeenMessage>();
        // Passing nullptr arranges no message answer, so `message` stays unseen and isSeen()
        // matches a false isMessageExpected.
        answerResetDialog(entry, &opened, isMessageExpected ? message : nullptr);
        table.click("cmdReset");

        QVERIFY(opened);
        QCOMPARE(table.text("lblCredits"), balance);
        QCOMPARE(table.sounds->requests.contains(QStringLiteral("reset creds")), isSoundRequested);
        QCOMPARE(stored(table, storedKeys::balance), "700"); // until the next Cash Out
        QCOMPARE(message->isSeen(), isMessageExpected);
        if (isMessageExpected) {
            QVERIFY(message->isGameMessage());
            QVERIFY2(message->text.contains(u"File: TRV3C.ini\nReason: the disk is full"_qs), qPrintable(message->text));
            // The message names the balance the table took, so the player can see it was not lost.
            QVERIFY2(message->text.contains(balance), qPrintable(message->text));
        }
    }

    // A new balance while the hand waits: Play takes its stake from it and the return is
    // added to it.
    void resetWhileAHandAwaitsPlay()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.openFast();
        table.setAnte(10);
        table.setPairPlus(0);
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.click("cmdDeal");
        // Deal takes the 10 Ante at once: 1000 becomes 990.
        QCOMPARE(table.text("lblCredits"), "990");

        answerResetDialog(QStringLiteral("2000"));
        table.click("cmdReset");
        QCOMPARE(table.text("lblCredits"), "2000");
        QVERIFY(table.isOpen("cmdPlay"));

        table.click("cmdPlay");
        // Straight beats Pair: Ante and Play paid even money plus the Straight's bonus.
        QCOMPARE(table.text("lblLastWin"), "50");
        // Play takes its 10 from the new 2000, leaving 1990, and the 50 return brings it to 2040.
        // The Ante taken before the reset is not taken again.
        QCOMPARE(table.text("lblCredits"), "2040");
    }

    void creditLimit_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("isDealt");
        // The limit is inclusive: -20000 still deals, while -20001 brings up the credit-limit
        // message instead.
        QTest::newRow("Deal at the limit") << "cmdDeal" << "-20000" << true;
        QTest::newRow("Max Bet at the limit") << "cmdMaxBet" << "-20000" << true;
        QTest::newRow("Deal below the limit") << "cmdDeal" << "-20001" << false;
        QTest::newRow("Max Bet below the limit") << "cmdMaxBet" << "-20001" << false;
    }

    void creditLimit()
    {
        QFETCH(QString, button);
        QFETCH(QString, balance);
        QFETCH(bool, isDealt);
        Table table(balance, QStringLiteral("1"));
        table.openFast();
        const auto message = std::make_shared<SeenMessage>();
        if (!isDealt)
            answerCreditLimit(message, QString()); // then Cancel in the dialog
        table.click(button.toLatin1().constData());

        // Play opens only after a deal, so its state tells whether the press dealt a hand.
        QCOMPARE(table.isOpen("cmdPlay"), isDealt);
        if (isDealt)
            return;
        QCOMPARE(message->text, creditLimitMessage);
        QVERIFY(message->isGameMessage());
        QCOMPARE(table.text("lblCredits"), balance); // no stake taken
        QCOMPARE(table.text("lblAnteBet"), "5");      // no stake changed
        QVERIFY(table.isOpen("cmdDeal"));
        QVERIFY(table.isOpen("cmdMaxBet"));
        QVERIFY(!table.sounds->requests.contains(QStringLiteral("reset creds")));
    }

    void aNewBalanceLetsTheNextDealStart()
    {
        // -25000 is past the limit, so the first Deal leads to the message, and the answer types
        // 300 into the Reset Balance dialog behind it.
        Table table(QStringLiteral("-25000"), QStringLiteral("1"));
        table.openFast();
        const auto message = std::make_shared<SeenMessage>();
        answerCreditLimit(message, QStringLiteral("300"));
        table.click("cmdDeal");
        QCOMPARE(message->text, creditLimitMessage);
        QCOMPARE(table.text("lblCredits"), "300");
        QVERIFY(!table.isOpen("cmdPlay")); // the press that hit the limit deals nothing

        // 290 is 300 less the default Ante of 5 and Pair Plus of 5, both taken on Deal.
        table.click("cmdDeal");
        QVERIFY(table.isOpen("cmdPlay"));
        QCOMPARE(table.text("lblCredits"), "290");
    }

    void aboutPlaysItsSoundAndHoldsTheTable()
    {
        Table table(QStringLiteral("800"), QStringLiteral("2"));
        table.openFast();
        QString title;
        QStringList requestsWhenOpen;
        bool isDealIgnored = false;
        // A click as the window system delivers it, so that modality applies.
        const auto clickDealOnScreen = [&table] {
            QPushButton* deal = table.button("cmdDeal");
            QTest::mouseClick(table.window->windowHandle(), Qt::LeftButton, {},
                              deal->mapTo(table.window.get(), deal->rect().center()));
        };
        // While the About box is open, the "about" sound has already been requested and a Deal
        // click must leave 800. Return on the box's focused control then closes it.
        whenModalOpens([&](QWidget* about) {
            title = about->windowTitle();
            requestsWhenOpen = table.sounds->requests;
            clickDealOnScreen();
            isDealIgnored = table.text("lblCredits") == QLatin1String("800");
            QTest::keyClick(about->focusWidget(), Qt::Key_Return);
        });
        table.click("cmdAbout");

        QCOMPARE(title, "About");
        QCOMPARE(requestsWhenOpen.last(), "about");
        QVERIFY(isDealIgnored);
        QCOMPARE(table.text("lblCredits"), "800");
        clickDealOnScreen(); // with the box closed, the same click deals
        QCOMPARE(table.text("lblCredits"), "790");
    }
};

// QTEST_MAIN supplies main and the application. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestBankroll)
#include "test_bankroll.moc"
