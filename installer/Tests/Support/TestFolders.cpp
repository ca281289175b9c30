#include "TestFolders.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <csignal>

#if defined(__APPLE__)
#include <sys/sysctl.h>
#endif

namespace TestFolders {

QString fixtures()
{
    return QStringLiteral(GALVORIN_TESTS_DIR) + "/Fixtures";
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

void makeExecutable(const QString& path, const QByteArray& script)
{
    writeFile(path, script);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner |
                                    QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

CommandResult run(const QStringList& arguments, const std::optional<QString>& folder)
{
    Command::Options options;
    options.limit = std::chrono::minutes(10);
    options.bound = qsizetype(64) << 20;
    options.folder = folder;
    return Command::run(arguments, options);
}

CommandResult makeSamplePort(const QString& folder)
{
    return run({"bash", fixtures() + "/make-sample-port.sh", folder});
}

void isolateTools(const QString& home, const QByteArray& moreGitConfig)
{
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
    qputenv("GIT_CONFIG_NOSYSTEM", "1");
    qputenv("PIP_CONFIG_FILE", "/dev/null");
    qunsetenv("PIP_FIND_LINKS");
    qunsetenv("PIP_INDEX_URL");
    qunsetenv("PIP_EXTRA_INDEX_URL");
    writeFile(home + "/.gitconfig",
              "[user]\n\tname = Installer Test\n\temail = installer-test@example.invalid\n"
              "[protocol \"file\"]\n\tallow = always\n"
              "[init]\n\tdefaultBranch = main\n" + moreGitConfig);
}

std::optional<ProcessEntry> process(qint64 pid)
{
    const ProcessTable table = ProcessTable::read();
    for (const ProcessEntry& entry : table.entries()) {
        if (entry.pid == pid)
            return entry;
    }
    return std::nullopt;
}

bool processRuns(qint64 pid)
{
    const std::optional<ProcessEntry> entry = process(pid);
    return entry && !entry->ended;
}

QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    const ProcessTable table = ProcessTable::read();
    for (const ProcessEntry& entry : table.entries()) {
        if (entry.parent == pid && !entry.ended)
            children.append(entry.pid);
    }
    return children;
}

QByteArray processName(qint64 pid)
{
#if defined(__APPLE__)
    int mib[4] = {CTL_KERN, KERN_PROC, KERN_PROC_PID, static_cast<int>(pid)};
    kinfo_proc process{};
    size_t size = sizeof process;
    if (sysctl(mib, 4, &process, &size, nullptr, 0) != 0 || size < sizeof process || process.kp_proc.p_pid != pid)
        return {};
    return QByteArray(process.kp_proc.p_comm);
#else
    return readFile(QString("/proc/%1/comm").arg(pid)).trimmed();
#endif
}

}  // namespace TestFolders
