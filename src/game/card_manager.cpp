// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/card_manager.h"

#include "art/picture_loader.h"

PictureLoadError::PictureLoadError(const QString& path)
    : std::runtime_error("cannot load the picture " + path.toStdString())
{
}

QPixmap loadPictureOrFail(const QString& path, qreal devicePixelRatio)
{
    QPixmap picture = loadPicture(path, devicePixelRatio);
    if (picture.isNull())
        throw PictureLoadError(path);
    return picture;
}

void cCardManager::init(const Deck& deck, const QString& cardsFolder, qreal devicePixelRatio)
{
    for (std::size_t position = 0; position < images.size(); ++position) {
        const QString stem = QString::fromStdString(deck[position].toString());
        const QString file = cardsFolder + stem + QStringLiteral(".gif");
        images[position] = loadPictureOrFail(file, devicePixelRatio);
        files[position] = file;
    }
}

void cCardManager::loadForScale(qreal devicePixelRatio)
{
    for (std::size_t position = 0; position < images.size(); ++position) {
        if (files[position].isEmpty())
            continue;
        const QPixmap picture = loadPicture(files[position], devicePixelRatio);
        if (!picture.isNull())
            images[position] = picture;
    }
}

const QPixmap& cCardManager::getImage(DeckPosition position) const
{
    if (!isDeckPosition(position))
        throw std::out_of_range("getImage: not a deck position");
    return images[static_cast<std::size_t>(position)];
}

const QString& cCardManager::imageFile(DeckPosition position) const
{
    if (!isDeckPosition(position))
        throw std::out_of_range("imageFile: not a deck position");
    return files[static_cast<std::size_t>(position)];
}
