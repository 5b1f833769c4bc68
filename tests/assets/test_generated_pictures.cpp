// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QSet>
#include <QTest>

#include <cstdlib>

namespace {

// Folders given by the build; the trailing "/" lets file names be added straight on.
const QString cardDir = QStringLiteral(TCP_ASSET_DIR "/Cards/");
const QString builtInDir = QStringLiteral(TCP_BUILT_IN_ART_DIR "/");
// Every card face and the back are 93 x 136; the corner areas in cardShowsSuitColourInBothCorners
// are measured from these numbers.
const QSize cardSize(93, 136);
const QSize bannerSize(329, 56);

// Reads a picture with Qt's own GIF reader, as the game does.
QImage readGif(const QString& path)
{
    QImageReader reader(path, "gif");
    return reader.read();
}

// A strong red with little green or blue, loose enough to take in shades of the red suits' ink.
bool isRedInk(QRgb pixel)
{
    return qRed(pixel) > 140 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// All three channels under 70: the ink of the black suits.
bool isDarkInk(QRgb pixel)
{
    return qRed(pixel) < 70 && qGreen(pixel) < 70 && qBlue(pixel) < 70;
}

// Counts the pixels in the area that pass the test. QRect's bottom and right are inclusive, so the
// loops cover exactly width x height pixels.
int countPixels(const QImage& image, const QRect& area, bool (*test)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// All three channels over 200: the white of the table's legends and lines.
bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

// 52 names, the value followed by the suit letter, from "1s" to "13c", in the order s, h, d, c.
QStringList cardFaceNames()
{
    QStringList names;
    for (const QChar suit : QStringLiteral("shdc")) {
        for (int value = 1; value <= 13; ++value)
            names << QString::number(value) + suit;
    }
    return names;
}

// The English category names that name the banner files, from Straight Flush down to Five High,
// plus Did Not Qualify: 16 in all.
QStringList bannerNames()
{
    return {QStringLiteral("Straight Flush"), QStringLiteral("Three of a Kind"),
        QStringLiteral("Straight"), QStringLiteral("Flush"), QStringLiteral("Pair"),
        QStringLiteral("Ace High"), QStringLiteral("King High"), QStringLiteral("Queen High"),
        QStringLiteral("Jack High"), QStringLiteral("Ten High"), QStringLiteral("Nine High"),
        QStringLiteral("Eight High"), QStringLiteral("Seven High"), QStringLiteral("Six High"),
        QStringLiteral("Five High"), QStringLiteral("Did Not Qualify")};
}

// Every picture the game shows, at its layout size.
struct LayoutPicture
{
    QString name;
    QString path;
    QSize size;
};

// The card back, 52 faces, 16 banners and 8 built-in pictures: 77 pictures, each of which gets its
// own rows in the tests that use this list.
QList<LayoutPicture> layoutPictures()
{
    QList<LayoutPicture> pictures{{QStringLiteral("back"), cardDir + "back.gif", cardSize}};
    for (const QString& face : cardFaceNames())
        pictures.append({face, cardDir + face + ".gif", cardSize});
    for (const QString& name : bannerNames())
        pictures.append({name, cardDir + name + ".gif", bannerSize});
    // The sizes of the built-in pictures, matching those test_art_resources expects from the
    // resources.
    const struct
    {
        const char* file;
        QSize size;
    } builtIn[] = {{"background.gif", {600, 549}}, {"win-yellow.gif", {45, 17}},
        {"win-orange.gif", {45, 17}}, {"win-red.gif", {45, 17}}, {"dnq.gif", {46, 17}},
        {"bonus.gif", {52, 23}}, {"banner-straight-flush.gif", bannerSize},
        {"banner-kings-or-better.gif", bannerSize}};
    for (const auto& picture : builtIn)
        pictures.append({QLatin1String(picture.file), builtInDir + picture.file, picture.size});
    return pictures;
}

// Qt's name for the picture drawn at twice the size: "Cards/1s.gif" -> "Cards/1s@2x.gif".
QString doubleSize(const QString& path)
{
    // Assumes a four-letter extension such as ".gif": chopped(4) takes it off before "@2x.gif" is
    // added.
    return path.chopped(4) + QStringLiteral("@2x.gif");
}

// The mean difference of two pictures of one size, over every pixel and channel, 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both pictures are read as 32-bit RGB, so each scan line is an array of QRgb. The two must be
    // the same size: only the left picture's width and height are walked.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x]))
                + std::abs(qBlue(p[x]) - qBlue(q[x]));
        }
    }
    // The sum is over three channels per pixel. A single pixel whose red differs by 30, and
    // nothing else, gives 30 / 3 = 10.
    return sum / (3.0 * left.width() * left.height());
}

} // namespace

