// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/window_placement.h"

#include <QTest>

#include <algorithm>

namespace {
qint64 area(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}
} // namespace

// A window beside the table lies wholly on the screen and hides as little as the screen
// allows of the table and of the window already open beside it.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placesBesideTheTable_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("table");
        QTest::addColumn<QList<QRect>>("open");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        const QRect wide(0, 0, 1920, 1080);
        const QRect table(100, 80, 600, 548);
        const QSize statistics(660, 560);
        const QSize practice(640, 600);
        QTest::newRow("right of the table") << wide << table << QList<QRect>{} << statistics << QPoint(708, 80);
        QTest::newRow("the second beside the first")
            << wide << table << QList<QRect>{QRect(708, 80, 660, 560)} << QSize(500, 600) << QPoint(1376, 80);
        QTest::newRow("the second below the first, where only there it hides nothing")
            << QRect(0, 0, 1400, 1300) << table << QList<QRect>{QRect(708, 80, 660, 560)} << practice
            << QPoint(708, 648);
        QTest::newRow("left of a table at the screen's right edge")
            << wide << QRect(1300, 80, 600, 548) << QList<QRect>{} << statistics << QPoint(632, 80);
        QTest::newRow("on a small screen, hiding the least of the table")
            << QRect(0, 0, 1024, 768) << QRect(0, 0, 600, 548) << QList<QRect>{} << statistics << QPoint(364, 208);
    }

    void placesBesideTheTable()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, table);
        QFETCH(QList<QRect>, open);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        const QPoint placed = placeBeside(screen, table, open, size);
        QCOMPARE(placed, expected);
        QVERIFY(screen.contains(QRect(placed, size)));
    }

    // Wherever the table stands on a screen of 1024 x 768, Statistics and Practice both open
    // wholly on it, and the second hides less of the table and the first than the first
    // place tried (right of the table) would.
    void bothWindowsOnASmallScreen()
    {
        const QRect screen(0, 0, 1024, 768);
        const QSize statistics(660, 560);
        const QSize practice(600, 560);
        for (const QPoint corner : {QPoint(0, 0), QPoint(212, 110), QPoint(424, 220)}) {
            const QRect table(corner, QSize(600, 548));
            const QRect first(placeBeside(screen, table, {}, statistics), statistics);
            const QRect second(placeBeside(screen, table, {first}, practice), practice);
            QVERIFY(screen.contains(first));
            QVERIFY(screen.contains(second));
            const QRect naive(QPoint(std::min(table.right() + 9, screen.right() + 1 - practice.width()),
                                     std::min(table.top(), screen.bottom() + 1 - practice.height())),
                              practice);
            QVERIFY(2 * area(second, table) + area(second, first) <= 2 * area(naive, table) + area(naive, first));
        }
    }
};

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
