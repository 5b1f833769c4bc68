// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "table_harness.h"

#include <QLineEdit>

class TestTableKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(builtAssetFolder())); }

    void enterDealsOnlyBetweenHands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QByteArray>("focus");
        const int none = Qt::NoModifier;
        QTest::newRow("Return on Deal") << int(Qt::Key_Return) << none << QByteArray("cmdDeal");
        QTest::newRow("keypad Enter on Deal") << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                              << QByteArray("cmdDeal");
        QTest::newRow("Return on Speed") << int(Qt::Key_Return) << none << QByteArray("cmdSpeed");
        QTest::newRow("Return on the sound list") << int(Qt::Key_Return) << none
                                                  << QByteArray("cboPlaySounds");
    }

    void enterDealsOnlyBetweenHands()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QByteArray, focus);
        Table table;
        table.openFast();
        QWidget* focused = table.control(focus.constData());
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(table.text("lblCredits"), QStringLiteral("90"));
        QVERIFY(table.isOpen("cmdPlay"));

        const std::size_t drawsBefore = table.draw.left();
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(table.text("lblCredits"), QStringLiteral("90"));
        QCOMPARE(table.draw.left(), drawsBefore);
    }

    // A hand played with the keyboard alone: Enter deals, the access keys play and fold.
    // An access key presses its button as a short animated click.
    void accessKeys()
    {
        Table table;
        table.openFast();
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        QWidget* window = table.window.get();
        QTest::keyClick(window, Qt::Key_Return);
        QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(table.text("lblCredits"), QStringLiteral("145"));
        QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(table.isOpen("cmdFold"));
        QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(table.text("lblLastWin"), QStringLiteral("0"));
        QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(table.text("lblBet"), QStringLiteral("200"));
        // Space presses the button that has the focus.
        table.button("cmdPlay")->setFocus();
        QTest::keyClick(table.button("cmdPlay"), Qt::Key_Space);
        QVERIFY(!table.isOpen("cmdPlay"));
    }

    void soundListValidation_data()
    {
        QTest::addColumn<int>("selected"); // -1: type the text instead
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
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
        QCOMPARE(int(window.currentSoundLevel()), 1);

        table.click("cmdSpeed");
        QCOMPARE(int(window.currentSoundLevel()), level);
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
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
        QCOMPARE(int(window.currentSoundLevel()), 5);
        QCOMPARE(table.sounds->playStatus.last(), true);
    }

    // Choosing Mute and clicking Play: the level changes before Play settles the hand,
    // so the hand's "small win" is not asked for.
    void validationComesBeforeTheClick()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("5"));
        table.openFast();
        table.setAnte(10);
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.click("cmdDeal");
        auto* list = table.control<QComboBox>("cboPlaySounds");
        list->setFocus();
        list->setCurrentIndex(0);
        table.draw.push(0);
        table.draw.push(0);
        table.sounds->requests.clear();
        table.click("cmdPlay");
        QCOMPARE(table.sounds->playStatus.last(), false);
        QVERIFY(table.sounds->requests.isEmpty());
    }
};

QTEST_MAIN(TestTableKeyboard)
#include "test_table_keyboard.moc"
