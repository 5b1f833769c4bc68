// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "first_paint_report.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include <cstdio>

#include <time.h>

namespace {
// The peak resident set of this process image, in KiB (0 if the kernel does not say).
long peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return 0;
}

// Processor time of a clock (the process's, all threads; or the calling thread's) in ms.
double cpuMilliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

struct ControlCounts
{
    int labels = 0;
    int pictures = 0;
    int buttons = 0;
    int lists = 0;
};

ControlCounts countControls(const QWidget& window)
{
    ControlCounts counts;
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (const auto* label = qobject_cast<const QLabel*>(child))
            ++(label->pixmap().isNull() ? counts.labels : counts.pictures);
        else if (qobject_cast<const QPushButton*>(child))
            ++counts.buttons;
        else if (qobject_cast<const QComboBox*>(child))
            ++counts.lists;
    }
    return counts;
}
} // namespace

FirstPaintReport::FirstPaintReport(QWidget& window, const LaunchMarks& marks)
    : window(window)
    , marks(marks)
{
    window.installEventFilter(this);
}

// The window itself is painted first in a pass, its controls after it, and the pass hands the
// finished picture to the window system before the event loop runs again: a queued call marks
// the end of the whole first paint.
bool FirstPaintReport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window && event->type() == QEvent::Paint && !isPainted
        && window.windowHandle() != nullptr && window.windowHandle()->isExposed()) {
        isPainted = true;
        QMetaObject::invokeMethod(this, &FirstPaintReport::report, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

double FirstPaintReport::millisecondsSinceLaunch(std::chrono::steady_clock::time_point moment) const
{
    return std::chrono::duration<double, std::milli>(moment - marks.launched).count();
}

void FirstPaintReport::report()
{
    const auto painted = std::chrono::steady_clock::now();
    const double cpuMs = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double uiCpuMs = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    const long peakKib = peakResidentKib();
    const ControlCounts counts = countControls(window);
    std::printf("launch_ms=%.3f main_ms=%.3f app_ms=%.3f built_ms=%.3f cpu_ms=%.3f ui_cpu_ms=%.3f "
                "peak_rss_kib=%ld labels=%d pictures=%d buttons=%d lists=%d\n",
                millisecondsSinceLaunch(painted), millisecondsSinceLaunch(marks.mainEntered),
                millisecondsSinceLaunch(marks.appMade), millisecondsSinceLaunch(marks.windowBuilt), cpuMs,
                uiCpuMs, peakKib, counts.labels, counts.pictures, counts.buttons, counts.lists);
    std::fflush(stdout);
    // To look at what was measured: TCP_BENCH_GRAB=file.png keeps a picture of the window.
    const QString grabFile = qEnvironmentVariable("TCP_BENCH_GRAB");
    if (!grabFile.isEmpty())
        window.grab().save(grabFile);
    QCoreApplication::exit(0);
}
