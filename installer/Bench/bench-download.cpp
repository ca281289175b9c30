// bench-download [COMMITS [OLD_FILES]]: makes a port with a long history, COMMITS commits (3,000 by
// default) that each change a small source file, and OLD_FILES files of 10 MiB (30 by default) that
// early commits add and a later one deletes, with a small framework submodule; serves it over file://
// as the port's host does (filters allowed). Then it runs the download step's script on it, through a
// job as the install does, and a plain `git clone` of the same port, in interleaved pairs.
//
// Prints the median times and the sizes of the two .git folders, and last "ratio:" (the script's
// time over the clone's) and "bytes-ratio:" (its .git over the clone's).

#include "Installer/Steps/code/CodeStep.h"
#include "Shell/Job.h"
#include "Shell/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <cstdio>
#include <optional>

namespace {

constexpr qint64 oldFileBytes = qint64(10) << 20;
constexpr int pairs = 3;

// What every git of the bench sees: a home of its own, file:// submodules allowed.
QProcessEnvironment gitEnvironment(const QString& home)
{
    QProcessEnvironment environment = Shell::environment();
    environment.insert("HOME", home);
    environment.insert("GIT_CONFIG_NOSYSTEM", "1");
    environment.insert("GIT_CONFIG_COUNT", "1");
    environment.insert("GIT_CONFIG_KEY_0", "protocol.file.allow");
    environment.insert("GIT_CONFIG_VALUE_0", "always");
    environment.insert("GIT_AUTHOR_NAME", "Bench");
    environment.insert("GIT_AUTHOR_EMAIL", "bench@example.invalid");
    environment.insert("GIT_COMMITTER_NAME", "Bench");
    environment.insert("GIT_COMMITTER_EMAIL", "bench@example.invalid");
    return environment;
}

bool git(const QProcessEnvironment& environment, const QStringList& arguments, const QByteArray& input = {},
         QByteArray* output = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(output ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
    process.start("git", arguments);
    if (!process.waitForStarted())
        return false;
    // Written in pieces: the old files alone are hundreds of MB.
    for (qsizetype at = 0; at < input.size(); at += 1 << 20) {
        process.write(input.constData() + at, std::min<qsizetype>(1 << 20, input.size() - at));
        while (process.bytesToWrite() > 0)
            process.waitForBytesWritten(-1);
    }
    process.closeWriteChannel();
    process.waitForFinished(-1);
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Bytes that do not compress, the same on every run.
QByteArray noise(qint64 size, quint64 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint64 state = seed * 0x9E3779B97F4A7C15ull + 1;
    for (qint64 i = 0; i + 8 <= size; i += 8) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        std::memcpy(bytes.data() + i, &state, 8);
    }
    return bytes;
}

void addData(QByteArray& stream, const QByteArray& data)
{
    stream += "data " + QByteArray::number(data.size()) + '\n' + data + '\n';
}

// The framework, one commit; its commit id.
std::optional<QByteArray> makeFramework(const QProcessEnvironment& environment, const QString& folder)
{
    if (!git(environment, {"init", "-q", "-b", "main", folder}))
        return std::nullopt;
    QByteArray stream = "commit refs/heads/main\ncommitter Bench <bench@example.invalid> 1700000000 +0000\n";
    addData(stream, "Framework\n");
    stream += "M 100644 inline README.md\n";
    addData(stream, "The framework.\n");
    QByteArray head;
    if (!git(environment, {"-C", folder, "fast-import", "--quiet"}, stream) ||
        !git(environment, {"-C", folder, "rev-parse", "main"}, {}, &head))
        return std::nullopt;
    return head.trimmed();
}

bool makePort(const QProcessEnvironment& environment, const QString& folder, const QString& frameworkURL,
              const QByteArray& framework, int commits, int oldFiles)
{
    if (!git(environment, {"init", "-q", "-b", "main", folder}))
        return false;
    QByteArray stream;
    const int deleteAt = std::max(oldFiles + 1, commits / 2);
    for (int i = 1; i <= commits; ++i) {
        stream += "commit refs/heads/main\n";
        stream += "committer Bench <bench@example.invalid> " + QByteArray::number(1700000000 + i) + " +0000\n";
        addData(stream, "Change " + QByteArray::number(i) + '\n');
        if (i == 1) {
            stream += "M 100644 inline .gitmodules\n";
            addData(stream, "[submodule \"framework\"]\n\tpath = framework\n\turl = " + frameworkURL.toUtf8() + '\n');
            stream += "M 160000 " + framework + " framework\n";
            stream += "M 100644 inline Makefile\n";
            addData(stream, "app:\n\t@echo built\n");
        }
        if (i <= oldFiles && i < deleteAt) {
            stream += "M 100644 inline assets/old-" + QByteArray::number(i) + ".bin\n";
            addData(stream, noise(oldFileBytes, quint64(i)));
        }
        if (i == deleteAt && oldFiles > 0)
            stream += "D assets\n";
        stream += "M 100644 inline src/file-" + QByteArray::number(i % 200) + ".c\n";
        addData(stream, "int change_" + QByteArray::number(i) + "(void) { return " + QByteArray::number(i) + "; }\n");
    }
    return git(environment, {"-C", folder, "fast-import", "--quiet"}, stream) &&
           git(environment, {"-C", folder, "reset", "-q", "--hard", "main"}) &&
           git(environment, {"-C", folder, "config", "uploadpack.allowFilter", "true"});
}

qint64 folderBytes(const QString& folder)
{
    qint64 bytes = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        bytes += files.fileInfo().size();
    }
    return bytes;
}

// The download step's script for a fresh code folder, run as a job as the install runs it.
std::optional<double> secondsOfTheScript(const QString& portURL, const QString& codeDir, const QString& home)
{
    CodeStep::Plan plan;
    plan.portURL = portURL;
    plan.codeDir = codeDir;
    const StepScript script = CodeStep::script(plan);
    QList<std::pair<QString, QString>> environment = script.environment;
    const QProcessEnvironment git = gitEnvironment(home);
    for (const QString& name : {"HOME", "GIT_CONFIG_NOSYSTEM", "GIT_CONFIG_COUNT", "GIT_CONFIG_KEY_0",
                                "GIT_CONFIG_VALUE_0"})
        environment.append({name, git.value(name)});
    Job job;
    QEventLoop loop;
    int status = -1;
    QString last;
    QElapsedTimer timer;
    timer.start();
    job.run(script.text(), QStringList{"code.sh"} + script.arguments, environment, "/", &loop,
            [&last](const QList<OutputLine>& lines) { last = lines.last().text; },
            [&](int code) {
                status = code;
                loop.quit();
            });
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (status != 0) {
        std::fprintf(stderr, "the download step failed (%d): %s\n", status, qPrintable(last));
        return std::nullopt;
    }
    return seconds;
}

std::optional<double> secondsOfAClone(const QString& portURL, const QString& folder, const QString& home)
{
    QElapsedTimer timer;
    timer.start();
    if (!git(gitEnvironment(home), {"clone", "-q", "--", portURL, folder}))
        return std::nullopt;
    return timer.nsecsElapsed() / 1e9;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    bool ok = true;
    const int commits = arguments.value(0, "3000").toInt(&ok);
    bool okFiles = true;
    const int oldFiles = arguments.value(1, "30").toInt(&okFiles);
    if (arguments.size() > 2 || !ok || !okFiles || commits < 1 || oldFiles < 0) {
        std::fprintf(stderr, "usage: bench-download [COMMITS [OLD_FILES]]\n");
        return 2;
    }
    QTemporaryDir root;
    const QString home = root.filePath("home");
    QDir().mkpath(home);
    const QProcessEnvironment environment = gitEnvironment(home);
    const std::optional<QByteArray> framework = makeFramework(environment, root.filePath("framework"));
    if (!framework || !makePort(environment, root.filePath("port"), "file://" + root.filePath("framework"),
                                *framework, commits, oldFiles)) {
        std::fprintf(stderr, "could not make the port\n");
        return 1;
    }
    const QString portURL = "file://" + root.filePath("port");

    QList<double> ours;
    QList<double> clones;
    qint64 ourBytes = 0;
    qint64 cloneBytes = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        const QString codeDir = root.filePath(QStringLiteral("code-%1").arg(pair));
        const QString cloneDir = root.filePath(QStringLiteral("clone-%1").arg(pair));
        const std::optional<double> script = secondsOfTheScript(portURL, codeDir, home);
        const std::optional<double> clone = secondsOfAClone(portURL, cloneDir, home);
        if (!script || !clone || !QFileInfo::exists(codeDir + "/Makefile")) {
            std::fprintf(stderr, "a download failed\n");
            return 1;
        }
        ours.append(*script);
        clones.append(*clone);
        ourBytes = folderBytes(codeDir + "/.git");
        cloneBytes = folderBytes(cloneDir + "/.git");
        QDir(codeDir).removeRecursively();
        QDir(cloneDir).removeRecursively();
    }
    std::printf("port: %d commits, %d old files of 10 MiB\n", commits, oldFiles);
    std::printf("download step: %.3f s, .git %.1f MB\n", median(ours), ourBytes / 1e6);
    std::printf("git clone: %.3f s, .git %.1f MB\n", median(clones), cloneBytes / 1e6);
    std::printf("ratio: %.3f\n", median(ours) / median(clones));
    std::printf("bytes-ratio: %.3f\n", double(ourBytes) / double(cloneBytes));
    return 0;
}
