// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

// Runs one method at a time on a thread of its own, so the table goes on while a sound
// plays. A method is handed a stop token and must return soon after stop is requested.
// A new request while one runs cuts the running one off: it is asked to stop and the new
// one runs as soon as it has returned. Requests that were never started are dropped.
class SoundWorker
{
public:
    using Method = std::function<void(std::stop_token)>;

    SoundWorker();
    // Stops a running method and joins the thread.
    ~SoundWorker();
    SoundWorker(const SoundWorker&) = delete;
    SoundWorker& operator=(const SoundWorker&) = delete;

    // Returns at once; the method runs on the worker's thread.
    void runMethod(Method method);
    // True from a request until its method (or the one that replaced it) has returned.
    bool isBusy() const;
    // Asks the running method to stop, drops a waiting one, and returns once the worker is idle.
    void stopThread();
    // From hold() until release(), a request waits rather than runs (a newer one still replaces
    // it); on release the one waiting runs.
    void hold();
    void release();

private:
    void serve(std::stop_token closing);

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    // Guarded by mutex.
    std::optional<Method> waiting;
    std::stop_source running;
    bool calling = false;
    bool isHeld = false;
    // Last, so the thread starts once everything it touches exists.
    std::jthread thread;
};
