// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/picture_box.h"

#include "art/picture_loader.h"

#include <QLabel>
#include <QPixmap>
#include <QVariant>

namespace {
constexpr const char* pictureFileProperty = "pictureFile";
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
        const QPixmap picture = loadPicture(path, devicePixelRatio, zoom);
        if (!picture.isNull())
            box->setPixmap(picture);
    }
}
