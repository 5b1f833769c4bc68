// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

class QDialog;
class QString;
class QWidget;

// A dialog of fixed size with a title bar that offers only the close box, painted in one
// background colour, in the game's default font (MS Sans Serif 8 pt).
// Every dialog of one class shares the background colour: the class needs Q_OBJECT.
void makeFixedDialog(QDialog& dialog, const QString& caption, QSize clientSize, QColor background);

// Give a control its name and its place in pixels from the client area's top-left corner.
void placeControl(QWidget& control, const char* name, QRect place);
