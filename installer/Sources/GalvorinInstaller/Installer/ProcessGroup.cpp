#include "Installer/ProcessGroup.h"

#include "Shell/Processes.h"
#include "Shell/Shell.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QTimer>
#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

constexpr int pollMilliseconds = 50;
constexpr int termMilliseconds = 3000;
constexpr int killMilliseconds = 2000;

// The marked processes still running, outside the installer's own group.
QList<qint64> members(const QByteArray& mark)
{
    QList<qint64> found;
    for (const qint64 pid : Processes::marked(mark)) {
        if (::getpgid(static_cast<pid_t>(pid)) != ::getpgrp())
            found.append(pid);
    }
    return found;
}

// Whether a process of the marked ones leads or joined the group: only then is the group theirs.
bool groupIsTheirs(qint64 group, const QList<qint64>& marked)
{
    if (group <= 1 || group == ::getpgrp())
        return false;
    for (const qint64 pid : marked) {
        if (::getpgid(static_cast<pid_t>(pid)) == group)
            return true;
    }
    return false;
}

// Whether anything of the group runs; pgrep leaves out processes that have ended.
bool groupRuns(qint64 group)
{
    return ::kill(static_cast<pid_t>(-group), 0) == 0 &&
           Shell::capture({"pgrep", "-g", QString::number(group)}).status == 0;
}

void signalAll(qint64 group, bool wholeGroup, const QByteArray& mark, int signal)
{
    for (const qint64 pid : members(mark))
        ::kill(static_cast<pid_t>(pid), signal);
    // The group reaches what left the mark behind.
    if (wholeGroup)
        ::kill(static_cast<pid_t>(-group), signal);
}

}  // namespace

namespace ProcessGroup {

bool isRunning(qint64, const QByteArray& mark)
{
    return !members(mark).isEmpty();
}

void end(qint64 group, const QByteArray& mark, QObject* context, std::function<void()> done)
{
    const QList<qint64> marked = members(mark);
    if (marked.isEmpty()) {
        QMetaObject::invokeMethod(context, std::move(done), Qt::QueuedConnection);
        return;
    }
    // Known to be theirs now, the group stays theirs while anything of it runs.
    const bool wholeGroup = groupIsTheirs(group, marked);
    signalAll(group, wholeGroup, mark, SIGTERM);

    struct State {
        QDeadlineTimer deadline{termMilliseconds};
        bool killed = false;
        std::function<void()> done;
    };
    auto state = std::make_shared<State>();
    state->done = std::move(done);
    auto* timer = new QTimer(context);
    timer->setInterval(pollMilliseconds);
    QObject::connect(timer, &QTimer::timeout, context, [group, wholeGroup, mark, state, timer] {
        const bool gone = !isRunning(group, mark) && !(wholeGroup && groupRuns(group));
        if (!gone && !state->killed && state->deadline.hasExpired()) {
            signalAll(group, wholeGroup, mark, SIGKILL);
            state->killed = true;
            state->deadline = QDeadlineTimer(killMilliseconds);
            return;
        }
        if (!gone && !state->deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        state->done();
    });
    timer->start();
}

}  // namespace ProcessGroup
