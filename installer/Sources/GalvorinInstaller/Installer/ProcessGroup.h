#pragma once

#include <QObject>
#include <functional>

// The process group of a script that an earlier run left behind.
namespace ProcessGroup {

// Whether a process of the group still runs. One that has ended and waits for its parent to look
// does not; neither does the installer's own group, which is never ended from here.
bool isRunning(qint64 group);

// Sends SIGTERM to the group and SIGKILL to what has not ended a few seconds later. Calls `done` on
// the context's thread once the group is gone, or when waiting longer would not help; never blocks.
void end(qint64 group, QObject* context, std::function<void()> done);

}  // namespace ProcessGroup
