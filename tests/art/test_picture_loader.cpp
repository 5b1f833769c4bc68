// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "art/picture_loader.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A layout picture of 4 x 3 pixels in one colour; its "@2x" file, when there is one, in another,
// so that what is shown tells which file was read.
const QSize layoutSize(4, 3);
// One colour for each drawn size, so that the pixel at (1, 1) shows whether the layout file, the
// @2x file or the @3x file was read.
const QColor layoutColour(200, 0, 0);
const QColor doubleColour(0, 0, 200);
const QColor tripleColour(0, 200, 0);

// Good is twice the layout size; WrongSize is three times it (12 x 9); Garbage is bytes that no
// reader takes as a picture.
enum class DoubleFile { Missing, Good, Garbage, WrongSize };

bool writePicture(const QString& path, QSize size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // Always written as PNG, and each path these tests write ends in ".png".
    return picture.save(path, "PNG");
}

bool writeGarbage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0;
}
} // namespace

// Needed before DoubleFile can be a data column that QFETCH reads back.
Q_DECLARE_METATYPE(DoubleFile)

class TestPictureLoader : public QObject
{
    Q_OBJECT

private slots:
    // "@2x" goes before the extension of the file name only: a dot in a folder name is left alone,
    // and a name with no extension gets "@2x" on its end.
    void doubleSizeSitsBesideTheFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("doubleSize");
        QTest::newRow("card") << "Cards/1s.gif" << "Cards/1s@2x.gif";
        QTest::newRow("name with blanks") << "Cards/Did Not Qualify.gif" << "Cards/Did Not Qualify@2x.gif";
        QTest::newRow("resource") << ":/art/win-red.gif" << ":/art/win-red@2x.gif";
        QTest::newRow("dot in a folder name") << "/opt/game.d/Cards/back.gif" << "/opt/game.d/Cards/back@2x.gif";
        QTest::newRow("no extension") << "/opt/game.d/back" << "/opt/game.d/back@2x";
    }

    void doubleSizeSitsBesideTheFile()
    {
        QFETCH(QString, path);
        QTEST(doubleSizePath(path), "doubleSize");
    }

    void picksTheFileForTheScale_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<DoubleFile>("doubleFile");
        QTest::addColumn<QColor>("shownColour");
        QTest::addColumn<QSize>("pixels");

        QTest::newRow("100%") << 1.0 << DoubleFile::Good << layoutColour << layoutSize;
        QTest::newRow("200%") << 2.0 << DoubleFile::Good << doubleColour << layoutSize * 2;
        // 1.5 asks for 4 x 1.5 = 6 by 3 x 1.5 = 4.5 pixels; the row expects 6 x 5, taken down from
        // the 8 x 6 double file rather than up from the 4 x 3 one.
        QTest::newRow("150% brings the double size down") << 1.5 << DoubleFile::Good << doubleColour << QSize(6, 5);
        // No file is larger than @2x here, so at 300% the 8 x 6 pixels are kept, not blown up to
        // 12 x 9.
        QTest::newRow("300% keeps the double size") << 3.0 << DoubleFile::Good << doubleColour << layoutSize * 2;
        QTest::newRow("200%, double size missing") << 2.0 << DoubleFile::Missing << layoutColour << layoutSize;
        QTest::newRow("200%, double size unreadable") << 2.0 << DoubleFile::Garbage << layoutColour << layoutSize;
        // A @2x file of 12 x 9 is refused like a missing one, and the layout file is shown
        // instead.
        QTest::newRow("200%, double size of the wrong size") << 2.0 << DoubleFile::WrongSize << layoutColour << layoutSize;
        // With only the layout file, 150% keeps its 4 x 3 pixels rather than enlarging them.
        QTest::newRow("150%, double size missing") << 1.5 << DoubleFile::Missing << layoutColour << layoutSize;
    }

    void picksTheFileForTheScale()
    {
        QFETCH(qreal, ratio);
        QFETCH(DoubleFile, doubleFile);
        QFETCH(QColor, shownColour);
        QFETCH(QSize, pixels);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tag.png"));
        const QString doublePath = folder.filePath(QStringLiteral("tag@2x.png"));
        QVERIFY(writePicture(path, layoutSize, layoutColour));
        if (doubleFile == DoubleFile::Good)
            QVERIFY(writePicture(doublePath, layoutSize * 2, doubleColour));
        else if (doubleFile == DoubleFile::WrongSize)
            QVERIFY(writePicture(doublePath, layoutSize * 3, doubleColour));
        else if (doubleFile == DoubleFile::Garbage)
            QVERIFY(writeGarbage(doublePath));

        const QPixmap picture = loadPicture(path, ratio);
        QVERIFY(!picture.isNull());
        // The pixel size depends on the file and the scale, while the next check holds the size on
        // the screen fixed at 4 x 3 in every row.
        QCOMPARE(picture.size(), pixels);
        // It lands at its layout size on the screen, whichever file it came from.
        QCOMPARE(picture.deviceIndependentSize().toSize(), layoutSize);
        // The colour shows which file was read, since every file is one flat colour.
        QCOMPARE(picture.toImage().pixelColor(1, 1), shownColour);
    }

    // The table zoomed: the pixels wanted are zoom x screen scale per layout pixel, from the
    // smallest drawn size that has them, and the picture lands at its layout size x zoom.
    void picksTheFileForZoomTimesScreen_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<bool>("hasTripleFile");
        QTest::addColumn<QColor>("shownColour");
        QTest::addColumn<QSize>("pixels");

        QTest::newRow("200% on 100%") << 1.0 << 2.0 << true << doubleColour << layoutSize * 2;
        // Zoom 1.25 on a 100% screen wants 5 x 3.75 pixels, so 5 x 4, brought down from the 8 x 6
        // @2x file.
        QTest::newRow("125% on 100% brings the double size down") << 1.0 << 1.25 << true << doubleColour << QSize(5, 4);
        QTest::newRow("300% on 100%") << 1.0 << 3.0 << true << tripleColour << layoutSize * 3;
        // 2.5 wants 10 x 7.5 pixels, so 10 x 8, brought down from the 12 x 9 @3x file.
        QTest::newRow("250% on 100% brings the triple size down") << 1.0 << 2.5 << true << tripleColour << QSize(10, 8);
        // The zoom and the screen scale multiply: 1.5 x 2.0 = 3 pixels per layout pixel, which the
        // @3x file has exactly.
        QTest::newRow("150% on 200%") << 2.0 << 1.5 << true << tripleColour << layoutSize * 3;
        // 3.0 x 2.0 = 6 pixels per layout pixel, more than any file has; the largest file, @3x, is
        // kept as it is.
        QTest::newRow("300% on 200% keeps the triple size") << 2.0 << 3.0 << true << tripleColour << layoutSize * 3;
        QTest::newRow("300% on 100%, triple size missing") << 1.0 << 3.0 << false << doubleColour << layoutSize * 2;
        // Without @3x, 2.5 falls back to the largest file there is, @2x at 8 x 6, rather than
        // enlarging it.
        QTest::newRow("250% on 100%, triple size missing") << 1.0 << 2.5 << false << doubleColour << layoutSize * 2;
    }

    void picksTheFileForZoomTimesScreen()
    {
        QFETCH(qreal, ratio);
        QFETCH(qreal, zoom);
        QFETCH(bool, hasTripleFile);
        QFETCH(QColor, shownColour);
        QFETCH(QSize, pixels);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tag.png"));
        QVERIFY(writePicture(path, layoutSize, layoutColour));
        QVERIFY(writePicture(folder.filePath(QStringLiteral("tag@2x.png")), layoutSize * 2, doubleColour));
        if (hasTripleFile)
            QVERIFY(writePicture(folder.filePath(QStringLiteral("tag@3x.png")), layoutSize * 3, tripleColour));

        const QPixmap picture = loadPicture(path, ratio, zoom);
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.toImage().pixelColor(1, 1), shownColour);
        // The rounded pixel count can leave the shown size off by a fraction: in the 250% row the
        // 8 pixels of height stand for 7.5, a gap of exactly 0.5, which the check below still
        // allows.
        const QSizeF shown = picture.deviceIndependentSize();
        // Whole pixels: within half a pixel of the exact size.
        QVERIFY2(qAbs(shown.width() - layoutSize.width() * zoom) <= 0.5 && qAbs(shown.height() - layoutSize.height() * zoom) <= 0.5,
                 qPrintable(QStringLiteral("lands at %1 x %2").arg(shown.width()).arg(shown.height())));
    }

    // Without its layout file a picture is missing on every screen, as it is at 100%.
    void missingLayoutFileIsMissingAtEveryScale_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("100%") << 1.0;
        QTest::newRow("150%") << 1.5;
        QTest::newRow("200%") << 2.0;
    }

    void missingLayoutFileIsMissingAtEveryScale()
    {
        QFETCH(qreal, ratio);
        QTemporaryDir folder;
        QVERIFY(writePicture(folder.filePath(QStringLiteral("tag@2x.png")), layoutSize * 2, doubleColour));
        // An @2x file alone never stands in for a missing layout file, whatever the scale.
        QVERIFY(loadPicture(folder.filePath(QStringLiteral("tag.png")), ratio).isNull());
    }

    // Read ahead on a worker, a picture becomes the same pixmap as loadPicture() makes, and
    // in the format that pixmap keeps, so nothing is left to convert on the user-interface thread.
    void readForTheScreenIsWhatThePixmapKeeps_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<qreal>("ratio");
        // Opaque, fully see-through and half see-through colours, since each can take a different
        // pixmap format; the 150% and 200% rows read the @2x file.
        QTest::newRow("opaque") << QColor(200, 0, 0) << 1.0;
        QTest::newRow("see-through") << QColor(0, 0, 200, 0) << 1.0;
        QTest::newRow("half see-through") << QColor(0, 200, 0, 128) << 1.0;
        QTest::newRow("opaque, at 150%") << QColor(200, 0, 0) << 1.5;
        QTest::newRow("half see-through, at 200%") << QColor(0, 200, 0, 128) << 2.0;
    }

    void readForTheScreenIsWhatThePixmapKeeps()
    {
        QFETCH(QColor, colour);
        QFETCH(qreal, ratio);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        QImage picture(layoutSize, QImage::Format_ARGB32);
        picture.fill(colour);
        // With this pixel even the see-through row is not wholly transparent.
        picture.setPixel(0, 0, qRgb(1, 2, 3)); // one opaque pixel in any case
        QVERIFY(picture.save(path, "PNG"));
        // The @2x file is the same picture enlarged, so every row shows the same content whichever
        // file is read.
        QVERIFY(picture.scaled(layoutSize * 2).save(folder.filePath(QStringLiteral("picture@2x.png")), "PNG"));

        const QImage ahead = readPictureForScreen(path, ratio);
        const QImage shown = loadPicture(path, ratio).toImage();
        QVERIFY(!shown.isNull());
        // The format, the pixels and the ratio must all match, and a round trip through QPixmap
        // must leave the image unchanged, which shows no conversion is left for later.
        QCOMPARE(ahead.format(), shown.format());
        QCOMPARE(ahead, shown);
        QCOMPARE(ahead.devicePixelRatio(), shown.devicePixelRatio());
        QCOMPARE(QPixmap::fromImage(ahead).toImage(), shown);
    }

    void readForTheScreenOfAMissingFileIsNoPicture()
    {
        // A file that is not there gives a null image.
        QVERIFY(readPictureForScreen(QStringLiteral("/no/such/picture.gif"), 1.0).isNull());
    }
};

// QTEST_MAIN, not the guiless form, because QPixmap needs a GUI application.
QTEST_MAIN(TestPictureLoader)
#include "test_picture_loader.moc"
