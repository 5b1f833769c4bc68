// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/audio_output.h"
#include "sound/sink_session.h"

#include <chrono>
#include <functional>
#include <mutex>

struct WaveSound;

// Plays through Qt Multimedia's QAudioSink. Qt's audio objects need an event loop, so they
// live on an audio thread of their own; play() hands the samples over and waits, without
// running an event loop itself, so the caller's thread stays as still as the table expects.
// Every wait is bounded by the sound's length and a margin: with no device at all, or a
// server that never reports the end, play() still returns.
//
// Qt 6.4's PulseAudio sink waits in its start, without end, for a stream that a stalled sound
// server has let fail: the audio thread never comes back. An audio thread that does not answer
// within a sound's bound is left behind; sounds are silent until it comes back or, failing
// that, for a while, and then a new audio thread tries again. Closing waits a moment for the
// audio thread and then leaves it too. So neither a sound nor quitting waits for the server.
class QtAudioOutput : public AudioOutput
{
public:
    // How long past its length a sound may take before it is cut off. A sound normally ends
    // when the server has played it out; only a server that never does meets this bound.
    static constexpr std::chrono::milliseconds margin{1000};
    // How long the audio thread has to confirm that it has cut a sound off, and to end at close.
    static constexpr std::chrono::milliseconds answerBound{1000};
    // How long sounds stay silent after an audio thread was left behind, unless it comes back:
    // longer than the sound server's own time limit (30 s), after which Qt's start never returns.
    static constexpr std::chrono::seconds retryAfter{35};
    // Audio threads given up for good before the output stays silent for the rest of the run:
    // each one holds a thread that never returns.
    static constexpr int mostGivenUp = 8;

    // serverAnswers: whether a sound server is there to try (soundServerAnswers by default).
    explicit QtAudioOutput(SinkSession::StartSink startSink = {},
                           std::chrono::milliseconds retryDelay = retryAfter,
                           std::function<bool()> serverAnswers = {});
    ~QtAudioOutput() override;
    QtAudioOutput(const QtAudioOutput&) = delete;
    QtAudioOutput& operator=(const QtAudioOutput&) = delete;

    bool play(const QString& path, std::stop_token stop) override;
    void playAlert(std::stop_token stop) override;

    // Audio threads left behind so far because they stopped answering.
    int leftBehind() const;

private:
    struct AudioThread;

    void playSound(const WaveSound& sound, const std::stop_token& stop);
    AudioThread* audioThread();
    void leaveBehind(AudioThread* stuck);
    void giveUp(AudioThread* stuck);

    const SinkSession::StartSink startSink;
    const std::chrono::milliseconds retryDelay;
    const std::function<bool()> serverAnswers;
    mutable std::mutex mutex;
    // Guarded by mutex. None until the first sound, and after one was left behind.
    AudioThread* current = nullptr;
    // The last one left behind, until it comes back or the retry delay has passed.
    AudioThread* lastLeft = nullptr;
    std::chrono::steady_clock::time_point leftAt;
    int leftBehindCount = 0;
    int givenUpCount = 0;
    // Until then, Qt's audio is not touched: see soundServerAnswers().
    bool hasFoundServer = false;
};
