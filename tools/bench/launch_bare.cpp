// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
// Launch to the first painted bare window: the yardstick for the game table's launch.
#include "bare_window.h"
#include "first_paint_report.h"
#include "launch_clock.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const auto launchedAt = launchTime(argv, [] {});
    int status = 0;
    {
        QApplication app(argc, argv);
        BareWindow window;
        FirstPaintReport report(window, launchedAt);
        window.show();
        status = app.exec();
    }
    removeThrowAwaySettings();
    return status;
}
