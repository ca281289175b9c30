#include "Installer/ProcessGroup.h"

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

}  // namespace

namespace ProcessGroup {

bool isRunning(qint64 group)
{
    if (group <= 1 || group == ::getpgrp())
        return false;
    // No such group, or another user's, which is no run of ours.
    if (::kill(static_cast<pid_t>(-group), 0) != 0)
        return false;
    // kill() also reaches processes that have ended and not been reaped; pgrep leaves them out.
    return Shell::capture({"pgrep", "-g", QString::number(group)}).status == 0;
}

void end(qint64 group, QObject* context, std::function<void()> done)
{
    if (!isRunning(group)) {
        QMetaObject::invokeMethod(context, std::move(done), Qt::QueuedConnection);
        return;
    }
    ::kill(static_cast<pid_t>(-group), SIGTERM);

    struct State {
        QDeadlineTimer deadline{termMilliseconds};
        bool killed = false;
        std::function<void()> done;
    };
    auto state = std::make_shared<State>();
    state->done = std::move(done);
    auto* timer = new QTimer(context);
    timer->setInterval(pollMilliseconds);
    QObject::connect(timer, &QTimer::timeout, context, [group, state, timer] {
        const bool gone = !isRunning(group);
        if (!gone && !state->killed && state->deadline.hasExpired()) {
            ::kill(static_cast<pid_t>(-group), SIGKILL);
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
