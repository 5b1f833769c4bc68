// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Tells when a window's device pixel ratio has changed: the window moved to a screen of
// another scale, or its screen's scale was changed. Reports only real changes.
class ScreenScaleWatch : public QObject
{
public:
    ScreenScaleWatch(QWidget& window, std::function<void(qreal)> onChange);

    // Compares the window's ratio with the last one seen, and reports a change.
    void check();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followScreenChanges();

    QWidget& window;
    std::function<void(qreal)> onChange;
    qreal ratio;
};
