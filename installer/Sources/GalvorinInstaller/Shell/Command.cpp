#include "Shell/Command.h"

#include "Shell/Shell.h"
#include "Shell/Spawn.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How often a stop request and the end of the command are looked at while nothing is printed.
constexpr int sliceMilliseconds = 20;

// Whether the process has ended, without reaping it: its id, and so its group's, stays ours until it
// is reaped. A Mac's waitid may also report a stopped child, which has not ended.
bool hasEnded(pid_t pid)
{
    siginfo_t info{};
    if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno != EINTR;
    return info.si_pid == pid &&
           (info.si_code == CLD_EXITED || info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED);
}

}  // namespace

namespace Command {

CommandResult run(const QStringList& arguments, const Options& options)
{
    SpawnedProcess process =
        spawnWithPipe("/usr/bin/env", arguments, Shell::environment(), options.folder, true, true);
    if (process.pid < 0)
        return {-1, process.error};

    const QDeadlineTimer deadline(options.limit);
    QByteArray kept;
    bool flooded = false;
    bool atEnd = false;  // of the pipe
    bool ended = false;  // of the process
    bool cutShort = false;
    char chunk[65536];
    for (;;) {
        ended = ended || hasEnded(process.pid);
        if (atEnd && ended)
            break;
        if (options.stop.stopRequested() || deadline.hasExpired()) {
            cutShort = true;
            break;
        }
        const int wait = int(std::min<qint64>(atEnd ? 2 : sliceMilliseconds, deadline.remainingTime()));
        pollfd pipe{process.readFd, POLLIN, 0};
        const int ready = poll(&pipe, atEnd ? 0 : 1, std::max(wait, 0));
        if (ready <= 0 || atEnd)
            continue;
        const ssize_t count = read(process.readFd, chunk, sizeof chunk);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count <= 0) {
            atEnd = true;
            continue;
        }
        const qsizetype room = std::max<qsizetype>(0, options.bound - kept.size());
        kept.append(chunk, std::min<qsizetype>(room, count));
        flooded = flooded || count > room;
    }
    close(process.readFd);
    // Not reaped yet, so the group is still the command's.
    if (cutShort)
        ::kill(-process.pid, SIGKILL);
    const int status = waitForExit(process.pid);
    if (cutShort || flooded)
        return {-1, QString::fromUtf8(kept)};
    return {status, QString::fromUtf8(kept)};
}

}  // namespace Command
