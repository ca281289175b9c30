#include "TestFolders.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <csignal>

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

CaptureResult makeSamplePort(const QString& folder)
{
    return Shell::capture({"bash", fixtures() + "/make-sample-port.sh", folder});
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

bool processRuns(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const qsizetype end = line.lastIndexOf(')');
        return end >= 0 && line.size() > end + 2 && line[end + 2] != 'Z';
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0;
}

}  // namespace TestFolders
