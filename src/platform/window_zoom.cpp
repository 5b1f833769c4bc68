// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/window_zoom.h"

#include <QApplication>

#include <optional>

namespace {
qreal zoomNow = 1.0;
std::optional<QFont> fontAt100; // the application's own font, kept at the first zoom
} // namespace

LayoutScale windowScale()
{
    return {zoomNow, {}};
}

void setWindowZoom(qreal zoom)
{
    if (qFuzzyCompare(zoom, zoomNow))
        return;
    if (!fontAt100)
        fontAt100 = QApplication::font();
    zoomNow = zoom;
    QApplication::setFont(LayoutScale{zoom, {}}.font(*fontAt100));
}
