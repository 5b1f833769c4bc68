// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/sink_session.h"

#include "sound/sound_source.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace {
// How often the sink's clock is read: the end of a sound is seen within this much of it.
constexpr std::chrono::milliseconds clockInterval{10};
} // namespace

void Playback::finish()
{
    const std::lock_guard lock(mutex);
    hasEnded = true;
    ended.notify_all();
}

SinkSession::SinkSession(WaveSound sound, std::shared_ptr<Playback> playback, StartSink startSink,
                         Retire retire)
    : sound(std::move(sound)),
      soundMicroseconds(this->sound.format.durationForBytes(qint32(this->sound.samples.size()))),
      playback(std::move(playback)),
      startSink(std::move(startSink)),
      retire(std::move(retire))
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
    // The sink's child: the sink reads from it until its own destructor has run. It never runs
    // dry, so the sink never leaves a drain request behind it (see SoundSource).
    auto* source = new SoundSource(sound.samples, sound.format, sink);
    source->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    connect(sink, &QAudioSink::stateChanged, this, &SinkSession::checkEnded);
    // The sink signals no progress: its clock is read now and then.
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &SinkSession::checkEnded);
    clock->start(clockInterval);
    startSink(*sink, *source);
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

// Played out: the sink's clock (what the server has played, less the latency it reports)
// has passed the end of the sound; the sink is then stopped in the silence that follows it.
// The sink's state is no sign: with a source that never ends it stays active, and a short
// underrun under load shows as idle. A sink whose clock stands still is cut off by
// QtAudioOutput's bound.
void SinkSession::checkEnded()
{
    if (hasEnded)
        return;
    const bool hasFailed =
        sink->state() == QAudio::StoppedState && sink->error() != QAudio::NoError;
    if (hasFailed || sink->processedUSecs() >= soundMicroseconds)
        end();
}
