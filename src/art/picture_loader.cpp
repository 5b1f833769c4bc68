// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "art/picture_loader.h"

#include <QImage>
#include <QImageReader>
#include <QSize>

QString doubleSizePath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype folderEnd = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= folderEnd)
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QPixmap loadPicture(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0)
        return QPixmap(path);
    // The header alone gives the layout size; the small picture is decoded only if needed.
    const QSize layoutSize = QImageReader(path).size();
    if (!layoutSize.isValid())
        return {};
    QImage large = QImageReader(doubleSizePath(path)).read();
    if (large.size() != layoutSize * 2)
        return QPixmap(path);
    if (devicePixelRatio < 2.0) {
        // One picture pixel to one screen pixel, so the screen does no scaling of its own.
        const QSize screenSize = (QSizeF(layoutSize) * devicePixelRatio).toSize();
        large = large.scaled(screenSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        large.setDevicePixelRatio(devicePixelRatio);
    } else {
        large.setDevicePixelRatio(2.0);
    }
    return QPixmap::fromImage(std::move(large));
}
