#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent>

#include "Shell/Cancellation.h"
#include <type_traits>

// The checks' own threads. Qt's global pool also serves painting, so a probe or a read that hangs
// must never hold one of its threads. Ending the pool asks every task to stop and waits for them.
class CheckPool {
public:
    CheckPool();
    ~CheckPool();
    CheckPool(const CheckPool&) = delete;
    CheckPool& operator=(const CheckPool&) = delete;

    // Runs `work(stop)` on the pool and hands its result to `done` on `context`'s thread; a result
    // that arrives after `context` is gone goes nowhere. `stop` is requested when `task` is stopped
    // or the pool ends.
    template <typename Work, typename Done>
    void run(QObject* context, Cancellation::Source task, Work work, Done done)
    {
        using Result = std::invoke_result_t<Work, Cancellation::Token>;
        auto* watcher = new QFutureWatcher<Result>(context);
        QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done] {
            done(watcher->result());
            watcher->deleteLater();
        });
        watcher->setFuture(QtConcurrent::run(
            &m_pool, [ending = m_ending.token(), task, work = std::move(work)]() mutable {
                Cancellation::Callback link(ending, [task]() mutable { task.requestStop(); });
                return work(task.token());
            }));
    }

private:
    QThreadPool m_pool;
    Cancellation::Source m_ending;
};
