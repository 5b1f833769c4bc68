// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A picture with words, in the language the game speaks: ":/art/dnq.gif" is ":/art/de/dnq.gif"
// in German, "Cards/Pair.gif" is "Cards/de/Pair.gif". The English picture where the language
// has none, and always in English.
QString picturePathInLanguage(const QString& path);
