// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QRectF>

// The white pay-table panel: Pair Plus pays, the Ante bonus and the qualifying note.
void drawPayTable(QPainter& painter, const QRectF& panel);
