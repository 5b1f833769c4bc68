// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/audio_output.h"

#include <QThread>

#include <chrono>
#include <set>

class SinkSession;
struct WaveSound;

// Plays through Qt Multimedia's QAudioSink. Qt's audio objects need an event loop, so they
// live on an audio thread of their own; play() hands the samples over and waits, without
// running an event loop itself, so the caller's thread stays as still as the table expects.
// Every wait is bounded by the sound's length and a margin: with no device at all, or a
// server that never reports the end, play() still returns.
class QtAudioOutput : public AudioOutput
{
public:
    // How long past its length a sound may take before it is cut off. A sound normally ends
    // when the server has played it out; only a server that never does meets this bound.
    static constexpr std::chrono::milliseconds margin{1000};

    QtAudioOutput();
    ~QtAudioOutput() override;
    QtAudioOutput(const QtAudioOutput&) = delete;
    QtAudioOutput& operator=(const QtAudioOutput&) = delete;

    bool play(const QString& path, std::stop_token stop) override;
    void playAlert(std::stop_token stop) override;

private:
    void playSound(const WaveSound& sound, const std::stop_token& stop);
    void startSession(SinkSession* session);
    void deleteSession(SinkSession* session);

    QThread audioThread;
    // Lives on the audio thread: the context of everything done there.
    QObject* player;
    // The sounds not yet deleted; touched on the audio thread only.
    std::set<SinkSession*> sessions;
};
