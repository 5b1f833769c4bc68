// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/wave_file.h"

#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QAudioSink;
class QIODevice;

// What the thread that asked for a sound and the audio thread share about it.
struct Playback
{
    std::mutex mutex;
    std::condition_variable_any ended;
    bool hasEnded = false; // guarded by mutex
    // Touched on the audio thread only (a QPointer would not do: its guard would be released
    // on whichever thread drops the last Playback). Cleared when the session ends.
    class SinkSession* session = nullptr;

    void finish();
};

// One sound on the audio thread: a QAudioSink pulling the samples (and then silence) from
// memory. It ends once
// the sink's clock says the sound has been played out, when the sink fails, when there is no
// output device, or when end() is called; then it tells the Playback and hands itself
// to `retire`, which deletes it later. Qt 6.4's PulseAudio sink runs the event loop inside its
// destructor, so a session is never deleted from inside its own signals or by deleteLater().
class SinkSession : public QObject
{
public:
    using Retire = std::function<void(SinkSession*)>;
    // Starts the sink pulling from the source: QAudioSink::start, or in a test a stand-in that
    // behaves as Qt's sink does against a stalled sound server.
    using StartSink = std::function<void(QAudioSink& sink, QIODevice& source)>;

    SinkSession(WaveSound sound, std::shared_ptr<Playback> playback, StartSink startSink,
                Retire retire);
    ~SinkSession() override;

    void start();
    void end();

private:
    void checkEnded();

    const WaveSound sound;
    const qint64 soundMicroseconds;
    const std::shared_ptr<Playback> playback;
    const StartSink startSink;
    const Retire retire;
    QAudioSink* sink = nullptr;
    bool hasEnded = false;
};