class TestGeneratedPictures : public QObject
{
    Q_OBJECT

private slots:
    void readsAtItsSize_data();
    void readsAtItsSize();
    void doubleSizeShowsTheSamePicture_data();
    void doubleSizeShowsTheSamePicture();
    void cardShowsSuitColourInBothCorners_data();
    void cardShowsSuitColourInBothCorners();
    void cardBackHasPattern();
    void legendEndsJustLeftOfItsControl_data();
    void legendEndsJustLeftOfItsControl();
    void backgroundHasBlackBandUnderWhiteLine();
    void iconAtEverySize_data();
    void iconAtEverySize();
    void everyLanguageHasItsLetteredPictures_data();
    void everyLanguageHasItsLetteredPictures();
};

void TestGeneratedPictures::readsAtItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const LayoutPicture& picture : layoutPictures()) {
        QTest::newRow(qPrintable(picture.name)) << picture.path << picture.size;
        // Each picture gives two rows: its layout file, then its @2x file at twice the size.
        QTest::newRow(qPrintable(picture.name + "@2x")) << doubleSize(picture.path) << picture.size * 2;
    }
}

void TestGeneratedPictures::readsAtItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(path, "gif");
    const QImage picture = reader.read();
    QVERIFY2(!picture.isNull(), qPrintable(path + ": " + reader.errorString()));
    QCOMPARE(picture.size(), size);
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    }
    // A GIF holds at most 256 colours, so more distinct pixels would mean the file is not what the
    // generator wrote.
    QVERIFY(colours.size() <= 256);
    // The pictures are opaque; none of them may carry an alpha channel.
    QVERIFY(!picture.hasAlphaChannel());
    // An installed game run by another user must still read it.
    QVERIFY(QFile::permissions(path) & QFileDevice::ReadOther);
}

void TestGeneratedPictures::doubleSizeShowsTheSamePicture_data()
{
    QTest::addColumn<QString>("path");
    for (const LayoutPicture& picture : layoutPictures())
        QTest::newRow(qPrintable(picture.name)) << picture.path;
}

