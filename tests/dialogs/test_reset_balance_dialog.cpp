// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "dialogs/reset_balance_dialog.h"
#include "support/memory_settings_store.h"
#include "support/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <tuple>

namespace {
// Message texts are compared exactly, including the padding blanks and the line breaks.
const QString notANumber = QStringLiteral("Um... try entering a number!");
const QString thinkPositive = QStringLiteral("     Think positive!     \n\nStart with a positive number!");

template<typename T>
T* control(QWidget* dialog, const char* name)
{
    // Looks a child up by object name. findChild gives null when nothing matches.
    return dialog->findChild<T*>(QLatin1String(name));
}

QString storedReset(const MemorySettingsStore& store)
{
    // Reads the value the dialog stored under the reset application, section and key.
    return store.values.value(MemorySettingsStore::path(storedKeys::resetApplication, storedKeys::resetSection,
                                                        storedKeys::resetBalance));
}
} // namespace

class TestResetBalanceDialog : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        MemorySettingsStore store;
        frmResetBalance dialog(store);
        QCOMPARE(dialog.windowTitle(), "Reset Balance");
        QCOMPARE(dialog.size(), QSize(190, 112));
        // The minimum and maximum sizes are equal, so the dialog cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(192, 255, 255));
        QCOMPARE(control<QLabel>(&dialog, "Label1")->text(), "Enter your new balance:");
        QCOMPARE(control<QLabel>(&dialog, "Label1")->geometry(), QRect(23, 16, 129, 17));
        QCOMPARE(control<QLineEdit>(&dialog, "txtCreds")->geometry(), QRect(79, 40, 73, 19));
        QCOMPARE(control<QLineEdit>(&dialog, "txtCreds")->text(), "");
        QCOMPARE(control<QPushButton>(&dialog, "cmdOK")->geometry(), QRect(120, 80, 57, 25));
        QCOMPARE(control<QPushButton>(&dialog, "cmdOK")->text(), "&OK");
        QVERIFY(control<QPushButton>(&dialog, "cmdOK")->isDefault());
        QCOMPARE(control<QPushButton>(&dialog, "cmdCancel")->geometry(), QRect(8, 80, 57, 25));
        QCOMPARE(control<QPushButton>(&dialog, "cmdCancel")->text(), "&Cancel");
        // The tab order runs from the entry to OK, then to Cancel.
        QCOMPARE(control<QLineEdit>(&dialog, "txtCreds")->nextInFocusChain(), control<QPushButton>(&dialog, "cmdOK"));
        QCOMPARE(control<QPushButton>(&dialog, "cmdOK")->nextInFocusChain(), control<QPushButton>(&dialog, "cmdCancel"));
        // The flag starts false, before the dialog has been used.
        QVERIFY(!dialog.m_reallyReset);
    }

    // The widget style keeps each button face it paints under the palette's cache key: a dialog
    // opened again paints with the faces the last one made rather than adding new ones to the
    // cache, and its colour stays its own.
    void aDialogOpenedAgainPaintsWithTheSameButtonFaces()
    {
        MemorySettingsStore store;
        const auto paletteKeys = [&store] {
            // Each call builds and paints a new dialog, so the second call shows what a dialog
            // opened again gets from the style.
            frmResetBalance dialog(store);
            dialog.grab(); // paints the buttons
            const QPalette& buttonPalette = control<QPushButton>(&dialog, "cmdOK")->palette();
            // Both the cache key and the colour are returned, so one comparison covers both.
            return std::tuple{buttonPalette.cacheKey(), buttonPalette.color(QPalette::Window)};
        };
        const auto first = paletteKeys();
        QCOMPARE(std::get<QColor>(first), QColor(192, 255, 255));
        // The same key twice means the second dialog reused the painted faces rather than adding
        // new ones.
        QCOMPARE(paletteKeys(), first);
        QDialog plain;
        // A plain dialog keeps a different colour, so the reset dialog's colour is its own and not
        // set for the whole application.
        QCOMPARE_NE(plain.palette().color(QPalette::Window), QColor(192, 255, 255));
    }

    // What the player types, what the dialog answers, and what it hands to the table.
    void okChecksTheEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message"); // empty: the dialog closes with a new balance
        QTest::addColumn<QString>("handedOver");

        QTest::newRow("empty") << "" << notANumber << "";
        QTest::newRow("letters") << "lots" << notANumber << "";
        // Thousands separators are not accepted as part of a number.
        QTest::newRow("grouping") << "1,000" << notANumber << "";
        QTest::newRow("negative") << "-5" << thinkPositive << "";
        QTest::newRow("zero") << "0" << "" << "0";
        QTest::newRow("whole") << "2500" << "" << "2500";
        // Halves round to the even neighbour: 2.5 gives 2 while 3.5 gives 4.
        QTest::newRow("2.5 to 2") << "2.5" << "" << "2";
        QTest::newRow("3.5 to 4") << "3.5" << "" << "4";
        // -0.4 rounds to 0, so it is accepted instead of being answered as negative.
        QTest::newRow("-0.4 to 0") << "-0.4" << "" << "0";
        // Surrounding blanks and exponent notation are accepted: " 1e3 " hands over 1000.
        QTest::newRow("exponent, blanks") << " 1e3 " << "" << "1000";
        // An entry too large for 32 bits hands over 10000 rather than the value typed.
        QTest::newRow("beyond 32 bits") << "3000000000" << "" << "10000";
    }

    void okChecksTheEntry()
    {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        MemorySettingsStore store;
        frmResetBalance dialog(store);
        QString shownMessage;
        QString shownTitle;
        bool stayedOpen = false;
        QString entryAfterMessage;

        // The entry is typed while the dialog is modal. When a message is expected, a second
        // callback is armed before OK is clicked, so it catches the message box that the click
        // opens; it records the text and title, then presses the box's Ok.
        whenModalOpens([&](QWidget* modal) {
            QLineEdit* txtCreds = control<QLineEdit>(modal, "txtCreds");
            QTest::keyClicks(txtCreds, entry);
            if (!message.isEmpty()) {
                whenModalOpens([&](QWidget* box) {
                    shownMessage = static_cast<QMessageBox*>(box)->text();
                    shownTitle = box->windowTitle();
                    static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
                });
            }
            QTest::mouseClick(control<QPushButton>(modal, "cmdOK"), Qt::LeftButton);
            // After the message the dialog must still be open with the entry unchanged. Cancel
            // then ends exec.
            if (!message.isEmpty()) {
                stayedOpen = modal->isVisible();
                entryAfterMessage = txtCreds->text();
                control<QPushButton>(modal, "cmdCancel")->click();
            }
        });
        dialog.exec();

        QCOMPARE(shownMessage, message);
        QTEST(storedReset(store), "handedOver");
        // The flag is set only when the entry was accepted.
        QCOMPARE(dialog.m_reallyReset, message.isEmpty());
        if (message.isEmpty()) {
            // The same number the store got, for the table to take should the store refuse it.
            QCOMPARE(QString::number(dialog.confirmedBalance), storedReset(store));
            // The store reports the new balance as saved.
            QVERIFY(dialog.handOver.isSaved);
        } else {
            QCOMPARE(shownTitle, "Trivela Three Card Poker");
            QVERIFY(stayedOpen);
            QCOMPARE(entryAfterMessage, entry);
        }
    }

    void enterPressesOk()
    {
        MemorySettingsStore store;
        frmResetBalance dialog(store);
        whenModalOpens([&](QWidget* modal) {
            QLineEdit* txtCreds = control<QLineEdit>(modal, "txtCreds");
            QTest::keyClicks(txtCreds, QStringLiteral("750"));
            // Return in the entry presses the default OK button, so the dialog is accepted and the
            // balance stored.
            QTest::keyClick(txtCreds, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(dialog.m_reallyReset);
        QCOMPARE(storedReset(store), "750");
    }

    void cancelCloseBoxAndEscapeHandNothingOver_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close box") << "close";
        // Escape alone does not close the dialog, so this way also needs Cancel to end exec.
        QTest::newRow("Escape, then Cancel") << "escape";
    }

    void cancelCloseBoxAndEscapeHandNothingOver()
    {
        QFETCH(QString, way);
        MemorySettingsStore store;
        frmResetBalance dialog(store);
        bool openAfterEscape = false;
        whenModalOpens([&](QWidget* modal) {
            QLineEdit* txtCreds = control<QLineEdit>(modal, "txtCreds");
            QTest::keyClicks(txtCreds, QStringLiteral("500"));
            if (way == QLatin1String("close")) {
                // Closing through the close box returns before Cancel is reached.
                modal->close();
                return;
            }
            if (way == QLatin1String("escape")) {
                QTest::keyClick(txtCreds, Qt::Key_Escape);
                openAfterEscape = modal->isVisible();
            }
            control<QPushButton>(modal, "cmdCancel")->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(!dialog.m_reallyReset);
        // However the dialog was left, nothing was written to the store, even with 500 typed.
        QCOMPARE(store.writes, 0);
        if (way == QLatin1String("escape"))
            QVERIFY(openAfterEscape);
    }
};

QTEST_MAIN(TestResetBalanceDialog)
#include "test_reset_balance_dialog.moc"
