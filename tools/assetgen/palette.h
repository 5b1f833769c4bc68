// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

// A GIF holds at most 256 colours. A picture drawn with few colours keeps them exactly;
// one with more (soft edges of letters and shapes) is brought down to 256 by median cut
// and nearest-colour mapping, never by dithering, so that edges stay clean.
struct IndexedPicture
{
    QList<QRgb> palette;
    QList<uchar> pixels; // one palette index per pixel, row by row
    int width = 0;
    int height = 0;
};

IndexedPicture indexPicture(const QImage& picture);
int colourCount(const QImage& picture);
