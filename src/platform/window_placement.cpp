// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/window_placement.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {
constexpr int gap = 8;

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

QMargins frameMargins(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The nearest place at which a window of the given size lies wholly on the screen, or
// starts at its top-left corner where the window is larger than the screen.
QPoint onScreen(const QRect& screen, QPoint at, QSize size)
{
    const int x = std::max(screen.left(), std::min(at.x(), screen.right() + 1 - size.width()));
    const int y = std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - size.height()));
    return {x, y};
}
} // namespace

QPoint placeBeside(const QRect& screen, const QRect& table, const QList<QRect>& openWindows, QSize size)
{
    // Right of, left of, below and above the table, then the same beside each open window.
    QList<QRect> neighbours{table};
    neighbours << openWindows;
    QList<QPoint> candidates;
    for (const QRect& next : neighbours) {
        candidates << QPoint(next.right() + 1 + gap, table.top()) << QPoint(next.left() - gap - size.width(), table.top())
                   << QPoint(next.right() + 1 + gap, next.top()) << QPoint(next.left() - gap - size.width(), next.top())
                   << QPoint(next.left(), next.bottom() + 1 + gap) << QPoint(next.left(), next.top() - gap - size.height());
    }
    // Then the screen's corners, for a screen too small for any of those.
    candidates << screen.topLeft() << QPoint(screen.right() + 1 - size.width(), screen.top())
               << QPoint(screen.left(), screen.bottom() + 1 - size.height())
               << QPoint(screen.right() + 1 - size.width(), screen.bottom() + 1 - size.height());
    QPoint best;
    qint64 leastHidden = std::numeric_limits<qint64>::max();
    for (const QPoint& candidate : candidates) {
        const QRect placed(onScreen(screen, candidate, size), size);
        // The table counts more: it is what the player came for.
        qint64 hidden = 2 * overlap(placed, table);
        for (const QRect& open : openWindows)
            hidden += overlap(placed, open);
        if (hidden < leastHidden) {
            leastHidden = hidden;
            best = placed.topLeft();
        }
    }
    return best;
}

// The frame the window system puts around the window: its own once shown, before that the
// table's (or the window's it belongs to).
QMargins expectedFrame(const QWidget& window)
{
    if (window.isVisible() || !window.parentWidget())
        return frameMargins(window);
    return frameMargins(*window.parentWidget()->window());
}

void placeBesideTable(QWidget& window)
{
    QWidget* table = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!table || !table->screen())
        return;
    const QRect screen = table->screen()->availableGeometry();
    // A window not yet shown has no frame; the table's shows what the window system adds.
    const QMargins frame = expectedFrame(window);
    // A window larger than the screen is made to fit it, frame and all, as far as its
    // smallest size allows; its pages scroll what does not fit.
    const QSize room = screen.size().shrunkBy(frame);
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
    QList<QRect> openWindows;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other != table && other->isVisible() && other->parentWidget()
            && other->parentWidget()->window() == table)
            openWindows << other->frameGeometry();
    }
    // move() places the frame's corner.
    window.move(placeBeside(screen, table->frameGeometry(), openWindows, window.size().grownBy(frame)));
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

void keepWithinScreen(QWidget& window, const QList<QLabel*>& labels)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : &window;
    const QScreen* screen = owner->screen();
    if (!screen || !window.layout())
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = expectedFrame(window);
    const int room = available.width() - frame.left() - frame.right();
    for (QLabel* label : labels)
        label->setWordWrap(false);
    const bool isTooWide = window.layout()->totalMinimumSize().width() > room;
    for (QLabel* label : labels)
        label->setWordWrap(isTooWide);
    if (!window.isVisible())
        return;
    // A shown window grows with its content where it stands: moved back onto the screen.
    window.layout()->activate();
    if (window.width() > room)
        window.resize(room, window.height());
    const QRect outer = window.frameGeometry();
    const QPoint at = onScreen(available, outer.topLeft(), outer.size());
    if (at != outer.topLeft())
        window.move(at);
}
