// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "art/gif_reader.h"

#include <QList>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// Decodes a GIF held in memory into an indexed QImage with giflib, accepting only one opaque,
// non-interlaced frame that fills the whole screen. ByteSource is giflib's user data: readBytes
// serves each read from it and moves its offset on. GifCloser frees the decoder when the
// unique_ptr lets go. readSimpleGif reads the whole file, checks the frame, builds the colour
// table and copies the rows, returning a null image on any failure so the caller can fall back to
// Qt's reader.
struct ByteSource
{
    const QByteArray& bytes;
    qsizetype offset = 0;
};

int readBytes(GifFileType* gif, GifByteType* into, int wanted)
{
    auto* source = static_cast<ByteSource*>(gif->UserData);
    // Near the end fewer bytes come back than were asked for: with 10 left and 16 wanted, 10 are
    // copied.
    const auto count = static_cast<int>(std::min<qsizetype>(wanted, source->bytes.size() - source->offset));
    std::memcpy(into, source->bytes.constData() + source->offset, static_cast<std::size_t>(count));
    source->offset += count;
    return count;
}

struct GifCloser
{
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

bool isTransparent(GifFileType* gif)
{
    GraphicsControlBlock control{};
    return DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK
           && control.TransparentColor != NO_TRANSPARENT_COLOR;
}
} // namespace

QImage readSimpleGif(const QByteArray& bytes)
{
    ByteSource source{bytes};
    int error = 0;
    const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readBytes, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount != 1)
        return {};
    const SavedImage& frame = gif->SavedImages[0];
    const GifImageDesc& place = frame.ImageDesc;
    // The frame's own colour map wins over the screen's; with neither, the picture is refused.
    const ColorMapObject* colours = place.ColorMap ? place.ColorMap : gif->SColorMap;
    if (place.Left != 0 || place.Top != 0 || place.Width != gif->SWidth || place.Height != gif->SHeight
        || place.Width <= 0 || place.Height <= 0 || place.Interlace || !colours || isTransparent(gif.get()))
        return {};

    // One byte a pixel, as in the file: a quarter of the memory of 32-bit pixels until drawn.
    QImage picture(place.Width, place.Height, QImage::Format_Indexed8);
    if (picture.isNull())
        return {};
    QList<QRgb> table;
    for (int i = 0; i < colours->ColorCount; ++i)
        table.append(qRgb(colours->Colors[i].Red, colours->Colors[i].Green, colours->Colors[i].Blue));
    picture.setColorTable(table);
    const GifByteType* row = frame.RasterBits;
    for (int y = 0; y < place.Height; ++y, row += place.Width) {
        // An index past the table (200 in a 64-colour table) names no colour, so the whole picture
        // is refused.
        if (std::any_of(row, row + place.Width, [&table](GifByteType index) { return index >= table.size(); }))
            return {};
        // QImage pads each scan line to four bytes, so the rows are copied one at a time.
        std::memcpy(picture.scanLine(y), row, static_cast<std::size_t>(place.Width));
    }
    return picture;
}
