#include "Shell/Spawn.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

bool makeCloseOnExecPipe(int fds[2])
{
#if defined(__APPLE__)
    if (pipe(fds) != 0)
        return false;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    return true;
#else
    return pipe2(fds, O_CLOEXEC) == 0;
#endif
}

namespace {

QString describe(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

SpawnedProcess spawnWithPipe(const QString& executable, const QStringList& arguments,
                             const QProcessEnvironment& environment,
                             const std::optional<QString>& folder, bool nullInput,
                             bool ownGroup)
{
    SpawnedProcess result;
    int fds[2];
    if (!makeCloseOnExecPipe(fds)) {
        result.error = describe(errno);
        return result;
    }

    const QByteArray program = QFile::encodeName(executable);
    std::vector<QByteArray> argStore;
    argStore.push_back(program);
    for (const QString& argument : arguments)
        argStore.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<QByteArray> envStore;
    for (const QString& entry : environment.toStringList())
        envStore.push_back(entry.toUtf8());
    std::vector<char*> envp;
    for (QByteArray& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (nullInput)
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    QByteArray folderBytes;
    if (folder) {
        folderBytes = QFile::encodeName(*folder);
        posix_spawn_file_actions_addchdir_np(&actions, folderBytes.constData());
    }

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (ownGroup) {
        flags |= POSIX_SPAWN_SETPGROUP;
        posix_spawnattr_setpgroup(&attributes, 0);
    }
#if defined(__APPLE__)
    // Closes every descriptor that the file actions do not name, whatever flags it carries.
    flags |= POSIX_SPAWN_CLOEXEC_DEFAULT;
    if (!nullInput)
        posix_spawn_file_actions_addinherit_np(&actions, 0);
#endif
    posix_spawnattr_setflags(&attributes, flags);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);

    pid_t pid = -1;
    const int status = posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(),
                                   envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(fds[1]);
    if (status != 0) {
        close(fds[0]);
        result.error = describe(status);
        return result;
    }
    result.pid = pid;
    result.readFd = fds[0];
    return result;
}

int waitForExit(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return WTERMSIG(status);
    return -1;
}
