// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "platform/background_pool.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

QThreadPool& backgroundPool()
{
    // A child of the application: it goes with it, waiting for the work still running, before
    // the SQLite driver and the rest of Qt are taken down.
    static QPointer<QThreadPool> pool;
    if (pool.isNull()) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setObjectName(QStringLiteral("background"));
        pool->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        pool->setThreadPriority(QThread::LowPriority);
    }
    return *pool;
}

void background::start(QRunnable* task)
{
    backgroundPool().start(task);
}
