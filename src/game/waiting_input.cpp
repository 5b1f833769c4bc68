// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "game/waiting_input.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace {
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

class InputDrop : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override { return isInput(event->type()); }
};
} // namespace

void dropWaitingInput()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr || QCoreApplication::instance() == nullptr)
        return;
    InputDrop drop;
    QCoreApplication::instance()->installEventFilter(&drop);
    // Input from the window system arrives in steps (read from the connection, then handed
    // to its window), each taking a round; the rounds end when nothing more waits. The bound
    // keeps a steady stream of other events from holding the table here.
    const auto flags = QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    for (int round = 0; round < 8 && dispatcher->processEvents(flags); ++round) {
    }
    QCoreApplication::instance()->removeEventFilter(&drop);
}
