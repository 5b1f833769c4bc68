// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/sound_worker.h"

SoundWorker::SoundWorker()
    : thread([this](std::stop_token closing) { serve(closing); })
{
}

SoundWorker::~SoundWorker()
{
    {
        const std::lock_guard lock(mutex);
        // With nothing waiting, serve's predicate stays false, so after the stop below it ends
        // without starting another method. The join then waits for the running one to return.
        waiting.reset();
        running.request_stop();
    }
    thread.request_stop();
    thread.join();
}

void SoundWorker::runMethod(Method method)
{
    const std::lock_guard lock(mutex);
    // This reaches only the method now running, since serve gives each method a fresh source. A
    // request that has not started yet is simply replaced.
    running.request_stop();
    waiting = std::move(method);
    changed.notify_all();
}

bool SoundWorker::isBusy() const
{
    const std::lock_guard lock(mutex);
    return calling || waiting.has_value();
}

void SoundWorker::stopThread()
{
    std::unique_lock lock(mutex);
    waiting.reset();
    running.request_stop();
    // serve notifies after each method returns, so this returns once the stopped method is done.
    changed.wait(lock, [this] { return !calling; });
}

void SoundWorker::hold()
{
    const std::lock_guard lock(mutex);
    isHeld = true;
}

void SoundWorker::release()
{
    const std::lock_guard lock(mutex);
    isHeld = false;
    changed.notify_all();
}

void SoundWorker::serve(std::stop_token closing)
{
    std::unique_lock lock(mutex);
    // The wait returns false when closing is requested, which ends the loop. Otherwise a method is
    // waiting and no hold is in place.
    while (changed.wait(lock, closing, [this] { return waiting.has_value() && !isHeld; })) {
        const Method method = std::move(*waiting);
        waiting.reset();
        // A stop asked of an earlier method must not cut off this one.
        running = std::stop_source();
        const std::stop_token stop = running.get_token();
        calling = true;
        // Unlocked while the method runs, so runMethod, isBusy, hold and stopThread are not
        // blocked by a long sound.
        lock.unlock();
        method(stop);
        lock.lock();
        calling = false;
        changed.notify_all();
    }
}
