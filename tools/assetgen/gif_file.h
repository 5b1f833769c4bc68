// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// One still GIF picture with a global palette and no transparent colour.
QByteArray encodeGif(const QImage& picture, QString* error);
