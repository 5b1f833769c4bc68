// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Drive a modal dialog or message box from inside its own event loop: once a modal widget
// other than the one open now appears, `action` runs on it (typing, reading, clicking).
// Gives up after `timeoutMs` so a dialog that never opens fails the test instead of
// hanging it; `opened` (if given) tells whether the action ran.
inline void whenModalOpens(std::function<void(QWidget*)> action, bool* opened = nullptr, int timeoutMs = 5000)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* poll = new QTimer;
    auto elapsed = std::make_shared<int>(0);
    if (opened)
        *opened = false;
    QObject::connect(poll, &QTimer::timeout, poll, [=]() mutable {
        *elapsed += poll->interval();
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            if (opened)
                *opened = true;
            action(modal);
        } else if (*elapsed > timeoutMs) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}
