// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "support/modal.h"
#include "table_harness.h"

#include <QLineEdit>
#include <QMessageBox>

namespace {
const QString creditLimitMessage = QStringLiteral(
    "Sorry... you've reached your credit limit!\n\nTime to hit the ATM!\n\nPlease add some funds to your balance.");

// What the player does in the Reset Balance dialog once it opens: type and press OK, or Cancel.
void answerResetDialog(const QString& entry, bool* opened = nullptr)
{
    whenModalOpens(
        [entry](QWidget* dialog) {
            auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
            if (entry.isNull()) {
                cancel->click();
                return;
            }
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtCreds")), entry);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        },
        opened);
}

// The credit-limit message, then the Reset Balance dialog behind it.
void answerCreditLimit(QString* message, const QString& entry)
{
    whenModalOpens([=](QWidget* box) {
        *message = static_cast<QMessageBox*>(box)->text();
        answerResetDialog(entry);
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
}

QString stored(const Table& table, const QString& key)
{
    return table.store.game(key);
}
} // namespace

class TestBankroll : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    void cashOutStoresBalanceAndLevelAndCloses_data()
    {
        QTest::addColumn<QString>("storedBalance");
        QTest::addColumn<QString>("storedLevel");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("level");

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
        table.click("cmdCashOut");

        QCOMPARE(table.sounds->requests.last(), "quitting");
        QTEST(stored(table, storedKeys::balance), "balance");
        QTEST(stored(table, storedKeys::soundLevel), "level");
        QVERIFY(!table.window->isVisible());

        // The next run starts where this one cashed out.
        Table nextRun;
        nextRun.store.values = table.store.values;
        nextRun.open();
        QTEST(nextRun.text("lblCredits"), "balance");
        QTEST(QString::number(nextRun.control<QComboBox>("cboPlaySounds")->currentIndex()), "level");
    }

    void closeBoxStoresNothing()
    {
        Table table(QStringLiteral("500"), QStringLiteral("2"));
        table.openFast();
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
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("isSoundRequested");

        QTest::newRow("new balance") << "2500" << "2500" << true;
        QTest::newRow("zero") << "0" << "0" << true;
        QTest::newRow("rounded half to even") << "2.5" << "2" << true;
        QTest::newRow("beyond 32 bits") << "3000000000" << "10000" << true;
        QTest::newRow("Cancel") << QString() << "700" << false;
    }

    void resetReplacesTheBalance()
    {
        QFETCH(QString, entry);
        QFETCH(bool, isSoundRequested);
        Table table(QStringLiteral("700"), QStringLiteral("3"));
        table.open();
        bool opened = false;
        answerResetDialog(entry, &opened);
        table.click("cmdReset");

        QVERIFY(opened);
        QTEST(table.text("lblCredits"), "balance");
        QCOMPARE(table.sounds->requests.contains(QStringLiteral("reset creds")), isSoundRequested);
        QCOMPARE(stored(table, storedKeys::balance), "700"); // until the next Cash Out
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
        QCOMPARE(table.text("lblCredits"), "990");

        answerResetDialog(QStringLiteral("2000"));
        table.click("cmdReset");
        QCOMPARE(table.text("lblCredits"), "2000");
        QVERIFY(table.isOpen("cmdPlay"));

        table.click("cmdPlay");
        // Straight beats Pair: Ante and Play paid even money plus the Straight's bonus.
        QCOMPARE(table.text("lblLastWin"), "50");
        QCOMPARE(table.text("lblCredits"), "2040");
    }

    void creditLimit_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("isDealt");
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
        QString message;
        if (!isDealt)
            answerCreditLimit(&message, QString()); // then Cancel in the dialog
        table.click(button.toLatin1().constData());

        QCOMPARE(table.isOpen("cmdPlay"), isDealt);
        if (isDealt)
            return;
        QCOMPARE(message, creditLimitMessage);
        QCOMPARE(table.text("lblCredits"), balance); // no stake taken
        QCOMPARE(table.text("lblAnteBet"), "5");      // no stake changed
        QVERIFY(table.isOpen("cmdDeal"));
        QVERIFY(table.isOpen("cmdMaxBet"));
        QVERIFY(!table.sounds->requests.contains(QStringLiteral("reset creds")));
    }

    void aNewBalanceLetsTheNextDealStart()
    {
        Table table(QStringLiteral("-25000"), QStringLiteral("1"));
        table.openFast();
        QString message;
        answerCreditLimit(&message, QStringLiteral("300"));
        table.click("cmdDeal");
        QCOMPARE(message, creditLimitMessage);
        QCOMPARE(table.text("lblCredits"), "300");
        QVERIFY(!table.isOpen("cmdPlay")); // the press that hit the limit deals nothing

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

QTEST_MAIN(TestBankroll)
#include "test_bankroll.moc"
