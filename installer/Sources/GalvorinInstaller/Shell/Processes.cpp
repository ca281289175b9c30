#include "Shell/Processes.h"

#include <unistd.h>

#if defined(__APPLE__)
#include <cstring>
#include <sys/sysctl.h>
#include <vector>
#else
#include <QDir>
#include <QFile>
#endif

namespace {

#if defined(__APPLE__)

// KERN_PROCARGS2 gives argc, the executable's path, padding, the arguments, then the environment.
QList<QByteArray> environmentOf(pid_t pid, std::vector<char>& buffer)
{
    int mib[3] = {CTL_KERN, KERN_PROCARGS2, pid};
    size_t size = buffer.size();
    if (sysctl(mib, 3, buffer.data(), &size, nullptr, 0) != 0 || size < sizeof(int))
        return {};
    int argc = 0;
    memcpy(&argc, buffer.data(), sizeof argc);
    const char* at = buffer.data() + sizeof argc;
    const char* end = buffer.data() + size;
    while (at < end && *at != '\0')  // the executable's path
        ++at;
    while (at < end && *at == '\0')
        ++at;
    while (at < end && argc > 0) {
        if (*at++ == '\0')
            --argc;
    }
    QList<QByteArray> entries;
    while (at < end && *at != '\0') {
        const char* stop = static_cast<const char*>(memchr(at, '\0', end - at));
        if (!stop)
            stop = end;
        entries.append(QByteArray(at, stop - at));
        at = stop + 1;
    }
    return entries;
}

QList<pid_t> processesOfThisUser()
{
    int mib[4] = {CTL_KERN, KERN_PROC, KERN_PROC_UID, static_cast<int>(getuid())};
    size_t size = 0;
    if (sysctl(mib, 4, nullptr, &size, nullptr, 0) != 0)
        return {};
    std::vector<kinfo_proc> processes(size / sizeof(kinfo_proc) + 32);
    size = processes.size() * sizeof(kinfo_proc);
    if (sysctl(mib, 4, processes.data(), &size, nullptr, 0) != 0)
        return {};
    QList<pid_t> result;
    for (size_t i = 0; i < size / sizeof(kinfo_proc); ++i)
        result.append(processes[i].kp_proc.p_pid);
    return result;
}

#endif

}  // namespace

namespace Processes {

QList<qint64> marked(const QByteArray& entry)
{
    QList<qint64> result;
    const pid_t self = getpid();
#if defined(__APPLE__)
    int argumentsMax = 0;
    int mib[2] = {CTL_KERN, KERN_ARGMAX};
    size_t size = sizeof argumentsMax;
    if (sysctl(mib, 2, &argumentsMax, &size, nullptr, 0) != 0 || argumentsMax <= 0)
        argumentsMax = 1 << 20;
    std::vector<char> buffer(static_cast<size_t>(argumentsMax));
    for (const pid_t pid : processesOfThisUser()) {
        if (pid > 0 && pid != self && environmentOf(pid, buffer).contains(entry))
            result.append(pid);
    }
#else
    const QStringList names = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (!ok || pid == self)
            continue;
        QFile file("/proc/" + name + "/environ");
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (file.readAll().split('\0').contains(entry))
            result.append(pid);
    }
#endif
    return result;
}

}  // namespace Processes
