// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class QLabel;
class QPixmap;
class QString;
class QWidget;

// A picture box remembers the file its picture came from, so that the table can pick every
// picture again when it moves to a screen of another scale.

// Puts the picture of a file on a box, drawn for the box's screen and the table's zoom. A file
// that cannot be read leaves the box as it was and gives false.
bool showPictureFile(QLabel& box, const QString& path, qreal zoom = 1.0);
// Puts a picture already loaded from path on a box (a cached card face).
void showLoadedPicture(QLabel& box, const QPixmap& picture, const QString& path);
// Loads every picture shown in the window's boxes again for devicePixelRatio and the table's
// zoom. A box whose file can no longer be read keeps the picture it has.
void pickPicturesAgain(QWidget& window, qreal devicePixelRatio, qreal zoom = 1.0);
