// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "practice/practice_window.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

// Practice beside a table, on the screen and at the scale the test runs with (see the
// test's CMake entries): a screen of 1024 x 768 at 100%, one of 1600 x 1200 at 150% and at
// 200%. It opens wholly on the screen, and nothing of it is cut: where the screen is too
// small for a page, the page scrolls.
class TestPracticeScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(QStringLiteral(TCP_TEST_ASSET_DIR))); }

    void opensWhollyOnTheScreenWithNothingCut()
    {
        QWidget table;
        table.setFixedSize(600, 548);
        table.move(table.screen()->availableGeometry().topLeft());
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        PracticeWindow practice(&table);
        practice.showBesideTable();
        QVERIFY(QTest::qWaitForWindowExposed(&practice));
        const QRect screen = practice.screen()->availableGeometry();
        QVERIFY2(screen.contains(practice.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6").arg(
            practice.frameGeometry().x()).arg(practice.frameGeometry().y()).arg(practice.frameGeometry().width())
            .arg(practice.frameGeometry().height()).arg(screen.width()).arg(screen.height())));

        auto* pages = practice.findChild<QTabWidget*>(QStringLiteral("practicePages"));
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            auto* area = qobject_cast<QScrollArea*>(pages->currentWidget());
            // The page is never squeezed below the size its layout needs; what the window
            // cannot show, it scrolls to.
            QWidget* content = area != nullptr ? area->widget() : pages->currentWidget();
            QVERIFY(content->height() >= content->minimumSizeHint().height());
            if (content->hasHeightForWidth())
                QVERIFY(content->height() >= content->heightForWidth(content->width()));
            // Where the screen has room, the window shows its pages whole.
            const bool hasRoom = screen.height() >= 768 && screen.width() >= 1024;
            if (hasRoom && area != nullptr) {
                QVERIFY2(!area->verticalScrollBar()->isVisible(), qPrintable(pages->tabText(page)));
                QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(pages->tabText(page)));
            }
        }

        // The strategy's words at their full height, every row of its grid at a legible height.
        auto* words = practice.findChild<QLabel*>(QStringLiteral("strategyWords"));
        QVERIFY(words->height() >= words->heightForWidth(words->width()));
        auto* grid = practice.findChild<QTableWidget*>(QStringLiteral("strategyBoundary"));
        const int last = grid->rowCount() - 1;
        QVERIFY(grid->rowViewportPosition(last) + grid->rowHeight(last) <= grid->viewport()->height());
        for (int row = 0; row <= last; ++row)
            QVERIFY(grid->rowHeight(row) >= grid->fontMetrics().height());
    }
};

QTEST_MAIN(TestPracticeScreenFit)
#include "test_practice_screen_fit.moc"
