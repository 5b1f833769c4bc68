// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound_designs.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// Everything the generator writes, by its path under the output folder.
struct PictureOutput
{
    QString path;
    std::function<QImage()> paint;
};

struct SoundOutput
{
    QString path;
    std::function<Pcm()> make;
};

std::vector<PictureOutput> cardFolderPictures(); // Cards/: back, faces, hand banners
std::vector<PictureOutput> builtInPictures(); // compiled into the game as resources
std::vector<SoundOutput> soundFiles(); // Sounds/<folder>/<number>.wav
inline constexpr int iconSizes[] = {16, 32, 48, 64, 128, 256};
