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
// hanging it; `opened` (if given) tells whether the action ran. The watch belongs to `owner`
// (the application unless given) and ends with it: a test whose action touches its own locals
// passes an owner that dies with them, so that a dialog of a later test is not answered by it.
inline void whenModalOpens(std::function<void(QWidget*)> action, bool* opened = nullptr,
                           int timeoutMs = 5000, QObject* owner = QCoreApplication::instance())
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* poll = new QTimer(owner);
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
