// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// The table moved between two screens, one at 100% and one at 200% (two_screens.json).
#include "table_harness.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {
const char* const cardBoxes[] = {"dealerHand0", "dealerHand1", "dealerHand2",
                                 "playerHand0", "playerHand1", "playerHand2"};

QImage asRgb(const QImage& image)
{
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDevicePixelRatio(1.0);
    return rgb;
}

QImage cardsFile(const QString& file)
{
    return asRgb(QImage(builtAssetFolder() + QStringLiteral("/Cards/") + file));
}

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    qFatal("no screen %s: run with two_screens.json", qPrintable(name));
}

void moveTo(Table& table, const QString& screen)
{
    table.window->move(screenNamed(screen)->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(table.window->screen()->name(), screen);
}
} // namespace

class TestTableScreenChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(builtAssetFolder()));
        QCOMPARE(screenNamed(QStringLiteral("sharp"))->devicePixelRatio(), 2.0);
        QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("plain"));
    }

    // Each move picks the pictures again: the felt, the cards on show, and the cached faces
    // that later deals show.
    void movingPicksThePicturesForTheNewScreen()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.openFast();
        QCOMPARE(asRgb(shownPicture(table, "playerHand0")), cardsFile(QStringLiteral("back.gif")));

        moveTo(table, QStringLiteral("sharp"));
        for (const char* box : cardBoxes)
            QVERIFY2(asRgb(shownPicture(table, box)) == cardsFile(QStringLiteral("back@2x.gif")), box);
        const auto* felt = table.window->findChild<QLabel*>(QStringLiteral("tableBackground"));
        QCOMPARE(felt->pixmap().size(), QSize(1200, 1098));
        QCOMPARE(table.control<QLabel>("picPairPlusWin")->pixmap().devicePixelRatio(), 2.0);

        table.draw.deal("As Kh 2c", "9s 9h 2d");
        table.click("cmdDeal");
        QCOMPARE(asRgb(shownPicture(table, "playerHand1")), cardsFile(QStringLiteral("13h@2x.gif")));
        table.click("cmdPlay");
        QCOMPARE(asRgb(shownPicture(table, "dealerResults")), cardsFile(QStringLiteral("Pair@2x.gif")));

        // Back on the plain screen the table shows exactly the pictures it shows there from the
        // start, the hand on show included.
        moveTo(table, QStringLiteral("plain"));
        QCOMPARE(asRgb(shownPicture(table, "playerHand1")), cardsFile(QStringLiteral("13h.gif")));
        QCOMPARE(asRgb(shownPicture(table, "dealerResults")), cardsFile(QStringLiteral("Pair.gif")));
        QCOMPARE(felt->pixmap().size(), QSize(600, 549));
        QCOMPARE(table.control("dealerResults")->size(), QSize(329, 57));
        table.draw.deal("Qs Jd 3c", "8s 8h 2d");
        table.click("cmdDeal");
        for (const char* box : {"dealerHand0", "dealerHand1", "dealerHand2"})
            QVERIFY2(asRgb(shownPicture(table, box)) == cardsFile(QStringLiteral("back.gif")), box);
        QCOMPARE(asRgb(shownPicture(table, "playerHand0")), cardsFile(QStringLiteral("12s.gif")));
    }
};

QTEST_MAIN(TestTableScreenChange)
#include "test_table_screen_change.moc"
