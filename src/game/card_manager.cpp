// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/card_manager.h"

PictureLoadError::PictureLoadError(const QString& path)
    : std::runtime_error("cannot load the picture " + path.toStdString())
{
}

QPixmap loadPicture(const QString& path)
{
    QPixmap picture(path);
    if (picture.isNull())
        throw PictureLoadError(path);
    return picture;
}

void cCardManager::init(const Deck& deck, const QString& cardsFolder)
{
    for (std::size_t position = 0; position < images.size(); ++position) {
        const QString stem = QString::fromStdString(deck[position].toString());
        images[position] = loadPicture(cardsFolder + stem + QStringLiteral(".gif"));
    }
}

const QPixmap& cCardManager::getImage(DeckPosition position) const
{
    if (!isDeckPosition(position))
        throw std::out_of_range("getImage: not a deck position");
    return images[static_cast<std::size_t>(position)];
}
