// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/window_placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void placeBesideTable(QWidget& window)
{
    QWidget* table = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!table || !table->screen())
        return;
    const QRect screen = table->screen()->availableGeometry();
    const QRect tableFrame = table->frameGeometry();
    const QSize size = window.frameGeometry().size();
    const int x = std::max(screen.left(), std::min(tableFrame.right() + 8, screen.right() - size.width()));
    const int y = std::max(screen.top(), std::min(tableFrame.top(), screen.bottom() - size.height()));
    window.move(x, y);
}

void showBesideTable(QWidget& window, bool& isPlaced)
{
    if (!isPlaced) {
        isPlaced = true;
        placeBesideTable(window);
    }
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
}
