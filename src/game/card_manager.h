// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"

#include <QPixmap>
#include <QString>

#include <QImage>

#include <array>
#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

// A picture file that is missing or cannot be read.
class PictureLoadError : public std::runtime_error
{
public:
    explicit PictureLoadError(const QString& path);
};

// The picture of the file at path as read ahead for the screen (readPictureForScreen() in
// art/picture_loader.h), as a pixmap; PictureLoadError when the file could not be read.
QPixmap pictureOrFail(QImage picture, const QString& path);

// The 52 face files of a deck, "<cardsFolder><card text>.gif", read on worker threads from the
// moment it is made, so that start-up can go on meanwhile. Destroying it waits for the workers.
class FaceFiles
{
public:
    FaceFiles(const Deck& deck, const QString& cardsFolder, qreal devicePixelRatio, qreal zoom = 1.0);
    // The same files read again, in their order.
    FaceFiles(std::vector<QString> files, qreal devicePixelRatio, qreal zoom);
    FaceFiles(const FaceFiles&) = delete;
    FaceFiles& operator=(const FaceFiles&) = delete;
    ~FaceFiles();

    // The file of each deck position and its picture (null if it could not be read), in deck
    // order, once every worker is done.
    std::vector<std::pair<QString, QImage>> take();

private:
    std::vector<QString> files;
    std::vector<std::future<std::vector<QImage>>> parts;
};

// The 52 card faces, loaded once at start-up so that no card is read from a file in play. They
// are kept as read (one byte a pixel for the generated faces) and drawn when handed out.
class cCardManager
{
public:
    // Load the face of every deck position from "<cardsFolder><card text>.gif", drawn for a
    // screen of devicePixelRatio. The first face in deck order that cannot be read throws
    // PictureLoadError: the faces before it stay loaded, the later ones stay empty.
    void init(const Deck& deck, const QString& cardsFolder, qreal devicePixelRatio = 1.0);
    // The same with faces already being read.
    void init(FaceFiles& faces);
    // Loads every face that init loaded again for a screen of another scale or another zoom of
    // the table, on worker threads: the first face asked for after it waits for them. A face
    // that can no longer be read keeps the picture it has.
    void loadForScale(qreal devicePixelRatio, qreal zoom = 1.0);
    // The face of a deck position, ready to draw (an empty picture if it never loaded);
    // std::out_of_range outside 0-51.
    QPixmap getImage(DeckPosition position);
    // The file that face came from.
    const QString& imageFile(DeckPosition position) const;

private:
    void takeFacesRead();

    std::array<QImage, deckSize> images;
    std::array<QString, deckSize> files;
    std::unique_ptr<FaceFiles> facesBeingRead; // for another scale, since loadForScale
};
