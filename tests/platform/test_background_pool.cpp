// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/background_pool.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <vector>

namespace {
// Work that reports as it goes, as a reading of the record does.
void countUpTo(QPromise<int>& promise, int upTo)
{
    for (int i = 1; i <= upTo; ++i)
        promise.addResult(i);
}

// Every thread of the pool busy with long work until released.
class BusyPool
{
public:
    BusyPool()
    {
        const int threads = backgroundPool().maxThreadCount();
        for (int i = 0; i < threads; ++i)
            holders.push_back(runInBackground([this] {
                busy.release();
                // Bounded only so that a pool that never gives a task back ends the test.
                held.tryAcquire(1, 60000);
            }));
        busy.acquire(threads);
    }
    ~BusyPool() { release(); }

    bool isBusy() const { return !holders.front().isFinished(); }
    void release()
    {
        if (isReleased)
            return;
        isReleased = true;
        held.release(static_cast<int>(holders.size()));
        for (QFuture<void>& holder : holders)
            holder.waitForFinished();
    }

private:
    QSemaphore held;
    QSemaphore busy;
    std::vector<QFuture<void>> holders;
    bool isReleased = false;
};
} // namespace

// The work beside the table: results and cancels reach the caller, and a window that closes
// while its work is still queued behind a long reading does not wait for that reading.
class TestBackgroundPool : public QObject
{
    Q_OBJECT

private slots:
    void aResultComesBackFromAnotherThread()
    {
        QThread* const caller = QThread::currentThread();
        QFuture<bool> elsewhere = runInBackground([caller](int) { return QThread::currentThread() != caller; }, 7);
        QVERIFY(elsewhere.result());
    }

    void aPromisedTaskReportsAndACancelledOneNeverRuns()
    {
        QFuture<int> counted = runInBackground(&countUpTo, 3);
        QCOMPARE(counted.results(), (QList<int>{1, 2, 3}));

        // With every thread of the pool busy, a task cancelled while queued never runs.
        BusyPool pool;
        std::atomic<bool> hasRun = false;
        QFuture<void> queued = runInBackground([&hasRun] { hasRun = true; });
        queued.cancel();
        pool.release();
        backgroundPool().waitForDone();
        QVERIFY(!hasRun);
    }

    // Closing a window waits for its queued work: the waiting thread runs it at once, while
    // every thread of the pool is still busy with longer work.
    void aWaiterRunsItsQueuedTaskItself()
    {
        BusyPool pool;
        QThread* const caller = QThread::currentThread();
        QFuture<QThread*> queued = runInBackground([] { return QThread::currentThread(); });
        queued.waitForFinished();
        const bool wasPoolBusy = pool.isBusy();
        pool.release();
        QVERIFY(wasPoolBusy);
        QCOMPARE(queued.result(), caller);
    }
};

QTEST_GUILESS_MAIN(TestBackgroundPool)
#include "test_background_pool.moc"
