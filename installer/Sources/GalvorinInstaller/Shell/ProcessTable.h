#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// One process as the system's table lists it.
struct ProcessEntry {
    qint64 pid = 0;
    qint64 parent = 0;
    qint64 group = 0;
    qint64 session = 0;
    bool ended = false;    // a zombie: it has ended and only waits for its parent to look
    bool stopped = false;  // stopped by a signal; it takes no other signal until continued
    bool marked = false;   // its environment holds the mark asked for, as it was at its start
};

// The processes of this user, read in one pass: /proc on Linux, sysctl on a Mac, never a command per
// process. This process is never listed.
class ProcessTable {
public:
    // `mark` ("NAME=value"), when given, is looked for in every process's environment.
    static ProcessTable read(const QByteArray& mark = {});

    const QList<ProcessEntry>& entries() const { return m_entries; }

    // The live processes of a job whose bash is `root` and leads a group of its own: its descendants
    // (by parent, whatever their group), the members of its group, the marked ones and their
    // descendants. Never this process's own group.
    QList<ProcessEntry> ofJob(qint64 root) const;
    // The live marked processes, outside this process's own group.
    QList<ProcessEntry> marked() const;

    explicit ProcessTable(QList<ProcessEntry> entries = {}) : m_entries(std::move(entries)) {}

private:
    QList<ProcessEntry> m_entries;
};

// The arguments and environment of a process as a Mac's KERN_PROCARGS2 gives them: the argument
// count (a native int), the executable's path, NUL padding up to a pointer's width from the start of
// the strings, the arguments and the environment, each ended by a NUL; an empty string or the end of
// the buffer ends the environment. A string the buffer cuts off is left out.
struct ProcessArguments {
    QList<QByteArray> arguments;
    QList<QByteArray> environment;
};
ProcessArguments parseProcessArguments(QByteArrayView bytes);
