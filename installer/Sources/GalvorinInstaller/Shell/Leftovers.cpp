#include "Shell/Leftovers.h"

#include "Shell/Job.h"
#include "Shell/ProcessEnding.h"
#include "Shell/ProcessTable.h"

#include <QFuture>
#include <QPromise>
#include <QSet>
#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds termTime{3000};
constexpr std::chrono::milliseconds killTime{2000};

// Only what carries the mark is theirs. The table lists this user's own processes alone, and a group
// number or a mark read from a file is never enough by itself: the group may hold another user's
// processes, and a mark of any other form could name every process of the user.
void endThem(const QByteArray& mark, const std::function<void()>& found)
{
    if (!Job::isMark(mark))
        return;
    QList<ProcessEntry> left = ProcessTable::read(mark).marked();
    if (left.isEmpty())
        return;
    found();
    QSet<qint64> asked;
    const auto start = std::chrono::steady_clock::now();
    bool killed = false;
    for (;;) {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (left.isEmpty() || elapsed >= termTime + killTime)
            return;
        if (!killed && elapsed >= termTime) {
            for (const ProcessEntry& entry : left)
                ::kill(static_cast<pid_t>(entry.pid), SIGKILL);
            killed = true;
        }
        // What they start meanwhile carries the mark too, and is asked as well.
        for (const ProcessEntry& entry : left) {
            if (!killed && !asked.contains(entry.pid)) {
                asked.insert(entry.pid);
                ProcessEnding::terminate(entry.pid);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(ProcessEnding::sweepMilliseconds));
        left = ProcessTable::read(mark).marked();
    }
}

}  // namespace

namespace Leftovers {

void end(const QByteArray& mark, QObject* context, std::function<void()> found,
         std::function<void()> done)
{
    auto seen = std::make_shared<QPromise<void>>();
    auto ended = std::make_shared<QPromise<void>>();
    seen->future().then(context, [found = std::move(found)] { found(); });
    ended->future().then(context, [done = std::move(done)] { done(); });
    ProcessEnding::inBackground([seen, ended, mark] {
        seen->start();
        ended->start();
        // Unless they are found, `seen` is never finished: a promise dropped so cancels its continuation.
        endThem(mark, [&seen] { seen->finish(); });
        ended->finish();
    });
}

}  // namespace Leftovers
