// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <chrono>

class QWidget;

// Watches a top-level window for its first paint on screen. When that paint has completed
// (every control drawn and the picture handed to the window system), it prints one line:
//   launch_ms=<from launch> peak_rss_kib=<VmHWM> labels=<n> pictures=<n> buttons=<n> lists=<n>
// and ends the event loop. The counts are of the window's own controls, so the two windows
// compared can be seen to match. With TCP_BENCH_GRAB=<file.png> set, it also saves a picture
// of the window, to look at what was measured.
class FirstPaintReport : public QObject
{
public:
    FirstPaintReport(QWidget& window, std::chrono::steady_clock::time_point launchedAt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();

    QWidget& window;
    std::chrono::steady_clock::time_point launchedAt;
    bool isPainted = false;
};
