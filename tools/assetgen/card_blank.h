// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

// The white rounded card on the felt colour of its box, ready for its face or back.
QImage paintCardBlank(int scale);

// The emblem pictures of the court cards, drawn in a box centred on 0, 0, 40 units wide.
void drawKingCrown(QPainter& painter);
void drawQueenTiara(QPainter& painter);
void drawJackShield(QPainter& painter, const QColor& suitColour);
