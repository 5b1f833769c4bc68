// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "gif_file.h"

#include "palette.h"

#include <gif_lib.h>

#include <memory>

namespace {

int appendToBytes(GifFileType* gif, const GifByteType* data, int length)
{
    // UserData is the QByteArray given to EGifOpen. Every chunk giflib emits is appended, and the
    // full length is reported as written.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// giflib wants a palette of 2, 4, ... 256 entries; the unused ones stay black.
ColorMapObject* makeColourMap(const QList<QRgb>& palette)
{
    // The size is the smallest power of two that holds the palette, and at least 2. For example, 1
    // colour gives 2, 5 give 8 and 256 give 256.
    int size = 2;
    while (size < palette.size())
        size *= 2;
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    if (map == nullptr)
        return nullptr;
    for (int i = 0; i < size; ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        map->Colors[i] = {static_cast<GifByteType>(qRed(colour)),
            static_cast<GifByteType>(qGreen(colour)), static_cast<GifByteType>(qBlue(colour))};
    }
    return map;
}

bool writeImage(GifFileType* gif, IndexedPicture& indexed, ColorMapObject* map)
{
    // The map goes in the screen descriptor as the global palette, with background index 0. The
    // image descriptor covers the whole picture, is not interlaced and has no local map.
    if (EGifPutScreenDesc(gif, indexed.width, indexed.height, map->BitsPerPixel, 0, map)
            == GIF_ERROR
        || EGifPutImageDesc(gif, 0, 0, indexed.width, indexed.height, false, nullptr)
            == GIF_ERROR)
        return false;
    for (int y = 0; y < indexed.height; ++y) {
        // Row y starts y × width indices into the pixel list.
        GifPixelType* row = indexed.pixels.data() + qsizetype(y) * indexed.width;
        if (EGifPutLine(gif, row, indexed.width) == GIF_ERROR)
            return false;
    }
    return true;
}

} // namespace

QByteArray encodeGif(const QImage& picture, QString* error)
{
    IndexedPicture indexed = indexPicture(picture);
    QByteArray bytes;
    int gifError = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBytes, &gifError);
    // The map is freed through GifFreeMapObject on every return path.
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        makeColourMap(indexed.palette), GifFreeMapObject);
    if (gif == nullptr || map == nullptr) {
        *error = QStringLiteral("giflib cannot start a picture");
        return {};
    }
    const bool written = writeImage(gif, indexed, map.get());
    // EGifCloseFile runs even when writing failed, and bytes holds the finished GIF only after it
    // has run.
    if (EGifCloseFile(gif, &gifError) == GIF_ERROR || !written) {
        *error = QStringLiteral("giflib error %1").arg(gifError);
        return {};
    }
    return bytes;
}
