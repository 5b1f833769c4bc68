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

// The picture in a file, or PictureLoadError.
QPixmap loadPicture(const QString& path);

// The 52 card faces, loaded once at start-up so that no card is read from a file in play.
class cCardManager
{
public:
    // Load the face of every deck position from "<cardsFolder><card text>.gif", position 0
    // first. A missing face throws PictureLoadError there: the faces before it stay loaded,
    // the later ones stay empty.
    void init(const Deck& deck, const QString& cardsFolder);
    // The cached face of a deck position (an empty picture if it never loaded);
    // std::out_of_range outside 0-51.
    const QPixmap& getImage(DeckPosition position) const;

private:
    std::array<QPixmap, deckSize> images;
};
