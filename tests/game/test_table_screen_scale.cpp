// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// The table on a sharp screen. CTest runs it at QT_SCALE_FACTOR 2 and 1.5.
#include "reliability/folder_copy.h"
#include "table_harness.h"

#include "game/table_layout.h"

#include <QApplication>
#include <QImageReader>

namespace {
const char* const cardBoxes[] = {"dealerHand0", "dealerHand1", "dealerHand2",
                                 "playerHand0", "playerHand1", "playerHand2"};

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QImage asRgb(const QImage& image)
{
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDevicePixelRatio(1.0);
    return rgb;
}

QImage doubleSizeCardsPicture(const QString& stem)
{
    return asRgb(QImage(builtAssetFolder() + QStringLiteral("/Cards/") + stem + QStringLiteral("@2x.gif")));
}

// The screen pixels of a control in a grab of the whole window.
QImage screenPixels(const QPixmap& grab, const QWidget& control, QSize pixels)
{
    const QPoint topLeft = (QPointF(control.pos()) * grab.devicePixelRatio()).toPoint();
    return asRgb(grab.toImage().copy(QRect(topLeft, pixels)));
}
} // namespace

class TestTableScreenScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(builtAssetFolder()));
        ratio = qApp->devicePixelRatio();
        QVERIFY2(ratio > 1.0, "run with QT_SCALE_FACTOR above 1");
    }

    // Each card box on screen holds the pixels of the picture drawn at twice the size: at 200%
    // exactly the pixels of back@2x.gif, at 150% that picture brought down to the screen's
    // pixels, one picture pixel to one screen pixel.
    void cardBoxesShowTheSharpBack()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.open();
        const QPixmap grab = table.window->grab();
        QCOMPARE(grab.devicePixelRatio(), ratio);
        const QSize boxPixels = (QSizeF(93, 136) * ratio).toSize();
        for (const char* name : cardBoxes) {
            const QLabel* box = table.control<QLabel>(name);
            QCOMPARE(box->pixmap().size(), boxPixels);
            QCOMPARE(box->pixmap().devicePixelRatio(), ratio);
            const QImage shown = screenPixels(grab, *box, boxPixels);
            QVERIFY2(shown == asRgb(box->pixmap().toImage()), name);
            if (ratio == 2.0)
                QVERIFY2(shown == doubleSizeCardsPicture(QStringLiteral("back")), name);
        }
    }

    // Places and sizes stay those of the layout, in the screen's logical pixels.
    void layoutKeepsItsPlaces()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.open();
        QCOMPARE(table.window->size(), QSize(tableWidth, tableHeight));
        for (const ControlSpec& row : tableLayout) {
            const QWidget* control = table.window->findChild<QWidget*>(qText(row.name));
            QVERIFY(control);
            QCOMPARE(control->geometry(), QRect(row.left, row.top, row.width, row.height));
        }
        const auto* felt = table.window->findChild<QLabel*>(QStringLiteral("tableBackground"));
        QCOMPARE(felt->pixmap().deviceIndependentSize().toSize(), QSize(600, 549));
        QCOMPARE(felt->pixmap().devicePixelRatio(), ratio);
    }

    // Dealt faces, the hand-name banners and the result tags are all the sharp pictures.
    void showdownIsSharp()
    {
        Table table(QStringLiteral("1000"), QStringLiteral("1"));
        table.openFast();
        table.draw.deal("5s 6h 7d", "9s 9h 2c");
        table.click("cmdDeal");
        table.click("cmdPlay");
        for (const char* name : {"playerHand0", "dealerHand2", "playerResults", "dealerResults", "picAnteBonus", "picPairPlusWin"}) {
            const QPixmap picture = table.control<QLabel>(name)->pixmap();
            QCOMPARE(picture.devicePixelRatio(), ratio);
            QVERIFY2(picture.width() > picture.deviceIndependentSize().width(), name);
        }
        if (ratio == 2.0) {
            QVERIFY(asRgb(shownPicture(table, "playerHand0")) == doubleSizeCardsPicture(QStringLiteral("5s")));
            QVERIFY(asRgb(shownPicture(table, "playerResults")) == doubleSizeCardsPicture(QStringLiteral("Straight")));
        }
        QCOMPARE(table.control("playerResults")->size(), QSize(329, 57));
    }

    // A missing "@2x" face costs only sharpness: that card shows its small face, scaled up by
    // the screen, and the table starts and deals as usual.
    void missingDoubleSizeFaceFallsBackToTheSmallFace()
    {
        FolderCopy cards(builtAssetFolder(), QStringLiteral("Cards"));
        QVERIFY(cards.isValid());
        const HiddenFile missing(cards, QStringLiteral("1s@2x.gif"));
        QVERIFY(missing.isValid());
        Table table(QStringLiteral("2500"), QStringLiteral("1"));
        table.openFast();
        QCOMPARE(table.text("lblCredits"), QStringLiteral("2500"));
        table.draw.deal("As 6h 7d", "9s 9h 2c");
        table.click("cmdDeal");
        const QPixmap ace = table.control<QLabel>("playerHand0")->pixmap();
        QCOMPARE(ace.size(), QSize(93, 136));
        QCOMPARE(asRgb(ace.toImage()), asRgb(facePicture("As")));
        QCOMPARE(table.control<QLabel>("playerHand1")->pixmap().devicePixelRatio(), ratio);
    }

private:
    qreal ratio = 1.0;
};

QTEST_MAIN(TestTableScreenScale)
#include "test_table_screen_scale.moc"
