#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>

// A child process whose stdout and stderr share the writing end of one close-on-exec pipe, so that
// no descriptor of one child survives into another's.
struct SpawnedProcess {
    pid_t pid = -1;
    int readFd = -1;  // the reading end; the caller closes it
    QString error;    // set when the process could not be started
};

// With `ownGroup` the child leads a new process group, whose id is its pid.
SpawnedProcess spawnWithPipe(const QString& executable, const QStringList& arguments,
                             const QProcessEnvironment& environment,
                             const std::optional<QString>& folder, bool nullInput,
                             bool ownGroup = false);

// A pipe whose two ends are closed on exec.
bool makeCloseOnExecPipe(int fds[2]);

// Waits for the process; answers the exit code, or the signal's number for a signalled one.
int waitForExit(pid_t pid);
