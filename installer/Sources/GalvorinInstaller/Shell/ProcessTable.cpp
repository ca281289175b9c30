#include "Shell/ProcessTable.h"

#include <QSet>
#include <cerrno>
#include <optional>
#include <cstring>
#include <unistd.h>

#if defined(__APPLE__)
#include <sys/sysctl.h>
#include <vector>
#else
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#endif

ProcessArguments parseProcessArguments(QByteArrayView bytes)
{
    // The kernel pads the path so that the arguments start at a multiple of a 64-bit pointer's
    // width from the start of the strings; a NUL past that is an empty argument, not padding.
    constexpr qsizetype pointerWidth = 8;
    ProcessArguments result;
    int argc = 0;
    if (bytes.size() < qsizetype(sizeof argc))
        return result;
    std::memcpy(&argc, bytes.data(), sizeof argc);
    const QByteArrayView strings = bytes.sliced(sizeof argc);
    qsizetype at = strings.indexOf('\0');
    if (at < 0)
        return result;
    ++at;
    while (at < strings.size() && at % pointerWidth != 0 && strings[at] == '\0')
        ++at;
    // The next string from `at`, or none when the buffer cuts it off.
    auto next = [&strings, &at]() -> std::optional<QByteArray> {
        const qsizetype end = strings.indexOf('\0', at);
        if (end < 0)
            return std::nullopt;
        QByteArray text = strings.sliced(at, end - at).toByteArray();
        at = end + 1;
        return text;
    };
    for (int i = 0; i < argc; ++i) {
        std::optional<QByteArray> argument = next();
        if (!argument)
            return result;
        result.arguments.append(std::move(*argument));
    }
    while (at < strings.size()) {
        std::optional<QByteArray> entry = next();
        if (!entry || entry->isEmpty())
            break;
        result.environment.append(std::move(*entry));
    }
    return result;
}

namespace {

#if defined(__APPLE__)

bool carries(pid_t pid, const QByteArray& mark, std::vector<char>& buffer)
{
    int mib[3] = {CTL_KERN, KERN_PROCARGS2, pid};
    size_t size = buffer.size();
    if (sysctl(mib, 3, buffer.data(), &size, nullptr, 0) != 0)
        return false;
    return parseProcessArguments(QByteArrayView(buffer.data(), qsizetype(size))).environment.contains(mark);
}

QList<ProcessEntry> readEntries(const QByteArray& mark)
{
    int mib[4] = {CTL_KERN, KERN_PROC, KERN_PROC_UID, static_cast<int>(getuid())};
    std::vector<kinfo_proc> processes;
    size_t size = 0;
    // The table may grow between the two calls; room for some more, and one more try.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (sysctl(mib, 4, nullptr, &size, nullptr, 0) != 0)
            return {};
        processes.resize(size / sizeof(kinfo_proc) + 64);
        size = processes.size() * sizeof(kinfo_proc);
        if (sysctl(mib, 4, processes.data(), &size, nullptr, 0) == 0)
            break;
        if (errno != ENOMEM)
            return {};
        size = 0;
    }
    std::vector<char> buffer;
    if (!mark.isEmpty()) {
        int argumentsMax = 0;
        int argmax[2] = {CTL_KERN, KERN_ARGMAX};
        size_t length = sizeof argumentsMax;
        if (sysctl(argmax, 2, &argumentsMax, &length, nullptr, 0) != 0 || argumentsMax <= 0)
            argumentsMax = 1 << 20;
        buffer.resize(static_cast<size_t>(argumentsMax));
    }
    const pid_t self = getpid();
    QList<ProcessEntry> entries;
    for (size_t i = 0; i < size / sizeof(kinfo_proc); ++i) {
        const kinfo_proc& process = processes[i];
        const pid_t pid = process.kp_proc.p_pid;
        if (pid <= 0 || pid == self)
            continue;
        ProcessEntry entry;
        entry.pid = pid;
        entry.parent = process.kp_eproc.e_ppid;
        entry.group = process.kp_eproc.e_pgid;
        entry.session = getsid(pid);
        entry.ended = process.kp_proc.p_stat == SZOMB;
        entry.stopped = process.kp_proc.p_stat == SSTOP;
        entry.marked = !mark.isEmpty() && !entry.ended && carries(pid, mark, buffer);
        entries.append(entry);
    }
    return entries;
}

#else

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? file.readAll() : QByteArray();
}

QList<ProcessEntry> readEntries(const QByteArray& mark)
{
    const uid_t user = getuid();
    const qint64 self = getpid();
    QList<ProcessEntry> entries;
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        if (!number || pid == self)
            continue;
        const QString folder = "/proc/" + name;
        struct stat owner {};
        if (::stat(QFile::encodeName(folder).constData(), &owner) != 0 || owner.st_uid != user)
            continue;
        // "pid (name) state parent group session ...": the name may hold spaces and parentheses.
        const QByteArray stat = readAll(folder + "/stat");
        const qsizetype close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() < 4 || fields[0].isEmpty())
            continue;
        ProcessEntry entry;
        entry.pid = pid;
        entry.parent = fields[1].toLongLong();
        entry.group = fields[2].toLongLong();
        entry.session = fields[3].toLongLong();
        entry.ended = fields[0] == "Z" || fields[0] == "X";
        entry.stopped = fields[0] == "T" || fields[0] == "t";
        entry.marked = !mark.isEmpty() && !entry.ended && readAll(folder + "/environ").split('\0').contains(mark);
        entries.append(entry);
    }
    return entries;
}

#endif

}  // namespace

ProcessTable ProcessTable::read(const QByteArray& mark)
{
    return ProcessTable(readEntries(mark));
}

QList<ProcessEntry> ProcessTable::marked() const
{
    const qint64 ownGroup = getpgrp();
    QList<ProcessEntry> result;
    for (const ProcessEntry& entry : m_entries) {
        if (entry.marked && !entry.ended && entry.group != ownGroup)
            result.append(entry);
    }
    return result;
}

QList<ProcessEntry> ProcessTable::ofJob(qint64 root) const
{
    const qint64 ownGroup = getpgrp();
    QSet<qint64> members;
    if (root > 1 && root != ownGroup)
        members.insert(root);
    for (const ProcessEntry& entry : m_entries) {
        if (entry.group == ownGroup)
            continue;
        if (entry.marked || (root > 1 && entry.group == root))
            members.insert(entry.pid);
    }
    // Descendants, however far from the root they have moved; the table is small, so a few passes.
    for (bool grew = true; grew;) {
        grew = false;
        for (const ProcessEntry& entry : m_entries) {
            if (entry.group != ownGroup && !members.contains(entry.pid) && members.contains(entry.parent)) {
                members.insert(entry.pid);
                grew = true;
            }
        }
    }
    QList<ProcessEntry> result;
    for (const ProcessEntry& entry : m_entries) {
        if (!entry.ended && members.contains(entry.pid))
            result.append(entry);
    }
    return result;
}
