// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/qt_audio_output.h"

#include "sound/alert_tone.h"
#include "sound/sink_session.h"
#include "sound/wave_file.h"

#include <QMetaObject>

namespace {
// How long to wait for the audio thread to confirm that it has cut a sound off.
constexpr std::chrono::milliseconds stopConfirmation{1000};
} // namespace

QtAudioOutput::QtAudioOutput()
    : player(new QObject)
{
    audioThread.setObjectName(u"audio"_qs);
    player->moveToThread(&audioThread);
    audioThread.start();
}

QtAudioOutput::~QtAudioOutput()
{
    // Qt's audio objects are deleted on the thread they live on.
    QMetaObject::invokeMethod(
        player,
        [this] {
            while (!sessions.empty())
                deleteSession(*sessions.begin());
        },
        Qt::BlockingQueuedConnection);
    audioThread.quit();
    audioThread.wait();
    delete player;
}

void QtAudioOutput::startSession(SinkSession* session)
{
    sessions.insert(session);
    session->start();
}

// Forgotten first: deleting a sink runs the event loop, which may ask for the same deletion.
void QtAudioOutput::deleteSession(SinkSession* session)
{
    if (sessions.erase(session) > 0)
        delete session;
}

bool QtAudioOutput::play(const QString& path, std::stop_token stop)
{
    const std::optional<WaveSound> sound = readWaveFile(path);
    if (!sound)
        return false;
    playSound(*sound, stop);
    return true;
}

void QtAudioOutput::playAlert(std::stop_token stop)
{
    playSound(alertTone(), stop);
}

void QtAudioOutput::playSound(const WaveSound& sound, const std::stop_token& stop)
{
    auto playback = std::make_shared<Playback>();
    QMetaObject::invokeMethod(player, [this, sound, playback] {
        auto* session = new SinkSession(sound, playback, [this](SinkSession* ended) {
            QMetaObject::invokeMethod(player, [this, ended] { deleteSession(ended); },
                                      Qt::QueuedConnection);
        });
        playback->session = session;
        startSession(session);
    });
    const auto deadline = std::chrono::steady_clock::now() + sound.length() + margin;
    const auto hasEnded = [&playback] { return playback->hasEnded; };
    std::unique_lock lock(playback->mutex);
    if (playback->ended.wait_until(lock, stop, deadline, hasEnded))
        return;
    lock.unlock();
    // Cut off: asked to stop, or the sound outlived its bound.
    QMetaObject::invokeMethod(player, [playback] {
        if (playback->session)
            playback->session->end();
    });
    lock.lock();
    playback->ended.wait_for(lock, stopConfirmation, hasEnded);
}
