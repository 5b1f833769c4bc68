// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/picture_box.h"

#include "art/picture_loader.h"

#include <QCache>
#include <QLabel>
#include <QPixmap>
#include <QVariant>

namespace {
constexpr const char* pictureFileProperty = "pictureFile";

// The pictures of the sizes the player last zoomed between, so that going back and forth does
// not read the felt again: up to 48 MiB, the felt at 100%, 200% and 300% and the rest.
QPixmap cachedPicture(const QString& path, qreal devicePixelRatio, qreal zoom)
{
    static QCache<QString, QPixmap> pictures(48 * 1024 * 1024);
    const QString key = QStringLiteral("%1|%2|%3").arg(path).arg(devicePixelRatio).arg(zoom);
    if (const QPixmap* picture = pictures.object(key))
        return *picture;
    QPixmap picture = loadPicture(path, devicePixelRatio, zoom);
    if (!picture.isNull())
        pictures.insert(key, new QPixmap(picture), qsizetype(picture.width()) * picture.height() * picture.depth() / 8);
    return picture;
}
} // namespace

bool showPictureFile(QLabel& box, const QString& path, qreal zoom)
{
    const QPixmap picture = loadPicture(path, box.devicePixelRatio(), zoom);
    if (picture.isNull())
        return false;
    showLoadedPicture(box, picture, path);
    return true;
}

void showLoadedPicture(QLabel& box, const QPixmap& picture, const QString& path)
{
    box.setPixmap(picture);
    box.setProperty(pictureFileProperty, path);
}

void pickPicturesAgain(QWidget& window, qreal devicePixelRatio, qreal zoom)
{
    for (QLabel* box : window.findChildren<QLabel*>()) {
        const QString path = box->property(pictureFileProperty).toString();
        if (path.isEmpty())
            continue;
        const QPixmap picture = cachedPicture(path, devicePixelRatio, zoom);
        if (!picture.isNull())
            box->setPixmap(picture);
    }
}
