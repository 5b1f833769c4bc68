// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/screen_scale_watch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ScreenScaleWatch::ScreenScaleWatch(QWidget& window, std::function<void(qreal)> onChange)
    : QObject(&window), window(window), onChange(std::move(onChange)), ratio(window.devicePixelRatio())
{
    window.installEventFilter(this);
}

void ScreenScaleWatch::check()
{
    const qreal now = window.devicePixelRatio();
    if (qFuzzyCompare(now, ratio))
        return;
    ratio = now;
    onChange(now);
}

// The native window exists from the first show; from then on its screen changes are heard.
// Qt also tells the widget itself when its screen or scale changes (an event that Qt 6.6
// names DevicePixelRatioChange).
bool ScreenScaleWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window) {
        switch (event->type()) {
        case QEvent::Show:
            followScreenChanges();
            check();
            break;
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            check();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScreenScaleWatch::followScreenChanges()
{
    if (QWindow* handle = window.windowHandle())
        connect(handle, &QWindow::screenChanged, this, &ScreenScaleWatch::check,
                Qt::UniqueConnection);
}
