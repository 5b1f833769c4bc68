// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A plain window with the game table's count and kinds of controls, at the same places and
// size: a background picture, card boxes and tags holding pictures, framed banners, read-out
// labels, push buttons and one editable list. Its pictures are solid colours made in memory
// and it has no game behind it: no files read, no settings, no sound, no fonts chosen.
class BareWindow : public QWidget
{
public:
    BareWindow();
};
