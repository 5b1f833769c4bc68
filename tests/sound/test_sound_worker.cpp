// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/sound_worker.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;

namespace {
// What the methods run on the worker saw, and a gate that holds them until released.
struct Trace
{
    // Guards every field below. changed is condition_variable_any because its wait_for overload
    // that takes a stop_token is what lets a stop wake the waiting method.
    std::mutex mutex;
    std::condition_variable_any changed;
    // Ids in the order their methods started; cutOff holds the ids of methods that found a stop
    // requested when they woke.
    std::vector<int> started;
    std::vector<int> cutOff;
    // Thread of the method that started last.
    std::thread::id thread;
    bool isReleased = false;

    // Each method records its start, then waits until release, a stop or 20 s. Only a method that
    // wakes with a stop requested counts as cut off.
    SoundWorker::Method method(int id)
    {
        return [this, id](std::stop_token stop) {
            std::unique_lock lock(mutex);
            started.push_back(id);
            thread = std::this_thread::get_id();
            changed.notify_all();
            // Bounded: a stop that never comes fails the test instead of hanging it.
            changed.wait_for(lock, stop, 20s, [this] { return isReleased; });
            if (stop.stop_requested())
                cutOff.push_back(id);
        };
    }

    void waitForStarts(std::size_t count)
    {
        std::unique_lock lock(mutex);
        // On timeout this returns anyway, and the test's later checks fail.
        changed.wait_for(lock, 10s, [&] { return started.size() >= count; });
    }

    void release()
    {
        const std::lock_guard lock(mutex);
        isReleased = true;
        changed.notify_all();
    }
};
} // namespace

class TestSoundWorker : public QObject
{
    Q_OBJECT

private slots:
    void runsOffTheCallersThread();
    void isBusyUntilTheMethodReturns();
    void stopThreadEndsTheRunningMethod();
    void stopThreadWhenIdleReturnsAtOnce();
    void newRequestCutsOffTheRunningOne();
    void burstOfRequestsEndsWithTheLast();
    void destructorStopsAndJoins();
    void aHeldRequestWaitsAndTheNewestRunsOnRelease();
    void aHeldWorkerEndsWithoutRunningWhatWaits();
};

void TestSoundWorker::runsOffTheCallersThread()
{
    Trace trace;
    // Released first, so the method returns as soon as it starts.
    trace.release();
    SoundWorker worker;
    worker.runMethod(trace.method(1));
    trace.waitForStarts(1);
    const std::lock_guard lock(trace.mutex);
    QCOMPARE(trace.started, std::vector<int>{1});
    QVERIFY(trace.thread != std::this_thread::get_id());
}

void TestSoundWorker::isBusyUntilTheMethodReturns()
{
    Trace trace;
    SoundWorker worker;
    QVERIFY(!worker.isBusy());
    worker.runMethod(trace.method(1));
    // Busy as soon as the request is made, before the method has started.
    QVERIFY(worker.isBusy());
    trace.waitForStarts(1);
    QVERIFY(worker.isBusy());
    trace.release();
    QTRY_VERIFY_WITH_TIMEOUT(!worker.isBusy(), 10000);
    const std::lock_guard lock(trace.mutex);
    QVERIFY(trace.cutOff.empty());
}

void TestSoundWorker::stopThreadEndsTheRunningMethod()
{
    Trace trace;
    SoundWorker worker;
    worker.runMethod(trace.method(1));
    trace.waitForStarts(1);
    // The checks right after stopThread, with no waiting, show that it returns only after the
    // method has ended.
    worker.stopThread();
    QVERIFY(!worker.isBusy());
    const std::lock_guard lock(trace.mutex);
    QCOMPARE(trace.cutOff, std::vector<int>{1});
}

void TestSoundWorker::stopThreadWhenIdleReturnsAtOnce()
{
    SoundWorker worker;
    worker.stopThread();
    QVERIFY(!worker.isBusy());
    // And the worker still serves requests afterwards.
    Trace trace;
    trace.release();
    worker.runMethod(trace.method(7));
    trace.waitForStarts(1);
    QTRY_VERIFY_WITH_TIMEOUT(!worker.isBusy(), 10000);
}

