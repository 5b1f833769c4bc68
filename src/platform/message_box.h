// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

// The game's one kind of message: the application's title, no icon, an OK button only.
// Modal; returns when the player has closed it. CR LF line breaks in the text show as
// line breaks.
void showGameMessage(QWidget* parent, const QString& text);