// Drawn again at twice the size, not resampled, yet brought back down it shows the same
// picture: every shape, letter and colour where the small one has it.
void TestGeneratedPictures::doubleSizeShowsTheSamePicture()
{
    QFETCH(QString, path);
    const QImage small = readGif(path);
    const QImage large = readGif(doubleSize(path));
    QCOMPARE(large.size(), small.size() * 2);
    const QImage broughtDown
        = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Smooth scaling averages each 2 x 2 block, so a faithful double size comes back close to the
    // small picture, below 10 on the 0-255 scale.
    const double difference = meanDifference(broughtDown, small);
    QVERIFY2(difference < 10.0, qPrintable(QStringLiteral("mean difference %1").arg(difference)));
    // Cards of a suit, banners and the WIN! tags look much alike: the large picture must still
    // be nearer to its own small picture than to any other picture of that size.
    for (const LayoutPicture& other : layoutPictures()) {
        // Only pictures of the same size can be compared, and the picture itself is skipped.
        if (other.path == path || other.size != small.size())
            continue;
        QVERIFY2(meanDifference(broughtDown, readGif(other.path)) > difference,
                 qPrintable(other.name));
    }
    // Not the small picture with every pixel doubled: its edges are finer than 2 x 2 blocks.
    const QImage blocks = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(large.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Shrinking by dropping pixels and then duplicating each one rebuilds a pixel-doubled picture
    // exactly, so a difference of 0 would mean the large picture is nothing more than the small
    // one enlarged.
    QVERIFY(meanDifference(blocks, large) > 0.0);
}

void TestGeneratedPictures::cardShowsSuitColourInBothCorners_data()
{
    QTest::addColumn<QString>("face");
    for (const QString& face : cardFaceNames())
        QTest::newRow(qPrintable(face)) << face;
}

void TestGeneratedPictures::cardShowsSuitColourInBothCorners()
{
    QFETCH(QString, face);
    const QImage card = readGif(cardDir + face + ".gif");
    // Hearts and diamonds are the red suits; spades and clubs use the dark ink.
    const bool isRedSuit = face.endsWith(QLatin1Char('h')) || face.endsWith(QLatin1Char('d'));
    auto* suitInk = isRedSuit ? isRedInk : isDarkInk;
    const QRect topLeft(2, 3, 18, 34);
    // The top-left area mirrored into the bottom-right corner: 93 - 20 = 73 and 136 - 37 = 99,
    // again 18 x 34.
    const QRect bottomRight(93 - 20, 136 - 37, 18, 34);
    QVERIFY(countPixels(card, topLeft, suitInk) > 40);
    QVERIFY(countPixels(card, bottomRight, suitInk) > 40);
    // Pip cards carry nothing but their suit's colour.
    const int value = face.chopped(1).toInt();
    if (value >= 2 && value <= 10) {
        auto* otherInk = isRedSuit ? isDarkInk : isRedInk;
        QCOMPARE(countPixels(card, card.rect(), otherInk), 0);
        // At least 60 pixels of suit ink per pip in the card's middle: a ten needs more than 600.
        QVERIFY(countPixels(card, QRect(22, 14, 49, 108), suitInk) > 60 * value);
    }
}

void TestGeneratedPictures::cardBackHasPattern()
{
    const QImage back = readGif(cardDir + "back.gif");
    QSet<QRgb> colours;
    // Down the column at x = 20, from y = 10 to 39, the back must change colour at least once; one
    // flat colour would fail.
    for (int y = 10; y < 40; ++y)
        colours.insert(back.pixel(20, y));
    QVERIFY(colours.size() >= 2);
}

void TestGeneratedPictures::legendEndsJustLeftOfItsControl_data()
{
    QTest::addColumn<QRect>("control");
    QTest::newRow("PAIR PLUS:") << QRect(88, 216, 25, 17);
    QTest::newRow("ANTE:") << QRect(88, 248, 25, 17);
    QTest::newRow("PLAY:") << QRect(88, 280, 25, 17);
    QTest::newRow("BET:") << QRect(416, 376, 65, 17);
    QTest::newRow("LAST WIN:") << QRect(416, 398, 65, 17);
    QTest::newRow("BALANCE:") << QRect(416, 421, 65, 17);
}

void TestGeneratedPictures::legendEndsJustLeftOfItsControl()
{
    QFETCH(QRect, control);
    const QImage table = readGif(builtInDir + "background.gif");
    // A strip 12 pixels wide just left of the control, kept 2 pixels in from its top and bottom:
    // for PAIR PLUS, QRect(76, 218, 12, 13).
    const QRect justLeft(control.left() - 12, control.top() + 2, 12, control.height() - 4);
    QVERIFY(countPixels(table, justLeft, isWhite) > 5);
    // There is no white inside the control and none in the 3 pixels just left of it, so the legend
    // stops short of the control instead of running under it.
    QCOMPARE(countPixels(table, control, isWhite), 0);
    QCOMPARE(countPixels(table, QRect(control.left() - 3, control.top(), 3, 17), isWhite), 0);
}

void TestGeneratedPictures::backgroundHasBlackBandUnderWhiteLine()
{
    const QImage table = readGif(builtInDir + "background.gif");
    // The white line at y = 503 over the black band at y = 520, black down to the bottom row, y =
    // 548, at the left edge.
    QVERIFY(isWhite(table.pixel(300, 503)));
    QCOMPARE(table.pixel(300, 520), qRgb(0, 0, 0));
    QCOMPARE(table.pixel(10, 548), qRgb(0, 0, 0));
    // The legend of the sound list sits above it, inside its width.
    QVERIFY(countPixels(table, QRect(504, 382, 81, 16), isWhite) > 20);
}

void TestGeneratedPictures::iconAtEverySize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestGeneratedPictures::iconAtEverySize()
{
    QFETCH(int, size);
    // One file for each size, named by its side in pixels: "16.png" up to "256.png".
    const QImage icon(QStringLiteral(TCP_ICON_DIR "/%1.png").arg(size));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(!icon.hasAlphaChannel());
    QCOMPARE(icon.pixel(0, 0), qRgb(0, 255, 0));
    // For 16 that is pixel (8, 6), which has to be black.
    QCOMPARE(icon.pixel(size / 2, size * 2 / 5), qRgb(0, 0, 0));
}

// The pictures with words, painted again in each language beside the English ones (in a
// folder named by the language), at both sizes. Their words differ from the English, so the
// pictures do too; a picture whose words are the same in the language (the German "Flush")
// may be the same.
void TestGeneratedPictures::everyLanguageHasItsLetteredPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("englishPath");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("isWordChanged");
    for (const char* language : {"de", "fr", "es"}) {
        const QString folder = QLatin1String(language) + QLatin1Char('/');
        for (const QString& name : bannerNames()) {
            // Only the German Flush banners, Straight Flush and Flush, may match the English ones;
            // every other translated picture must differ.
            const bool isChanged = !(qstrcmp(language, "de") == 0 && name.contains(QLatin1String("Flush")));
            QTest::newRow(qPrintable(folder + name))
                << cardDir + folder + name + ".gif" << cardDir + name + ".gif" << bannerSize << isChanged;
        }
        for (const char* file : {"background.gif", "win-yellow.gif", "win-orange.gif", "win-red.gif", "dnq.gif"}) {
            const QString english = builtInDir + QLatin1String(file);
            // The expected size of a built-in picture is that of its English file, as read here.
            QTest::newRow(qPrintable(folder + QLatin1String(file)))
                << builtInDir + folder + QLatin1String(file) << english << readGif(english).size() << true;
        }
    }
}

void TestGeneratedPictures::everyLanguageHasItsLetteredPictures()
{
    QFETCH(QString, path);
    QFETCH(QString, englishPath);
    QFETCH(QSize, size);
    QFETCH(bool, isWordChanged);
    const QImage picture = readGif(path);
    QCOMPARE(picture.size(), size);
    // Each language's picture also has its @2x file, at twice the size.
    QCOMPARE(readGif(doubleSize(path)).size(), size * 2);
    // Any difference counts: a mean above 0 shows the picture is not the English one copied.
    if (isWordChanged)
        QVERIFY(meanDifference(picture, readGif(englishPath)) > 0.0);
}

QTEST_MAIN(TestGeneratedPictures)
#include "test_generated_pictures.moc"
