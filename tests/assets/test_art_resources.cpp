// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QTest>

// Reads the pictures built into the program's resources, under ":/art/", and checks that each is
// present and has its expected size.
class TestArtResources : public QObject
{
    Q_OBJECT

private slots:
    void loadsBuiltInPicture_data();
    void loadsBuiltInPicture();
    void iconIsOpaqueSpadeOnGreen();
};

// Each @2x row is exactly twice its layout row and each @3x row three times: background 600 x 549,
// 1200 x 1098, 1800 x 1647. Only five pictures are checked at @3x here.
void TestArtResources::loadsBuiltInPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << ":/art/background.gif" << QSize(600, 549);
    QTest::newRow("yellow WIN!") << ":/art/win-yellow.gif" << QSize(45, 17);
    QTest::newRow("orange WIN!") << ":/art/win-orange.gif" << QSize(45, 17);
    QTest::newRow("red WIN!") << ":/art/win-red.gif" << QSize(45, 17);
    QTest::newRow("DNQ") << ":/art/dnq.gif" << QSize(46, 17);
    QTest::newRow("BONUS!") << ":/art/bonus.gif" << QSize(52, 23);
    QTest::newRow("Straight Flush!!!") << ":/art/banner-straight-flush.gif" << QSize(329, 56);
    QTest::newRow("Kings or Better!") << ":/art/banner-kings-or-better.gif" << QSize(329, 56);
    QTest::newRow("background@2x") << ":/art/background@2x.gif" << QSize(1200, 1098);
    QTest::newRow("yellow WIN!@2x") << ":/art/win-yellow@2x.gif" << QSize(90, 34);
    QTest::newRow("orange WIN!@2x") << ":/art/win-orange@2x.gif" << QSize(90, 34);
    QTest::newRow("red WIN!@2x") << ":/art/win-red@2x.gif" << QSize(90, 34);
    QTest::newRow("DNQ@2x") << ":/art/dnq@2x.gif" << QSize(92, 34);
    QTest::newRow("BONUS!@2x") << ":/art/bonus@2x.gif" << QSize(104, 46);
    QTest::newRow("Straight Flush!!!@2x") << ":/art/banner-straight-flush@2x.gif" << QSize(658, 112);
    QTest::newRow("Kings or Better!@2x") << ":/art/banner-kings-or-better@2x.gif" << QSize(658, 112);
    // Three times the size, for the zoomed table.
    QTest::newRow("background@3x") << ":/art/background@3x.gif" << QSize(1800, 1647);
    QTest::newRow("red WIN!@3x") << ":/art/win-red@3x.gif" << QSize(135, 51);
    QTest::newRow("DNQ@3x") << ":/art/dnq@3x.gif" << QSize(138, 51);
    QTest::newRow("BONUS!@3x") << ":/art/bonus@3x.gif" << QSize(156, 69);
    QTest::newRow("Kings or Better!@3x") << ":/art/banner-kings-or-better@3x.gif" << QSize(987, 168);
    QTest::newRow("icon") << ":/art/icon.png" << QSize(48, 48);
}

void TestArtResources::loadsBuiltInPicture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // A QPixmap built from a path that is missing or unreadable is null; the path is printed when
    // that happens, so the failing row can be found.
    const QPixmap picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    QCOMPARE(picture.size(), size);
}

// The icon has no alpha channel: its corners (0, 0) and (47, 47) are pure green and the point (24,
// 20) is pure black.
void TestArtResources::iconIsOpaqueSpadeOnGreen()
{
    const QImage icon(QStringLiteral(":/art/icon.png"));
    QVERIFY(!icon.hasAlphaChannel());
    QCOMPARE(icon.pixel(0, 0), qRgb(0, 255, 0));
    QCOMPARE(icon.pixel(47, 47), qRgb(0, 255, 0));
    QCOMPARE(icon.pixel(24, 20), qRgb(0, 0, 0));
}

// QTEST_MAIN because QPixmap, used in loadsBuiltInPicture, needs a GUI application.
QTEST_MAIN(TestArtResources)
#include "test_art_resources.moc"
