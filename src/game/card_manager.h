// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"

#include <QPixmap>
#include <QString>

#include <array>
#include <stdexcept>

// A picture file that is missing or cannot be read.
class PictureLoadError : public std::runtime_error
{
public:
    explicit PictureLoadError(const QString& path);
};

// The picture in a file, drawn for a screen of the given device pixel ratio (see
// art/picture_loader.h), or PictureLoadError when the file cannot be read.
QPixmap loadPictureOrFail(const QString& path, qreal devicePixelRatio);

// The 52 card faces, loaded once at start-up so that no card is read from a file in play.
class cCardManager
{
public:
    // Load the face of every deck position from "<cardsFolder><card text>.gif", position 0
    // first, drawn for a screen of devicePixelRatio. A missing face throws PictureLoadError
    // there: the faces before it stay loaded, the later ones stay empty.
    void init(const Deck& deck, const QString& cardsFolder, qreal devicePixelRatio = 1.0);
    // Loads every face that init loaded again for a screen of another scale; a face that can
    // no longer be read keeps the picture it has.
    void loadForScale(qreal devicePixelRatio);
    // The cached face of a deck position (an empty picture if it never loaded);
    // std::out_of_range outside 0-51.
    const QPixmap& getImage(DeckPosition position) const;
    // The file that face came from.
    const QString& imageFile(DeckPosition position) const;

private:
    std::array<QPixmap, deckSize> images;
    std::array<QString, deckSize> files;
};
