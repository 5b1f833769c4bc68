// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/wave_file.h"

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

struct PulseLibrary;
struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

// One sound on the sound server: a connection of its own, a playback stream fed as the server
// asks for samples, and a drain that tells when the server has played the last of them.
// Its stages only move forward: connecting, connected (the stream is ready and waits for the
// server to start it), playing, then played out or failed.
// libpulse's callbacks run on the main loop's thread and only move the sound on; the thread
// that plays the sound waits for them with a deadline. The destructor takes everything down
// without waiting for the server, and no callback runs after it.
class PulseSound
{
public:
    enum class Stage { Connecting, Connected, Playing, PlayedOut, Failed };

    // Starts connecting; the sound plays as soon as its stream is ready.
    PulseSound(const PulseLibrary& pulse, pa_threaded_mainloop* loop, const QByteArray& server,
               const WaveSound& sound);
    ~PulseSound();
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    // Waits until the sound has left `from`, stop is requested, or the deadline has passed;
    // returns the stage it is in then.
    Stage waitPast(Stage from, std::chrono::steady_clock::time_point deadline,
                   const std::stop_token& stop);

private:
    // Called on the main loop's thread, with its lock held.
    void contextChanged();
    void streamChanged();
    void started();
    void writeSamples(std::size_t wanted);
    void drained(bool success);
    void moveTo(Stage next);

    const PulseLibrary& pulse;
    pa_threaded_mainloop* const loop;
    const WaveSound& sound;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_operation* drain = nullptr;
    qsizetype written = 0; // main loop's thread only

    std::mutex mutex;
    std::condition_variable_any changed;
    Stage stage = Stage::Connecting; // guarded by mutex
};
