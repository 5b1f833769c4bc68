// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>

// The GIF pictures of the game, as our generator writes them: one opaque picture that fills its
// screen, not interlaced. giflib decodes them several times faster than Qt's GIF reader, and
// without loading Qt's picture plugins. Safe to call from any thread.
//
// The picture in bytes, with its colour table (QImage::Format_Indexed8), or a null picture when they are not such a GIF (another kind of GIF
// included: transparent, interlaced, animated, or framed smaller than its screen), so that the
// caller can hand them to Qt's reader instead.
QImage readSimpleGif(const QByteArray& bytes);
