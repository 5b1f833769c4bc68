// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Every picture of the game comes at its layout size ("Cards/1s.gif", 93 x 136) and, for
// sharp screens and a zoomed table, drawn at two and three times that size beside it under
// Qt's "@2x" and "@3x" names ("Cards/1s@2x.gif", "Cards/1s@3x.gif").
QString sizedPath(const QString& path, int times);
inline QString doubleSizePath(const QString& path)
{
    return sizedPath(path, 2);
}

// The picture at path for a table zoomed by zoom on a screen whose device pixel ratio is
// devicePixelRatio. It always lands at its layout size times zoom, whatever pixels it carries;
// the pixels wanted are zoom x devicePixelRatio per layout pixel:
// - at 1 or less, the file itself; no larger file is ever read;
// - at exactly 2 or 3, the "@2x" or "@3x" file;
// - in between (150%, 250%), the next larger file brought down smoothly to the screen's
//   pixels, so the screen does no scaling of its own;
// - above 3, the "@3x" file, which the screen stretches.
// The next smaller file stands in when a larger one is missing, unreadable or not of its size:
// that only costs sharpness. A null picture when the file itself cannot be read, at any scale,
// so a missing picture fails the same way on every screen.
QPixmap loadPicture(const QString& path, qreal devicePixelRatio, qreal zoom = 1.0);
// The same as a QImage, which any thread may read; loadPicture() makes the QPixmap of it on the
// user-interface thread.
QImage readPicture(const QString& path, qreal devicePixelRatio, qreal zoom = 1.0);
// The same again, already in the pixel format a QPixmap keeps it in on screen (32 bits a pixel,
// premultiplied where it is not opaque), so that QPixmap::fromImage() on the user-interface
// thread only takes its pixels over instead of converting each one: for the threads that read
// pictures ahead of the window that shows them.
QImage readPictureForScreen(const QString& path, qreal devicePixelRatio, qreal zoom = 1.0);
