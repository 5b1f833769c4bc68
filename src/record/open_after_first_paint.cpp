// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "record/open_after_first_paint.h"

#include "record/hand_record.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QObject& window, HandRecord& record)
        : QObject(&record), record(&record)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has ended and gone to the screen.
            QTimer::singleShot(0, record, [record = record] {
                if (record)
                    record->open();
            });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<HandRecord> record;
};
} // namespace

void openAfterFirstPaint(QObject& window, HandRecord& record)
{
    new FirstPaintWatch(window, record);
}
