// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "art/picture_loader.h"

#include "art/gif_reader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {
bool isGif(const QString& path)
{
    return path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive);
}

// The picture in a file: our own GIFs through giflib, anything else through Qt's readers.
QImage readFile(const QString& path)
{
    if (!isGif(path))
        return QImage(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QImage picture = readSimpleGif(bytes);
    if (picture.isNull()) {
        QBuffer buffer;
        buffer.setData(bytes);
        picture = QImageReader(&buffer, "gif").read();
    }
    return picture;
}

// The picture's size from its header, without decoding it. A GIF keeps it in bytes 6 to 9.
QSize readSize(const QString& path)
{
    if (!isGif(path))
        return QImageReader(path).size();
    QFile file(path);
    std::array<unsigned char, 10> header{};
    if (!file.open(QIODevice::ReadOnly)
        || file.read(reinterpret_cast<char*>(header.data()), header.size()) != qint64(header.size())
        || (std::memcmp(header.data(), "GIF87a", 6) != 0 && std::memcmp(header.data(), "GIF89a", 6) != 0))
        return {};
    return QSize(header[6] | header[7] << 8, header[8] | header[9] << 8);
}
} // namespace

QString sizedPath(const QString& path, int times)
{
    const QString suffix = QStringLiteral("@%1x").arg(times);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype folderEnd = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= folderEnd)
        return path + suffix;
    return path.left(dot) + suffix + path.mid(dot);
}

QImage readPicture(const QString& path, qreal devicePixelRatio, qreal zoom)
{
    const qreal scale = devicePixelRatio * zoom;
    if (scale <= 1.0)
        return readFile(path);
    // The header alone gives the layout size; the small picture is decoded only if needed.
    const QSize layoutSize = readSize(path);
    if (!layoutSize.isValid() || layoutSize.isEmpty())
        return {};
    // The smallest drawn size that is not smaller than the screen wants, then the smaller ones.
    constexpr int largestSet = 3;
    for (int times = std::min(largestSet, static_cast<int>(std::ceil(scale - 1e-9))); times > 1; --times) {
        QImage large = readFile(sizedPath(path, times));
        if (large.size() != layoutSize * times)
            continue;
        if (scale < times) {
            // One picture pixel to one screen pixel, so the screen does no scaling of its own.
            const QSize screenSize = (QSizeF(layoutSize) * scale).toSize();
            large = large.scaled(screenSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            large.setDevicePixelRatio(devicePixelRatio);
        } else {
            large.setDevicePixelRatio(times / zoom);
        }
        return large;
    }
    QImage small = readFile(path);
    small.setDevicePixelRatio(1.0 / zoom);
    return small;
}

QImage readPictureForScreen(const QString& path, qreal devicePixelRatio, qreal zoom)
{
    QImage picture = readPicture(path, devicePixelRatio, zoom);
    if (picture.isNull())
        return picture;
    // As Qt's raster pixmaps choose: opaque unless a pixel shows through.
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (std::any_of(line, line + picture.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return picture;
    }
    picture.convertTo(QImage::Format_RGB32);
    return picture;
}

QPixmap loadPicture(const QString& path, qreal devicePixelRatio, qreal zoom)
{
    return QPixmap::fromImage(readPicture(path, devicePixelRatio, zoom));
}
