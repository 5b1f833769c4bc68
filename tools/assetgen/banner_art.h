// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

inline constexpr int bannerWidth = 329;
inline constexpr int bannerHeight = 56;

// A hand's name in bold white on the teal banner with a thin dark frame.
QImage paintBanner(const QString& text, int scale);
