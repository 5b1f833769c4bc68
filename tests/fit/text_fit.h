// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QWidget;

// A text that does not fit its box as the player sees it: clipped, elided, overlapping a
// neighbour or cut by the window, or a window larger than its screen.
struct UnfitText
{
    QString window;  // the window's object name (or its class)
    QString control; // the control's object name (or its class), with its parent's
    QString text;
    QString problem;
    QSize needed;    // in the window's pixels; -1 where only the other side is short
    QSize available;
};

// Every text of the shown window and its shown controls, measured with each control's own
// font and style: buttons, check boxes and radio buttons, labels (wrapped or not), group
// boxes, tabs, combo boxes' items, placeholders, item views' cells and headers. Controls that
// lie wholly outside their parent are not seen and not measured.
QList<UnfitText> unfitTexts(const QWidget& window);

// One line for a report: where, what, and needed against available.
QString describe(const UnfitText& unfit);
