// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/sound_manager.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <stop_token>

class AudioOutput;
class SettingsStore;
class SoundWorker;

// The game's hidden sound manager. Each category is a folder of numbered WAV files under the
// Sounds folder, walked through in turn from a random start; the startup and quitting turns
// are remembered between runs in the settings store. Every sound but "quitting" plays on the
// worker while the table goes on.
class frmSoundManager : public SoundManager
{
public:
    // Load: creates the worker and draws the starting files. soundsFolder is the folder that
    // holds the category folders.
    frmSoundManager(SettingsStore& store, const QString& soundsFolder,
                    std::unique_ptr<AudioOutput> output);
    // Unload: cuts off a sound still playing on the worker and waits for the worker to end.
    ~frmSoundManager() override;
    frmSoundManager(const frmSoundManager&) = delete;
    frmSoundManager& operator=(const frmSoundManager&) = delete;

    void pumpTheJam(const QString& category) override;
    void setPlayStatus(bool play) override;
    // Plays one sound (a path below the Sounds folder, such as "big win/7.wav") and returns
    // when it has ended or stop is requested. The worker calls it with its own copy of the
    // path, so the next request may replace currentSound while this one plays.
    void playMySound(const QString& sound, std::stop_token stop = {});
    // Until releaseSounds(), a sound asked for waits to be played (the newest one asked for, as
    // always): the game holds its start-up sound until the table is on the screen, so that
    // loading the sound server's library does not delay the table's first picture. Everything
    // else happens as the sound is asked for, its turn stored at once.
    void holdSounds();
    void releaseSounds();

private:
    struct Rotation;
    static const Rotation rotations[];

    void playOnWorker();
    void playStartup();
    void playQuitting();
    std::int16_t readStoredCounter(const QString& key) const;
    void writeStoredCounter(const QString& key, std::int16_t counter);

    SettingsStore& store;
    const QString soundsFolder;
    const std::unique_ptr<AudioOutput> output;

    std::int16_t bigWinCount = 1;
    std::int16_t smallWinCount = 1;
    std::int16_t nothingCount = 1;
    std::int16_t resetCredsCount = 1;
    std::int16_t superCount = 1;
    std::int16_t quittingCount = 1;
    std::int16_t startupCount = 1;
    QString currentSound;
    bool playStatus = false;
    // Declared after output: destroyed (stopped and joined) before the output it plays through.
    std::unique_ptr<SoundWorker> pThread;
};
