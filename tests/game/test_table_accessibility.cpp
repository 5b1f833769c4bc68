// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "table_harness.h"

#include <QAccessible>

namespace {
// What a screen reader is told about a control: its accessible interface's name.
QString spokenName(const Table& table, const char* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table.control(control));
    return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
}
} // namespace

class TestTableAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    void cardsBannersAndTagsSayWhatTheyShow()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.openFast();
        QCOMPARE(spokenName(table, "playerHand0"), "Face-down card");

        table.draw.deal("As 10h Kd", "Jc 7d 4s");
        table.click("cmdDeal");
        QCOMPARE(spokenName(table, "playerHand0"), "Ace of spades");
        QCOMPARE(spokenName(table, "playerHand1"), "Ten of hearts");
        QCOMPARE(spokenName(table, "playerHand2"), "King of diamonds");
        QCOMPARE(spokenName(table, "dealerHand0"), "Face-down card");

        table.click("cmdPlay");
        QCOMPARE(spokenName(table, "dealerHand0"), "Jack of clubs");
        QCOMPARE(spokenName(table, "playerResults"), "Player: Ace High");
        QCOMPARE(spokenName(table, "dealerResults"), "Dealer: Did Not Qualify");
        QCOMPARE(spokenName(table, "picAnteDNQ"), "Ante: Dealer Did Not Qualify");
        QCOMPARE(spokenName(table, "lblCredits"), table.text("lblCredits"));

        table.click("cmdDeal");
        QCOMPARE(spokenName(table, "dealerHand2"), "Face-down card");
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
    }

    void controlsWithoutWordsHaveNames()
    {
        QFETCH(QString, control);
        Table table;
        table.open();
        QTEST(spokenName(table, control.toLatin1().constData()), "name");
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
        QCOMPARE(table.text("lblLastWin"), "15"); // played: the dealer did not qualify
        QCOMPARE(table.window->focusWidget(), table.button("cmdDeal"));

        QTest::keyClick(table.window->focusWidget(), Qt::Key_Space);
        QCOMPARE(table.window->focusWidget(), table.button("cmdPlay"));
        QTest::keyClick(table.window.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(table.window->focusWidget(), table.button("cmdDeal"));
        QCOMPARE(table.text("lblLastWin"), "0");
    }

    void soundListSaysItsLevelAndWhatItIs()
    {
        Table table(QStringLiteral("100"), QStringLiteral("3"));
        table.open();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table.control("cboPlaySounds"));
        QVERIFY(face);
        QVERIFY(face->text(QAccessible::Description).startsWith(QLatin1String("Play sounds")));
        QCOMPARE(face->text(QAccessible::Value), "3 - Some");
    }
};

QTEST_MAIN(TestTableAccessibility)
#include "test_table_accessibility.moc"
