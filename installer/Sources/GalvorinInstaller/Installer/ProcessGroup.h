#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

// The processes of a script that an earlier run left behind: those that carry its job's mark in their
// environment, and the process group they lead. Numbers alone are never trusted, since the system
// gives them out again once a group has gone.
namespace ProcessGroup {

// Whether a process with the mark still runs. One that has ended and waits for its parent to look
// does not; neither does anything of the installer's own group, which is never ended from here.
bool isRunning(qint64 group, const QByteArray& mark);

// Sends SIGTERM to the marked processes and to the group while one of them is in it, and SIGKILL to
// what has not ended a few seconds later. Calls `done` on the context's thread once they are gone,
// or when waiting longer would not help; never blocks.
void end(qint64 group, const QByteArray& mark, QObject* context, std::function<void()> done);

}  // namespace ProcessGroup
