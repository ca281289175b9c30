#pragma once

#include "Shell/ProcessTable.h"

#include <functional>

// The ending of processes: the signals, and the threads that escalate them.
namespace ProcessEnding {

// What has not ended this long after a request to end is killed.
inline constexpr int killDelayMilliseconds = 5000;
// How often the table is read again while processes are waited for.
inline constexpr int sweepMilliseconds = 50;

// SIGTERM and then SIGCONT, so that a stopped process takes the SIGTERM now and can clean up.
void terminate(qint64 pid);
void terminateGroup(qint64 group);

// Runs `work` on a thread of its own. A program on its way out waits for such work (a bounded
// while), so that what ignored a request to end does not outlive it.
void inBackground(std::function<void()> work);

}  // namespace ProcessEnding
