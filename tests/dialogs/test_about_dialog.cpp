// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "dialogs/about_dialog.h"
#include "support/modal.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        // Each row names one label and the text, place, font and colour it must have.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("colour");

        // The two text colours the labels use, compared exactly by RGB value.
        const QColor teal(0, 128, 128);
        const QColor black(0, 0, 0);
        const QString serif = QStringLiteral("Liberation Serif");
        const QString sans = QStringLiteral("Liberation Sans");
        // The label names are the object names set in the dialog and are looked up as they stand.
        QTest::newRow("Label2") << "Label2" << "Trivela" << QRect(8, 16, 145, 33) << serif << 24.0 << true << true << teal;
        QTest::newRow("Label6") << "Label6" << "3-Card" << QRect(24, 48, 161, 33) << serif << 24.0 << true << true << teal;
        QTest::newRow("Label7") << "Label7" << "Poker" << QRect(8, 80, 185, 33) << serif << 24.0 << true << true << teal;
        QTest::newRow("Label8") << "Label8" << "v 2.9" << QRect(112, 112, 65, 25) << sans << 18.0 << false << false << teal;
        QTest::newRow("Label10") << "Label10" << "March 2007" << QRect(24, 136, 65, 17) << sans << 8.0 << false << false << black;
        QTest::newRow("Label13") << "Label13" << "Basic Button Functions:" << QRect(16, 184, 169, 25) << sans << 12.0
                                 << false << true << black;
        QTest::newRow("Label9") << "Label9" << "Max Bet - Bet 100 credits on Pair Plus, Ante, and Play"
                                << QRect(32, 208, 281, 17) << sans << 8.0 << false << false << black;
        QTest::newRow("Label12") << "Label12" << "Click on the CASH OUT button to save the game and Quit"
                                 << QRect(32, 224, 289, 17) << sans << 8.0 << false << false << black;
        QTest::newRow("Label14") << "Label14" << "See Pay Table for payouts" << QRect(83, 288, 217, 25) << sans << 12.0
                                 << true << false << black;
    }

    void layout()
    {
        QFETCH(QString, name);
        // A fresh dialog is built for each row, so the window checks run again with every label.
        frmAbout about;
        QCOMPARE(about.windowTitle(), "About");
        QCOMPARE(about.size(), QSize(383, 505));
        QCOMPARE(about.palette().color(QPalette::Window), QColor(255, 192, 128));
        auto* label = about.findChild<QLabel*>(name);
        // findChild returns null when no label has that name, so this stops the row before the
        // label is dereferenced.
        QVERIFY(label);
        QTEST(label->text(), "text");
        QTEST(label->geometry(), "place");
        QTEST(label->font().family(), "family");
        // pointSizeF is compared as a qreal against the column, so the size must be exact.
        QTEST(label->font().pointSizeF(), "points");
        QTEST(label->font().bold(), "bold");
        QTEST(label->font().underline(), "underline");
        QTEST(label->palette().color(QPalette::WindowText), "colour");
        // Only the horizontal bits are kept, so the test ignores whatever vertical alignment is
        // set.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }

    void okIsTheDefaultAndHasTheFocus()
    {
        frmAbout about;
        auto* ok = about.findChild<QPushButton*>(QStringLiteral("cmdClose"));
        QCOMPARE(ok->text(), "&OK");
        QCOMPARE(ok->geometry(), QRect(296, 472, 73, 25));
        QVERIFY(ok->isDefault());
        // Records which widget had the focus when the dialog opened.
        QWidget* focused = nullptr;
        whenModalOpens([&](QWidget* modal) {
            focused = modal->focusWidget();
            // Return is pressed on whichever widget has the focus. An Accepted result then shows
            // that Return reaches OK, and focused shows that OK had the focus.
            QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(about.exec(), int(QDialog::Accepted));
        QCOMPARE(focused, ok);
    }

    void escapeDoesNotClose()
    {
        frmAbout about;
        bool openAfterEscape = false;
        whenModalOpens([&](QWidget* modal) {
            // Escape is sent to the focused widget while the dialog is modal.
            QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
            openAfterEscape = modal->isVisible();
            // The callback closes the dialog itself; otherwise exec would not return after an
            // Escape that leaves it open.
            modal->close(); // the close box acts like OK
        });
        about.exec();
        QVERIFY(openAfterEscape);
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(TestAboutDialog)
#include "test_about_dialog.moc"
