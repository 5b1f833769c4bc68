// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

class HandRecord;
class MainWindow;
class SettingsStore;
class StatisticsEntry;
class frmSoundManager;

// The game put together: the table, and beside it the hand record, the coach, the rules, the
// session watch, Statistics, Practice and Help. None of them can stop a hand; the table knows
// none of them. main() builds it, and so does the launch benchmark, so that what is timed is
// what the player starts.
class Game
{
public:
    // language: the one the game speaks (languageToSpeak()), for Help's handbook.
    Game(SettingsStore& settings, const QString& language);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    MainWindow& table() { return *tableWindow; }

private:
    // The table's sound manager once start-up has made it: it holds its sounds until the
    // table's first paint. Made before the table, which makes the manager.
    std::shared_ptr<frmSoundManager*> heldSounds = std::make_shared<frmSoundManager*>(nullptr);
    // Destroyed in the reverse order: Statistics, then the record, then the table.
    std::unique_ptr<MainWindow> tableWindow;
    std::unique_ptr<HandRecord> record;
    std::unique_ptr<StatisticsEntry> statistics;
};
