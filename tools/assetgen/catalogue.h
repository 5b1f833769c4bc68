// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound_designs.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// Everything the generator writes, by its path under the output folder. Each picture is
// written at scale 1 under its path and at scale 2 beside it under Qt's "@2x" name.
struct PictureOutput
{
    QString path;
    std::function<QImage(int scale)> paint;
};

struct SoundOutput
{
    QString path;
    std::function<Pcm()> make;
};

std::vector<PictureOutput> cardFolderPictures(); // Cards/: back, faces, hand banners
std::vector<PictureOutput> builtInPictures(); // compiled into the game as resources
// The pictures with words, painted in the language whose translations are installed: the
// hand banners under folder ("Cards/de"), and the felt, the tags and the layout banners of
// the built-in set under folder ("de"; empty for the first set).
std::vector<PictureOutput> bannerPictures(const QString& folder);
std::vector<PictureOutput> letteredPictures(const QString& folder);
// The languages whose lettered pictures are painted beside the English ones.
inline constexpr const char* letteredLanguages[] = {"de", "fr", "es"};
std::vector<SoundOutput> soundFiles(); // Sounds/<folder>/<number>.wav
inline constexpr int iconSizes[] = {16, 32, 48, 64, 128, 256};
inline constexpr int pictureScales[] = {1, 2};

// "Cards/1s.gif" at scale 2 is "Cards/1s@2x.gif"; at scale 1 the path itself.
QString pathAtScale(const QString& path, int scale);
