#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include "Shell/Cancellation.h"
#include <memory>
#include <type_traits>

// Qt's pool hands a task to its thread through QtCore's own locks, which ThreadSanitizer does not
// see; under it, the hand-off is told to it (a no-op in every other build).
#if defined(__SANITIZE_THREAD__)
#define GALVORIN_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define GALVORIN_THREAD_SANITIZER 1
#endif
#endif
#if defined(GALVORIN_THREAD_SANITIZER)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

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
        auto promise = std::make_shared<QPromise<Result>>();
        promise->start();
        watcher->setFuture(promise->future());
        std::function<void()> job = [promise, ending = m_ending.token(), task, work = std::move(work)]() mutable {
            handedOver(Side::taken);
            Cancellation::Callback link(ending, [task]() mutable { task.requestStop(); });
            promise->addResult(work(task.token()));
            promise->finish();
        };
        handedOver(Side::given);
        m_pool.start(std::move(job));
    }

private:
    enum class Side { given, taken };
    // One address for every hand-off: a task's thread reads what its maker wrote before it.
    static void handedOver([[maybe_unused]] Side side)
    {
#if defined(GALVORIN_THREAD_SANITIZER)
        static char handOff;
        if (side == Side::given)
            __tsan_release(&handOff);
        else
            __tsan_acquire(&handOff);
#endif
    }

    QThreadPool m_pool;
    Cancellation::Source m_ending;
};
