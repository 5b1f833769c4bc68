// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/sink_session.h"

#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

namespace {
// The sink reports Idle once the last samples are handed to the server, a little before
// they are heard; the sound is not cut before this much past its length.
constexpr std::chrono::milliseconds playOut{200};
} // namespace

void Playback::finish()
{
    const std::lock_guard lock(mutex);
    hasEnded = true;
    ended.notify_all();
}

SinkSession::SinkSession(WaveSound sound, std::shared_ptr<Playback> playback, Retire retire)
    : sound(std::move(sound)), playback(std::move(playback)), retire(std::move(retire))
{
}

SinkSession::~SinkSession()
{
    end();
    // Before the rest of this object goes: the sink's destructor may run our timer.
    delete sink;
}

void SinkSession::start()
{
    // Without a device Qt 6.4 would report a sound that never ends.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        end();
        return;
    }
    sink = new QAudioSink(device, sound.format, this);
    // The sink's child: the sink reads from it until its own destructor has run.
    auto* buffer = new QBuffer(sink);
    buffer->setData(sound.samples);
    buffer->open(QIODevice::ReadOnly);
    connect(sink, &QAudioSink::stateChanged, this, &SinkSession::checkEnded);
    QTimer::singleShot(sound.length() + playOut, this, [this] {
        lengthReached = true;
        checkEnded();
    });
    sink->start(buffer);
}

void SinkSession::end()
{
    if (hasEnded)
        return;
    hasEnded = true;
    playback->session = nullptr;
    if (sink) {
        sink->disconnect(this);
        sink->stop();
    }
    playback->finish();
    retire(this);
}

void SinkSession::checkEnded()
{
    if (hasEnded)
        return;
    const QAudio::State state = sink->state();
    const bool hasFailed = state == QAudio::StoppedState && sink->error() != QAudio::NoError;
    const bool hasPlayedOut = state == QAudio::IdleState || state == QAudio::StoppedState;
    if (hasFailed || (lengthReached && hasPlayedOut))
        end();
}
