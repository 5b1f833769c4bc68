// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

#include <QImage>

// The game's icon, compiled in, for the title bars of its windows.
QIcon gameIcon();

// The icon's picture as read from its file; safe on any thread, so the table can read it on a
// worker while it builds its controls. gameIcon() is the icon made of it.
QImage readGameIconPicture();