void TestSoundWorker::newRequestCutsOffTheRunningOne()
{
    Trace trace;
    SoundWorker worker;
    worker.runMethod(trace.method(1));
    trace.waitForStarts(1);
    // The check below passes only if method 1 was stopped before method 2 started.
    worker.runMethod(trace.method(2));
    trace.waitForStarts(2);
    {
        const std::lock_guard lock(trace.mutex);
        QCOMPARE(trace.started, (std::vector<int>{1, 2}));
        QCOMPARE(trace.cutOff, std::vector<int>{1});
    }
    trace.release();
    QTRY_VERIFY_WITH_TIMEOUT(!worker.isBusy(), 10000);
}

void TestSoundWorker::burstOfRequestsEndsWithTheLast()
{
    Trace trace;
    SoundWorker worker;
    // Fifty requests in quick succession, none released, so each running method can only end by a
    // stop.
    for (int id = 1; id <= 50; ++id)
        worker.runMethod(trace.method(id));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const std::lock_guard lock(trace.mutex);
            return !trace.started.empty() && trace.started.back() == 50;
        }(),
        10000);
    trace.release();
    QTRY_VERIFY_WITH_TIMEOUT(!worker.isBusy(), 10000);
    const std::lock_guard lock(trace.mutex);
    // Requests replaced before they started never run; those that ran ran in order.
    QVERIFY(std::is_sorted(trace.started.begin(), trace.started.end()));
    // Every method that started, except the last, was cut off; the last ended on release.
    QCOMPARE(trace.cutOff.size(), trace.started.size() - 1);
}

void TestSoundWorker::destructorStopsAndJoins()
{
    Trace trace;
    std::atomic<bool> hasReturned = false;
    {
        SoundWorker worker;
        // The wrapper records that the method returned, so the test can see that the destructor
        // waited for it.
        worker.runMethod([&](std::stop_token stop) {
            trace.method(1)(stop);
            hasReturned = true;
        });
        trace.waitForStarts(1);
    }
    // True at once after the scope ends: the destructor joined the worker.
    QVERIFY(hasReturned);
    const std::lock_guard lock(trace.mutex);
    QCOMPARE(trace.cutOff, std::vector<int>{1});
}

// The game holds its start-up sound until the table is painted: nothing runs while held, the
// newest request runs on release, as an unheld worker would have run it.
void TestSoundWorker::aHeldRequestWaitsAndTheNewestRunsOnRelease()
{
    Trace trace;
    SoundWorker worker;
    worker.hold();
    worker.runMethod(trace.method(1));
    worker.runMethod(trace.method(2));
    QVERIFY(worker.isBusy());
    QTest::qWait(100); // time enough for a worker that does not hold to start one
    {
        const std::lock_guard lock(trace.mutex);
        QVERIFY(trace.started.empty());
    }
    worker.release();
    trace.waitForStarts(1);
    trace.release();
    QTRY_VERIFY_WITH_TIMEOUT(!worker.isBusy(), 10000);
    const std::lock_guard lock(trace.mutex);
    // Only request 2 ran; request 1 was replaced while the worker was held.
    QCOMPARE(trace.started, std::vector<int>{2});
}

void TestSoundWorker::aHeldWorkerEndsWithoutRunningWhatWaits()
{
    Trace trace;
    {
        SoundWorker worker;
        worker.hold();
        worker.runMethod(trace.method(1));
        // Stopping a held worker leaves it idle; the request made after it still waits on the
        // hold.
        worker.stopThread();
        QVERIFY(!worker.isBusy());
        worker.runMethod(trace.method(2));
    } // destroyed while held, with a request waiting
    const std::lock_guard lock(trace.mutex);
    // Nothing started: the waiting requests were dropped with the worker.
    QVERIFY(trace.started.empty());
}

QTEST_GUILESS_MAIN(TestSoundWorker)
#include "test_sound_worker.moc"
