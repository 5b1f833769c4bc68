// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "play/rule_set.h"

#include <QFont>
#include <QRect>
#include <QRectF>

#include <functional>

class QPainter;

// Where the felt's picture has its pay-table panel, in the table's coordinates; the game
// paints other rules' panel in the same place.
inline constexpr QRect payTablePlace(388, 20, 188, 326);

// The fonts the panel is lettered with, by weight and size in pixels: the generator's own
// font files for the felt's picture, the game's for the panel it paints at any scale.
using PayTableFont = std::function<QFont(bool isBold, int pixelSize)>;

// The pay-table panel of the felt, for any rules: the Pair Plus pays (and the mini-royal's),
// the ante bonus pays and a note of when they are paid. Rules other than this table's own
// carry their name (the caption) in the panel's head instead of "Pay Table"; with no caption
// the panel is the one the felt's picture holds.
void paintPayTable(QPainter& painter, const QRectF& panel, const RuleSet& rules, const PayTableFont& font,
                   const QString& caption = {});

// Whether the panel's words in the player's language are those the felt's picture is lettered
// with (English): then this table's own panel needs no painting over it.
bool isPayTableInPictureWords();
