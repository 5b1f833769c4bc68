// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

// A fresh opaque picture filled with one colour, width x height in layout pixels. At scale 2
// it has twice the pixels each way and a device pixel ratio of 2, so every painter opened on
// it draws the same artwork twice as large: a sharp picture for a screen at 200%, drawn, not
// resampled from the small one.
QImage blankPicture(int width, int height, const QColor& fill, int scale = 1);

// Smooth edges; the GIF writer brings the colours down to a palette without dithering.
void prepareArtPainter(QPainter& painter);

// Text centred in a box, its capital letters centred vertically, so that names with and
// without descenders sit on the same line.
void drawCentredText(QPainter& painter, const QRectF& box, const QString& text);
