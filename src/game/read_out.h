// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLabel>

// A red-on-white read-out of the table. Its box never changes; a number too long for it (a
// balance of ten digits) is drawn in a smaller font, so that every digit shows. A text that
// fits is drawn exactly as a plain label draws it.
class ReadOut : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The font, font or smaller, in which text fits into width pixels; font itself if it fits.
QFont fittedFont(const QFont& font, const QString& text, int width);
