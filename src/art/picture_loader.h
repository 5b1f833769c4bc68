// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Every picture of the game comes at its layout size ("Cards/1s.gif", 93 x 136) and, for
// sharp screens, drawn at twice that size beside it under Qt's "@2x" name ("Cards/1s@2x.gif").
QString doubleSizePath(const QString& path);

// The picture at path for a screen whose device pixel ratio is devicePixelRatio. It always
// lands at its layout size, whatever pixels it carries:
// - at a ratio of 1 or less, the file itself; the "@2x" file is never read;
// - at 2 or more, the "@2x" file;
// - in between (150%), the "@2x" file brought down smoothly to the screen's pixels.
// The file itself stands in when the "@2x" file is missing, unreadable or not twice its size:
// that only costs sharpness. A null picture when the file itself cannot be read, at any ratio,
// so a missing picture fails the same way on every screen.
QPixmap loadPicture(const QString& path, qreal devicePixelRatio);
// The same as a QImage, which any thread may read; loadPicture() makes the QPixmap of it on the
// user-interface thread.
QImage readPicture(const QString& path, qreal devicePixelRatio);
// The same again, already in the pixel format a QPixmap keeps it in on screen (32 bits a pixel,
// premultiplied where it is not opaque), so that QPixmap::fromImage() on the user-interface
// thread only takes its pixels over instead of converting each one: for the threads that read
// pictures ahead of the window that shows them.
QImage readPictureForScreen(const QString& path, qreal devicePixelRatio);
