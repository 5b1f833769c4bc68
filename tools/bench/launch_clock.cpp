// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "launch_clock.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {
constexpr const char* launchMark = "TCP_BENCH_LAUNCHED_AT_NS";
constexpr const char* settingsMark = "TCP_BENCH_SETTINGS_FOLDER";

void useThrowAwaySettings()
{
    std::string folder = "/tmp/tcp-bench-settings.XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    // The hand record too, should it open before the program ends.
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    setenv(settingsMark, folder.c_str(), 1);
}
} // namespace

std::chrono::steady_clock::time_point launchTime(char* argv[],
                                                 const std::function<void()>& prepareSettings)
{
    using std::chrono::nanoseconds;
    if (const char* mark = std::getenv(launchMark))
        return std::chrono::steady_clock::time_point(nanoseconds(std::strtoll(mark, nullptr, 10)));

    useThrowAwaySettings();
    prepareSettings();
    // steady_clock is the system-wide monotonic clock: the copy reads the same one.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    setenv(launchMark, std::to_string(std::chrono::duration_cast<nanoseconds>(now).count()).c_str(),
           1);
    execv("/proc/self/exe", argv);
    std::perror("execv");
    std::exit(1);
}

void removeThrowAwaySettings()
{
    if (const char* folder = std::getenv(settingsMark))
        QDir(QString::fromLocal8Bit(folder)).removeRecursively();
}
