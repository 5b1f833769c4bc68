// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/hand_over.h"

#include <QFuture>
#include <QFutureInterface>
#include <QPromise>
#include <QRunnable>

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class QThreadPool;

// The threads for the work beside the table that grows with the record: opening and checking
// it, Statistics' reading, exact odds and export, and Practice's mistakes. It leaves the table a
// processor: one worker fewer than there are processors (at least one), at a lower priority
// where Qt can set one. It also keeps that work off Qt's global pool, which Qt 6.4's painting
// borrows to scale pictures and waits for: a long reading there held the next deal's cards.
// Called on the application's thread, once the application exists.
QThreadPool& backgroundPool();

namespace background {
// Queues a task on backgroundPool(), which deletes it once it has run.
void start(QRunnable* task);

// Whether a function reports through a promise of its own, as its first parameter.
template <typename Function>
struct Promised
{
    static constexpr bool is = false;
};
template <typename Result, typename... Arguments>
struct Promised<void (*)(QPromise<Result>&, Arguments...)>
{
    static constexpr bool is = true;
    using Type = Result;
};

// One call of runInBackground(): its function, its arguments, and the promise of its result.
template <typename Result, typename Function, typename... Arguments>
class Task final : public QRunnable
{
public:
    explicit Task(Function function, Arguments... arguments)
        : function(std::move(function)), arguments(std::move(arguments)...)
    {
    }

    // On the calling thread: the task is on its way and may run, and end, at once.
    QFuture<Result> begin()
    {
        // As with QtConcurrent::run, a thread that waits for a task still queued takes it from
        // the pool and runs it itself, instead of waiting behind the pool's other work.
        reports.setThreadPool(&backgroundPool());
        reports.setRunnable(this);
        promise.start();
        QFuture<Result> future = promise.future();
        handedOver(this);
        start(this);
        return future;
    }

    void run() override
    {
        takenOver(this);
        if (!promise.isCanceled()) {
            std::apply(
                [this](Arguments&... argument) {
                    if constexpr (Promised<Function>::is)
                        std::invoke(function, promise, std::move(argument)...);
                    else if constexpr (std::is_void_v<Result>)
                        std::invoke(std::move(function), std::move(argument)...);
                    else
                        promise.addResult(std::invoke(std::move(function), std::move(argument)...));
                },
                arguments);
        }
        promise.finish();
    }

private:
    Function function;
    std::tuple<Arguments...> arguments;
    QFutureInterface<Result> reports;        // what the future reads and its waiter steals by
    QPromise<Result> promise{reports};       // the same reports, as the work writes them
};

template <typename Function, typename... Arguments>
struct ResultOf
{
    using Type = std::invoke_result_t<Function, Arguments...>;
};
template <typename Function, typename... Arguments>
    requires Promised<Function>::is
struct ResultOf<Function, Arguments...>
{
    using Type = typename Promised<Function>::Type;
};
} // namespace background

// Calls function(arguments...) on backgroundPool(), with copies of the arguments, and gives the
// future of its result, as QtConcurrent::run(&backgroundPool(), ...) does; a function whose
// first parameter is a QPromise reports through it (progress, results, a cancel), as there.
// Qt's pool is not built with ThreadSanitizer, which cannot see how it hands a task to its
// thread: the task tells it (hand_over.h), so that the work's reading of what the calling
// thread wrote is known to be ordered, and a real race in the work itself is still reported.
template <typename Function, typename... Arguments>
auto runInBackground(Function&& function, Arguments&&... arguments)
{
    using Result = typename background::ResultOf<std::decay_t<Function>, std::decay_t<Arguments>...>::Type;
    auto* task = new background::Task<Result, std::decay_t<Function>, std::decay_t<Arguments>...>(
        std::forward<Function>(function), std::forward<Arguments>(arguments)...);
    return task->begin();
}
