#include "Shell/ProcessEnding.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// Never destroyed: a thread may still be notifying while the program's statics are torn down.
struct UnderWay {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

UnderWay& underWay()
{
    static UnderWay* const shared = new UnderWay;
    return *shared;
}

constexpr std::chrono::seconds longestWaitAtExit{20};

void waitAtExit()
{
    UnderWay& work = underWay();
    std::unique_lock lock(work.mutex);
    work.changed.wait_for(lock, longestWaitAtExit, [&work] { return work.count == 0; });
}

}  // namespace

namespace ProcessEnding {

void terminate(qint64 pid)
{
    if (pid <= 1)  // 0 and -1 would reach a whole group, or every process of the user
        return;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ::kill(static_cast<pid_t>(pid), SIGCONT);
}

void terminateGroup(qint64 group)
{
    if (group <= 1)
        return;
    ::kill(static_cast<pid_t>(-group), SIGTERM);
    ::kill(static_cast<pid_t>(-group), SIGCONT);
}

void inBackground(std::function<void()> work)
{
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(waitAtExit); });
    {
        std::lock_guard lock(underWay().mutex);
        ++underWay().count;
    }
    std::thread([work = std::move(work)]() mutable {
        work();
        work = nullptr;  // what it holds goes before the program may be told that all is done
        UnderWay& shared = underWay();
        // Under the lock: once the count is seen at zero nothing here touches the variable again.
        std::lock_guard lock(shared.mutex);
        --shared.count;
        shared.changed.notify_all();
    }).detach();
}

}  // namespace ProcessEnding
