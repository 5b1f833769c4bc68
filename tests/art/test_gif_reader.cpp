// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "art/gif_reader.h"
#include "art/picture_loader.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <QTest>

namespace {
// A picture of 2 x 1 pixels, red and blue, from a global table of two colours: the LZW codes
// clear (4), 0, 1 and end (5), three bits each.
QByteArray twoPixelGif(bool transparent, bool interlaced)
{
    QByteArray gif("GIF89a\x02\x00\x01\x00\x80\x00\x00", 13);
    gif.append("\xff\x00\x00\x00\x00\xff", 6);
    if (transparent)
        gif.append("\x21\xf9\x04\x01\x00\x00\x01\x00", 8); // colour 1 is see-through
    gif.append("\x2c\x00\x00\x00\x00\x02\x00\x01\x00", 9);
    gif.append(interlaced ? '\x40' : '\x00');
    gif.append("\x02\x02\x44\x0a\x00\x3b", 6);
    return gif;
}

QImage readByQt(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer, "gif").read();
}

// The same pixels, whatever each reader keeps them in.
QImage asRgb(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_RGB32);
}

QStringList generatedGifs()
{
    QStringList files;
    for (const QString& folder : {QStringLiteral(TCP_TEST_ASSET_DIR "/Cards"), QStringLiteral(TCP_BUILT_IN_ART_DIR)}) {
        QDirIterator found(folder, {QStringLiteral("*.gif")}, QDir::Files);
        while (found.hasNext())
            files << found.next();
    }
    return files;
}
} // namespace

// The game reads its GIFs with giflib; Qt's reader is the reference, and the fallback.
class TestGifReader : public QObject
{
    Q_OBJECT

private slots:
    // Every picture the generator makes reads exactly as Qt reads it.
    void readsEveryGeneratedPictureAsQtDoes()
    {
        const QStringList files = generatedGifs();
        QVERIFY(files.size() > 53);
        for (const QString& path : files) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const QImage ours = readSimpleGif(bytes);
            QVERIFY2(!ours.isNull(), qPrintable(path));
            QVERIFY2(asRgb(ours) == asRgb(readByQt(bytes)), qPrintable(path));
        }
    }

    // What giflib leaves aside is read by Qt; what neither can read is no picture at all.
    void leavesOtherGifsToQt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("isOurs");
        QTest::addColumn<bool>("isPicture");
        const QByteArray plain = twoPixelGif(false, false);
        QTest::newRow("plain") << plain << true << true;
        QTest::newRow("transparent") << twoPixelGif(true, false) << false << true;
        QTest::newRow("interlaced") << twoPixelGif(false, true) << false << true;
        QTest::newRow("two frames") << plain.left(plain.size() - 1) + plain.mid(19) << false << true;
        QTest::newRow("cut short") << plain.left(14) << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
        QTest::newRow("not a picture") << QByteArray("GIF89a but no more") << false << false;
    }

    void leavesOtherGifsToQt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, isOurs);
        QFETCH(bool, isPicture);
        const QImage ours = readSimpleGif(bytes);
        QCOMPARE(!ours.isNull(), isOurs);
        if (isOurs) {
            QCOMPARE(asRgb(ours), asRgb(readByQt(bytes)));
            QCOMPARE(ours.pixel(0, 0), qRgb(255, 0, 0));
            QCOMPARE(ours.pixel(1, 0), qRgb(0, 0, 255));
        }

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.gif"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QImage loaded = readPicture(path, 1.0);
        QCOMPARE(!loaded.isNull(), isPicture);
        if (isPicture)
            QCOMPARE(loaded.convertToFormat(QImage::Format_ARGB32), readByQt(bytes).convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_GUILESS_MAIN(TestGifReader)
#include "test_gif_reader.moc"
