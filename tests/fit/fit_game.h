// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/table_harness.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

class Coach;
class SessionWatch;
class StatisticsEntry;
class WindowWalk;

// The table and every feature beside it, wired as the game wires them, on the offscreen
// screen; Statistics reads a record of a few hands, or none. prepare sets the stored values
// the table starts from (a damaged balance, the coach's mode, the session's settings).
struct FitGame
{
    FitGame(const QString& language, bool hasRecord, const std::function<void(MemorySettingsStore&)>& prepare = {});
    ~FitGame();
    FitGame(const FitGame&) = delete;
    FitGame& operator=(const FitGame&) = delete;

    MainWindow& window() { return *table.window; }

    QTemporaryDir folder;
    QString recordPath;
    Table table;
    std::unique_ptr<StatisticsEntry> statistics;
    Coach* coach = nullptr;          // a child of the table
    SessionWatch* session = nullptr; // a child of the table
    qint64 sessionClockMs = 0;       // the session's clock, moved on by hand
};

// Opens, checks and closes every window the player opens from the table: the entries of the
// felt's menu that open one (and the menu itself), and the table's own dialog buttons.
void checkEveryWindow(WindowWalk& walk, FitGame& game);
