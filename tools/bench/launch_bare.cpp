// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Launch to the first painted bare window: the yardstick for the game table's launch.
#include "bare_window.h"
#include "first_paint_report.h"
#include "launch_clock.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    LaunchMarks marks;
    marks.launched = launchTime(argv, [] {});
    marks.mainEntered = std::chrono::steady_clock::now();
    int status = 0;
    {
        QApplication app(argc, argv);
        marks.appMade = std::chrono::steady_clock::now();
        BareWindow window;
        marks.windowBuilt = std::chrono::steady_clock::now();
        FirstPaintReport report(window, marks);
        window.show();
        status = app.exec();
    }
    removeThrowAwaySettings();
    return status;
}
