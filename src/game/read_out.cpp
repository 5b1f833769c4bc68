// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/read_out.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace {
bool fits(const QFont& font, const QString& text, int width)
{
    return QFontMetricsF(font).horizontalAdvance(text) <= width;
}
} // namespace

QFont fittedFont(const QFont& font, const QString& text, int width)
{
    QFont fitted = font;
    // Half a point at a time, down to a size that is still legible.
    constexpr qreal smallest = 5.0;
    while (!fits(fitted, text, width) && fitted.pointSizeF() - 0.5 >= smallest)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    return fitted;
}

void ReadOut::paintEvent(QPaintEvent* event)
{
    const QRect box = contentsRect();
    // A pixel clear of each edge, so that no digit touches the box.
    const int room = box.width() - 2;
    if (fits(font(), text(), room)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(fittedFont(font(), text(), room));
    style()->drawItemText(&painter, box, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), text(), foregroundRole());
}
