// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "app/after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>

namespace {
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QObject& window, QObject& owner, std::function<void()> then)
        : QObject(&owner), then(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has ended and gone to the screen.
            QTimer::singleShot(0, this, [this] {
                then();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> then;
};
} // namespace

void afterFirstPaint(QObject& window, QObject& owner, std::function<void()> then)
{
    new FirstPaintWatch(window, owner, std::move(then)); // a child of owner
}
