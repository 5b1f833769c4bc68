// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/audio_output.h"
#include "sound/pulse_library.h"

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>

struct WaveSound;

// Plays through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio service) with
// libpulse's asynchronous API. Each sound makes a connection of its own and drops it when the
// sound has ended: a server that starts after the game, or restarts while it runs, is heard at
// the next sound, and a sound without a server is silent at once.
//
// Nothing here waits on the server without a bound: libpulse's own thread only polls its
// sockets and runs our callbacks, which never block, and the thread that asks for a sound waits
// on a deadline. A stalled server costs a sound its bounds, then silence; a server that is gone
// costs nothing. Closing never waits for the server.
//
// libpulse itself is loaded at the first sound, on the thread that plays it (PulseLibrary); a
// system without it is silent.
class PulseAudioOutput : public AudioOutput
{
public:
    // How long a connection and its stream may take to be ready. A local server answers in
    // milliseconds; one that does not within this is stalled, and the sound is skipped.
    static constexpr std::chrono::milliseconds connectBound{2000};
    // How long a server may take to start playing a sound once its stream is ready. A server
    // whose output idles in long blocks (2 s for PulseAudio's null sink) starts it at the next.
    static constexpr std::chrono::milliseconds startBound{3000};
    // How long past its length a sound may take before it is cut off. A sound normally ends
    // when the server says it has played it out; only a server that stops answering meets this.
    static constexpr std::chrono::milliseconds margin{1000};

    // server: where to connect, as PULSE_SERVER names it; empty leaves it to the library
    // (PULSE_SERVER, the desktop's setting, then the user's own socket). library: the file
    // libpulse is loaded from.
    explicit PulseAudioOutput(QByteArray server = {},
                              QByteArray library = PulseLibrary::defaultFile);
    ~PulseAudioOutput() override;
    PulseAudioOutput(const PulseAudioOutput&) = delete;
    PulseAudioOutput& operator=(const PulseAudioOutput&) = delete;

    bool play(const QString& path, std::stop_token stop) override;
    void playAlert(std::stop_token stop) override;

    // Sounds the server has reported as played to their end.
    int playedOut() const;

private:
    void playSound(const WaveSound& sound, const std::stop_token& stop);
    pa_threaded_mainloop* mainloop();

    const QByteArray server;
    const QByteArray libraryFile;
    std::mutex mutex;
    // Loaded and started at the first sound, guarded by mutex; the library is not looked for
    // again once it has been found missing.
    bool loaded = false;
    std::optional<PulseLibrary> pulse;
    pa_threaded_mainloop* loop = nullptr;
    std::atomic<int> playedOutCount{0};
};
