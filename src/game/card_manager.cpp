// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/card_manager.h"

#include "art/picture_loader.h"

#include <QThread>

#include <algorithm>

// The message carries the path as standard text, so what() names the file that failed.
PictureLoadError::PictureLoadError(const QString& path)
    : std::runtime_error("cannot load the picture " + path.toStdString())
{
}

QPixmap pictureOrFail(QImage picture, const QString& path)
{
    // A null image means the read failed, and it becomes an exception rather than an empty pixmap.
    if (picture.isNull())
        throw PictureLoadError(path);
    // The pixels are handed to the pixmap, not copied.
    return QPixmap::fromImage(std::move(picture));
}

namespace {
std::vector<QString> faceFilesOf(const Deck& deck, const QString& cardsFolder)
{
    std::vector<QString> files;
    // One file per deck position, in deck order and named by the card's text, so entry i of the
    // list is always position i.
    for (std::size_t position = 0; position < deckSize; ++position)
        files.push_back(cardsFolder + QString::fromStdString(deck[position].toString()) + QStringLiteral(".gif"));
    return files;
}
} // namespace

FaceFiles::FaceFiles(const Deck& deck, const QString& cardsFolder, qreal devicePixelRatio, qreal zoom)
    : FaceFiles(faceFilesOf(deck, cardsFolder), devicePixelRatio, zoom)
{
}

FaceFiles::FaceFiles(std::vector<QString> faceFiles, qreal devicePixelRatio, qreal zoom)
    : files(std::move(faceFiles))
{
    // Each worker reads every n-th file: the faces at 2x are alike in size, so the parts are even.
    const auto workers = static_cast<std::size_t>(std::clamp(QThread::idealThreadCount(), 1, 4));
    // One future per worker: with 4 workers, worker 1 reads positions 1, 5, 9, … 49, and its
    // result holds them in that order.
    for (std::size_t first = 0; first < workers; ++first) {
        // The list is captured by value, so each worker reads from its own copy rather than from
        // the member.
        parts.push_back(std::async(std::launch::async, [paths = files, first, workers, devicePixelRatio, zoom] {
            std::vector<QImage> pictures;
            for (std::size_t position = first; position < paths.size(); position += workers)
                pictures.push_back(readPicture(paths[position], devicePixelRatio, zoom));
            return pictures;
        }));
    }
}

FaceFiles::~FaceFiles()
{
    // A future that take has already collected is no longer valid and is skipped, so only reads
    // nobody took are waited for.
    for (auto& part : parts)
        if (part.valid())
            part.wait();
}

std::vector<std::pair<QString, QImage>> FaceFiles::take()
{
    std::vector<std::vector<QImage>> read;
    // get blocks until that worker finishes, and it leaves the future invalid.
    for (auto& part : parts)
        read.push_back(part.get());
    std::vector<std::pair<QString, QImage>> faces;
    // This undoes the striping: with 4 workers, position 9 is entry 9 / 4 = 2 of worker 9 % 4 = 1,
    // the third file that worker read.
    for (std::size_t position = 0; position < files.size(); ++position)
        faces.emplace_back(files[position], std::move(read[position % read.size()][position / read.size()]));
    return faces;
}

void cCardManager::init(const Deck& deck, const QString& cardsFolder, qreal devicePixelRatio)
{
    // The reads start here, and init blocks in take until all of them are done.
    FaceFiles faces(deck, cardsFolder, devicePixelRatio);
    init(faces);
}

void cCardManager::init(FaceFiles& faces)
{
    std::size_t position = 0;
    // The n-th pair belongs to deck position n.
    for (auto& [file, picture] : faces.take()) {
        // The loop stops at the first null picture; the slots before it are filled and the later
        // slots are left untouched.
        if (picture.isNull())
            throw PictureLoadError(file);
        images[position] = std::move(picture);
        files[position] = file;
        ++position;
    }
}

// The new reads start before an earlier, untaken set is dropped; dropping that set waits for its
// workers and discards its pictures.
void cCardManager::loadForScale(qreal devicePixelRatio, qreal zoom)
{
    // A face that never loaded stays empty: its file is read as an empty name, which fails.
    facesBeingRead = std::make_unique<FaceFiles>(std::vector<QString>(files.begin(), files.end()),
                                                 devicePixelRatio, zoom);
}

void cCardManager::takeFacesRead()
{
    // When nothing is pending, the faces already held are used as they are.
    if (!facesBeingRead)
        return;
    std::size_t position = 0;
    for (auto& [file, picture] : facesBeingRead->take()) {
        // A position whose file is empty, or whose new read failed, keeps its current picture.
        if (!file.isEmpty() && !picture.isNull())
            images[position] = std::move(picture);
        ++position;
    }
    // After take has run, releasing the object leaves no worker to wait for.
    facesBeingRead.reset();
}

QPixmap cCardManager::getImage(DeckPosition position)
{
    if (!isDeckPosition(position))
        throw std::out_of_range("getImage: not a deck position");
    // A pending rescale is collected here, so the first face asked for after loadForScale blocks
    // until every worker is done.
    takeFacesRead();
    // The stored image is converted into a new pixmap on every call.
    return QPixmap::fromImage(images[static_cast<std::size_t>(position)]);
}

const QString& cCardManager::imageFile(DeckPosition position) const
{
    // This is the same 0-51 check as in getImage; a position that never loaded gives an empty file
    // name.
    if (!isDeckPosition(position))
        throw std::out_of_range("imageFile: not a deck position");
    return files[static_cast<std::size_t>(position)];
}
