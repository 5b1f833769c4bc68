// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <chrono>

class QWidget;

// Moments of one launch, on the steady clock.
struct LaunchMarks
{
    std::chrono::steady_clock::time_point launched;    // just before the exec
    std::chrono::steady_clock::time_point mainEntered; // the libraries loaded, statics set up
    std::chrono::steady_clock::time_point appMade;     // the QApplication constructed
    std::chrono::steady_clock::time_point windowBuilt; // the window constructed, not yet shown
};

// Watches a top-level window for its first paint on screen. When that paint has completed
// (every control drawn and the picture handed to the window system), it prints one line:
//   launch_ms=<from launch> main_ms=<launch to main()> app_ms=<to the QApplication made>
//   built_ms=<to the window built> cpu_ms=<processor time of every thread>
//   ui_cpu_ms=<processor time of the user-interface thread> peak_rss_kib=<VmHWM> labels=<n> pictures=<n> buttons=<n> lists=<n>
// and ends the event loop. The counts are of the window's own controls, so the two windows
// compared can be seen to match. With TCP_BENCH_GRAB=<file.png> set, it also saves a picture
// of the window, to look at what was measured.
class FirstPaintReport : public QObject
{
public:
    FirstPaintReport(QWidget& window, const LaunchMarks& marks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();
    double millisecondsSinceLaunch(std::chrono::steady_clock::time_point moment) const;

    QWidget& window;
    LaunchMarks marks;
    bool isPainted = false;
};
