// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>

// The moment a launch benchmark was started, carried across a fresh exec of itself, so the
// time measured covers what a player's launch costs: loading the program and its libraries,
// static set-up, then everything main() does.
//
// The first call (no mark in the environment) points XDG_CONFIG_HOME at a new empty folder,
// so no real settings are read or touched, runs prepareSettings, notes the clock and replaces
// the process with a fresh copy of the same program; it never returns. In the copy it returns
// the moment noted.
std::chrono::steady_clock::time_point launchTime(char* argv[],
                                                 const std::function<void()>& prepareSettings);

// Remove the throw-away settings folder made by launchTime.
void removeThrowAwaySettings();
