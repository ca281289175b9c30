#include "Shell/Leftovers.h"

#include "Shell/ProcessEnding.h"
#include "Shell/ProcessTable.h"

#include <QFuture>
#include <QPromise>
#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds termTime{3000};
constexpr std::chrono::milliseconds killTime{2000};

// What of them still lives, from one read of the table: the marked, and the group's members when the
// group is theirs.
QList<ProcessEntry> living(qint64 group, bool wholeGroup, const QByteArray& mark)
{
    const ProcessTable table = ProcessTable::read(mark);
    QList<ProcessEntry> found = table.marked();
    if (!wholeGroup)
        return found;
    for (const ProcessEntry& entry : table.entries()) {
        if (entry.group == group && !entry.ended && !entry.marked)
            found.append(entry);
    }
    return found;
}

void endThem(qint64 group, const QByteArray& mark, const std::function<void()>& found)
{
    const QList<ProcessEntry> marked = ProcessTable::read(mark).marked();
    if (marked.isEmpty())
        return;
    found();
    // Only a group that one of them leads or joined is theirs; known to be theirs now, it stays
    // theirs while anything of it runs, since its number is not given out again until then.
    bool wholeGroup = false;
    if (group > 1 && group != ::getpgrp()) {
        for (const ProcessEntry& entry : marked)
            wholeGroup = wholeGroup || entry.group == group;
    }
    for (const ProcessEntry& entry : marked)
        ProcessEnding::terminate(entry.pid);
    if (wholeGroup)
        ProcessEnding::terminateGroup(group);

    const auto start = std::chrono::steady_clock::now();
    bool killed = false;
    for (;;) {
        const QList<ProcessEntry> left = living(group, wholeGroup, mark);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (left.isEmpty() || elapsed >= termTime + killTime)
            return;
        if (!killed && elapsed >= termTime) {
            for (const ProcessEntry& entry : left)
                ::kill(static_cast<pid_t>(entry.pid), SIGKILL);
            if (wholeGroup)
                ::kill(static_cast<pid_t>(-group), SIGKILL);
            killed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(ProcessEnding::sweepMilliseconds));
    }
}

}  // namespace

namespace Leftovers {

void end(qint64 group, const QByteArray& mark, QObject* context, std::function<void()> found,
         std::function<void()> done)
{
    auto seen = std::make_shared<QPromise<void>>();
    auto ended = std::make_shared<QPromise<void>>();
    seen->future().then(context, [found = std::move(found)] { found(); });
    ended->future().then(context, [done = std::move(done)] { done(); });
    ProcessEnding::inBackground([seen, ended, group, mark] {
        seen->start();
        ended->start();
        // Unless they are found, `seen` is never finished: a promise dropped so cancels its continuation.
        endThem(group, mark, [&seen] { seen->finish(); });
        ended->finish();
    });
}

}  // namespace Leftovers
