// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stop_token>

// Where the sound manager's sounds go. Both calls are synchronous: they return when the sound
// has ended, when stop is requested, or when the sound cannot be heard at all (no audio
// device), and they never wait much longer than the sound lasts. They may be called from
// any thread.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
    // Plays a 16-bit PCM WAV file. False when the file is missing or is not such a file;
    // nothing has been played then.
    virtual bool play(const QString& path, std::stop_token stop) = 0;
    // The short alert that stands in for a sound file that cannot be played.
    virtual void playAlert(std::stop_token stop) = 0;
};
