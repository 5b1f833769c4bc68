// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

// Every letter of the artwork comes from these font files, loaded by path, so that the
// pictures come out the same on every machine whatever fonts it has installed.
enum class ArtFace { Sans, SansBold, SansNarrow, SansNarrowBold, Serif, SerifBold };

bool loadArtFonts(const QString& fontDir, QString* error);
QFont artFont(ArtFace face, int pixelSize);
