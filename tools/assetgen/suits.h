// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

// Suits are numbered as in the deck: 1 spades, 2 hearts, 3 diamonds, 4 clubs.
QPainterPath suitShape(int suit); // centred on 0, 0, 100 units high
QColor suitColour(int suit);

// One pip of the given height centred on a point; upside down for the lower half of a card.
void drawPip(QPainter& painter, int suit, QPointF centre, double height, bool upsideDown);
