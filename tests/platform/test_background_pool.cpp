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

        // With every thread of the pool held, a task cancelled while queued never runs.
        QSemaphore held;
        QSemaphore busy;
        const int threads = backgroundPool().maxThreadCount();
        std::vector<QFuture<void>> holders;
        for (int i = 0; i < threads; ++i)
            holders.push_back(runInBackground([&] {
                busy.release();
                held.acquire();
            }));
        busy.acquire(threads);
        std::atomic<bool> hasRun = false;
        QFuture<void> queued = runInBackground([&hasRun] { hasRun = true; });
        queued.cancel();
        held.release(threads);
        for (QFuture<void>& holder : holders)
            holder.waitForFinished();
        backgroundPool().waitForDone();
        QVERIFY(!hasRun);
    }

    // Closing a window waits for its queued work: the waiting thread runs it at once, while
    // every thread of the pool is still busy with longer work.
    void aWaiterRunsItsQueuedTaskItself()
    {
        QSemaphore held;
        QSemaphore busy;
        const int threads = backgroundPool().maxThreadCount();
        std::vector<QFuture<void>> holders;
        for (int i = 0; i < threads; ++i)
            holders.push_back(runInBackground([&] {
                busy.release();
                // Bounded only so that a pool that never gives the task back ends the test.
                held.tryAcquire(1, 60000);
            }));
        busy.acquire(threads);
        QThread* const caller = QThread::currentThread();
        QFuture<QThread*> queued = runInBackground([] { return QThread::currentThread(); });
        queued.waitForFinished();
        const bool isStillHeld = held.available() == 0 && !holders.front().isFinished();
        held.release(threads);
        for (QFuture<void>& holder : holders)
            holder.waitForFinished();
        QVERIFY(isStillHeld);
        QCOMPARE(queued.result(), caller);
    }
};

QTEST_GUILESS_MAIN(TestBackgroundPool)
#include "test_background_pool.moc"
