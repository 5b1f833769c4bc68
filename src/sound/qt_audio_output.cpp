// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/qt_audio_output.h"

#include "sound/alert_tone.h"
#include "sound/sound_server_probe.h"
#include "sound/wave_file.h"

#include <QAudioSink>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

// One audio thread and what lives on it. Deleted only once its thread has ended; the work
// handed to it holds a plain pointer, so one that stops answering is never deleted at all.
struct QtAudioOutput::AudioThread
{
    QThread thread;
    // Lives on the audio thread: the context of everything done there.
    QObject player;
    // The sounds not yet deleted; touched on the audio thread only.
    std::set<SinkSession*> sessions;

    AudioThread()
    {
        thread.setObjectName(u"audio"_qs);
        player.moveToThread(&thread);
        thread.start();
    }

    // Forgotten first: deleting a sink runs the event loop, which may ask for the same deletion.
    void deleteSession(SinkSession* session)
    {
        if (sessions.erase(session) > 0)
            delete session;
    }

    // Qt's audio objects are deleted on the thread they live on; then the thread ends.
    void askToEnd()
    {
        QMetaObject::invokeMethod(&player, [this] {
            while (!sessions.empty())
                deleteSession(*sessions.begin());
            thread.quit();
        });
    }
};

namespace {
// The audio threads given up for good. While one is still stuck at the program's end, Qt's
// PulseAudio backend cannot be taken down: freeing its main loop under the stuck thread
// aborts. The program then ends without the destructors of static objects, once main() has
// returned and everything of the game is stored and closed.
std::mutex givenUpMutex;
std::vector<const QThread*> givenUpThreads; // guarded by givenUpMutex

void endPastStuckAudio(int status, void*)
{
    const std::lock_guard lock(givenUpMutex);
    for (const QThread* thread : givenUpThreads) {
        if (!thread->isFinished()) {
            std::fflush(nullptr);
            std::_Exit(status);
        }
    }
}

void rememberGivenUp(const QThread& thread)
{
    const std::lock_guard lock(givenUpMutex);
    if (givenUpThreads.empty())
        on_exit(&endPastStuckAudio, nullptr);
    givenUpThreads.push_back(&thread);
}
} // namespace

QtAudioOutput::QtAudioOutput(SinkSession::StartSink startSink, std::chrono::milliseconds retryDelay,
                             std::function<bool()> serverAnswers)
    : startSink(startSink ? std::move(startSink)
                          : [](QAudioSink& sink, QIODevice& source) { sink.start(&source); }),
      retryDelay(retryDelay),
      serverAnswers(serverAnswers ? std::move(serverAnswers) : &soundServerAnswers)
{
}

QtAudioOutput::~QtAudioOutput()
{
    const std::lock_guard lock(mutex);
    for (AudioThread* audio : {current, lastLeft}) {
        if (audio == nullptr)
            continue;
        if (audio == current)
            audio->askToEnd();
        if (audio->thread.wait(QDeadlineTimer(audio == current ? answerBound.count() : 0)))
            delete audio;
        else
            giveUp(audio);
    }
}

int QtAudioOutput::leftBehind() const
{
    const std::lock_guard lock(mutex);
    return leftBehindCount;
}

// The audio thread for the next sound: none while the last one left behind may still come
// back, and none once too many were given up for good.
QtAudioOutput::AudioThread* QtAudioOutput::audioThread()
{
    const std::lock_guard lock(mutex);
    if (current != nullptr)
        return current;
    // Qt gives up on a server that is not there at its first use: the first audio thread waits
    // for one, and each sound until then is silent.
    if (!hasFoundServer) {
        if (!serverAnswers())
            return nullptr;
        hasFoundServer = true;
    }
    if (lastLeft != nullptr) {
        if (lastLeft->thread.isFinished())
            delete lastLeft;
        else if (std::chrono::steady_clock::now() - leftAt < retryDelay)
            return nullptr;
        else
            giveUp(lastLeft);
        lastLeft = nullptr;
    }
    if (givenUpCount >= mostGivenUp)
        return nullptr;
    current = new AudioThread;
    return current;
}

// Should it come back, it ends, and the next sound frees it.
void QtAudioOutput::leaveBehind(AudioThread* stuck)
{
    const std::lock_guard lock(mutex);
    if (stuck != current)
        return;
    current = nullptr;
    lastLeft = stuck;
    leftAt = std::chrono::steady_clock::now();
    ++leftBehindCount;
    stuck->askToEnd();
}

// Never freed: the work handed to it may still run, should it ever come back.
void QtAudioOutput::giveUp(AudioThread* stuck)
{
    ++givenUpCount;
    rememberGivenUp(stuck->thread);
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
    AudioThread* const audio = audioThread();
    if (audio == nullptr)
        return; // the last audio thread is stuck: silence for now
    auto playback = std::make_shared<Playback>();
    QMetaObject::invokeMethod(&audio->player, [audio, sound, playback, start = startSink] {
        auto* session = new SinkSession(sound, playback, start, [audio](SinkSession* ended) {
            QMetaObject::invokeMethod(&audio->player, [audio, ended] { audio->deleteSession(ended); },
                                      Qt::QueuedConnection);
        });
        playback->session = session;
        audio->sessions.insert(session);
        session->start();
    });
    const auto deadline = std::chrono::steady_clock::now() + sound.length() + margin;
    const auto hasEnded = [&playback] { return playback->hasEnded; };
    std::unique_lock lock(playback->mutex);
    if (playback->ended.wait_until(lock, stop, deadline, hasEnded))
        return;
    lock.unlock();
    // Cut off: asked to stop, or the sound outlived its bound.
    QMetaObject::invokeMethod(&audio->player, [playback] {
        if (playback->session)
            playback->session->end();
    });
    lock.lock();
    if (playback->ended.wait_for(lock, answerBound, hasEnded))
        return;
    lock.unlock();
    leaveBehind(audio);
}
