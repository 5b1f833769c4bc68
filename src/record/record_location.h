// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The hand record's file: hand-record.sqlite in the game's per-user data folder
// ($XDG_DATA_HOME/Trivela/trivela-3cp on Linux), which is the application data location of
// the game. It is worked out from the game's fixed names, not from the running program's,
// so the game, its tools and its tests all find the same file.
QString handRecordFilePath();
