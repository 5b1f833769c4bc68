// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

// A fixed layout drawn larger: every place of it times zoom, measured from origin (the window's
// corner, or where the table sits on a full screen). At a zoom of 1 from the corner, every place
// is the layout's own.
struct LayoutScale
{
    qreal zoom = 1.0;
    QPoint origin;

    int at(int layoutPixels) const { return qRound(layoutPixels * zoom); }
    QSize size(const QSize& layoutSize) const { return {at(layoutSize.width()), at(layoutSize.height())}; }
    // Each edge is rounded on its own, so controls that touch in the layout still touch.
    QRect place(const QRect& layoutPlace) const
    {
        const QPoint topLeft(at(layoutPlace.left()), at(layoutPlace.top()));
        const QPoint bottomRight(at(layoutPlace.left() + layoutPlace.width()),
                                 at(layoutPlace.top() + layoutPlace.height()));
        return QRect(topLeft, bottomRight - QPoint(1, 1)).translated(origin);
    }
    // The font at its zoomed size: text is always drawn at its size, never scaled as a picture.
    QFont font(QFont layoutFont) const
    {
        if (layoutFont.pointSizeF() > 0)
            layoutFont.setPointSizeF(layoutFont.pointSizeF() * zoom);
        else
            layoutFont.setPixelSize(at(layoutFont.pixelSize()));
        return layoutFont;
    }
    // Thin lines (frames) grow by whole pixels: a line of 1 is 1 below 150%, 2 up to 249%, 3 from
    // 250%.
    int line(int layoutPixels) const { return std::max(layoutPixels, at(layoutPixels)); }

    friend bool operator==(const LayoutScale&, const LayoutScale&) = default;
};
