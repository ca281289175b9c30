#include "Shell/Job.h"
#include "Shell/Shell.h"
#include "TestFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef __THROW
#define __THROW
#endif

// Every signal this process sends, in order, so that a test can see whom a stop reached and when.
namespace {
QMutex sentMutex;
QList<QPair<qint64, int>> signalsSent;
qsizetype signalsSentOnTheMainThread = 0;  // other than the 0 that asks whether a process lives
const pthread_t mainThread = pthread_self();  // statics are made on the thread that runs main
}  // namespace

extern "C" int kill(pid_t pid, int signal) __THROW
{
    using RealKill = int (*)(pid_t, int);
    static const auto realKill = reinterpret_cast<RealKill>(dlsym(RTLD_NEXT, "kill"));
    {
        QMutexLocker lock(&sentMutex);
        signalsSent.append({pid, signal});
        signalsSentOnTheMainThread += signal != 0 && pthread_equal(pthread_self(), mainThread) != 0;
    }
    return realKill(pid, signal);
}

namespace {

QList<QPair<qint64, int>> takeSignalsSent()
{
    QMutexLocker lock(&sentMutex);
    signalsSentOnTheMainThread = 0;
    return std::exchange(signalsSent, {});
}

qsizetype signalsSentSoFar()
{
    QMutexLocker lock(&sentMutex);
    return signalsSent.size();
}

qsizetype signalsSentOnTheMainThreadSoFar()
{
    QMutexLocker lock(&sentMutex);
    return signalsSentOnTheMainThread;
}

struct Outcome {
    QList<OutputLine> lines;
    std::optional<int> status;
    qsizetype linesAtEnd = -1;
    bool offThread = false;  // a handler ran on another thread than the context's
    bool afterEnd = false;   // lines arrived after the end
};

std::shared_ptr<Outcome> start(Job& job, const QString& script, const QString& folder, QObject* context)
{
    auto outcome = std::make_shared<Outcome>();
    job.run(
        script, folder, context,
        [outcome, context](const QList<OutputLine>& lines) {
            outcome->offThread |= QThread::currentThread() != context->thread();
            outcome->afterEnd |= outcome->status.has_value();
            outcome->lines += lines;
        },
        [outcome, context](int status) {
            outcome->offThread |= QThread::currentThread() != context->thread();
            outcome->linesAtEnd = outcome->lines.size();
            outcome->status = status;
        });
    return outcome;
}

bool ended(const std::shared_ptr<Outcome>& outcome, int milliseconds = 20000)
{
    return TestFolders::waitFor([&] { return outcome->status.has_value(); }, milliseconds);
}

// A line as the tables write it: a progress line carries its carriage return.
QStringList rendered(const QList<OutputLine>& lines)
{
    QStringList result;
    for (const OutputLine& line : lines)
        result.append(line.progress ? line.text + '\r' : line.text);
    return result;
}

// A printf command that writes exactly these bytes.
QString printfOf(const QByteArray& bytes)
{
    QString format;
    for (const char byte : bytes)
        format += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
    return "printf '" + format + "'";
}

bool isGone(qint64 pid)
{
    // A zombie is dead; only its parent has not asked for its status yet.
    return !TestFolders::processRuns(pid);
}

// Descriptors of this process that a child would inherit.
QSet<int> inheritableDescriptors()
{
    QSet<int> result;
    for (int fd = 3; fd < 256; ++fd) {
        const int flags = fcntl(fd, F_GETFD);
        if (flags != -1 && !(flags & FD_CLOEXEC))
            result.insert(fd);
    }
    return result;
}

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
public:
    void set(const char* name, const std::optional<QByteArray>& value)
    {
        if (!m_saved.contains(name))
            m_saved.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }

private:
    QMap<QByteArray, std::optional<QByteArray>> m_saved;
};

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void splitterFeedsChunkByChunk_data() { lineCases(); }
    void splitterFeedsChunkByChunk();
    void jobSplitsRealOutput_data() { lineCases(); }
    void jobSplitsRealOutput();
    void longLineComesInPieces_data();
    void longLineComesInPieces();
    void stderrAndStdoutKeepTheirOrder();
    void runsInFolderWithOurEnvironment();
    void stdinIsAtEndOfFile();
    void exitStatus_data();
    void exitStatus();
    void launchFailure();
    void stopSignalsTheGroupFirstOffTheCallingThread();
    void stopWithoutARunningProcessSendsNothing();
    void grandchildOutputAfterBashExited();
    void jobsDoNotShareDescriptors();
    void contextDestroyedWhileRunning();
    void slowContextHoldsTheScriptBack();

    void environmentPath_data();
    void environmentPath();
    void environmentSettings();
    void capture_data();
    void capture();
    void captureOfChildlessProcess();
    void captureOfUnknownCommand();
    void captureInMissingFolder();
    void quoted_data();
    void quoted();

private:
    void lineCases();
    QTemporaryDir m_dir;
};

void ShellTest::lineCases()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QStringList>("expected");  // a progress line ends in "\r"

    QTest::newRow("CR LF ends an ordinary line") << QByteArrayList{"a\r\nb\n"} << QStringList{"a", "b"};
    QTest::newRow("lone CR ends a progress line")
        << QByteArrayList{"10%\r20%\r30%\n"} << QStringList{"10%\r", "20%\r", "30%"};
    QTest::newRow("empty lines dropped, tail delivered")
        << QByteArrayList{"x\n\n\ny"} << QStringList{"x", "y"};
    QTest::newRow("CR ends a chunk, LF starts the next")
        << QByteArrayList{"abc\r", "\ndef\n"} << QStringList{"abc", "def"};
    QTest::newRow("line across chunks") << QByteArrayList{"ab", "c\r\nd\n"} << QStringList{"abc", "d"};
    QTest::newRow("CR CR LF") << QByteArrayList{"a\r\r\nb\n"} << QStringList{"a\r", "b"};
    QTest::newRow("progress at the very end") << QByteArrayList{"99%\r"} << QStringList{"99%\r"};
    QTest::newRow("invalid UTF-8 replaced")
        << QByteArrayList{"a\xff\xfe"
                          "b\n"}
        << QStringList{QStringLiteral("a\uFFFD\uFFFDb")};
    QTest::newRow("character split across chunks")
        << QByteArrayList{"caf\xc3", "\xa9\n"} << QStringList{QStringLiteral("caf\u00e9")};
    QTest::newRow("text kept as written")
        << QByteArrayList{"  \x1b[1mbold\x1b[0m \t\n"} << QStringList{"  \x1b[1mbold\x1b[0m \t"};
}

void ShellTest::splitterFeedsChunkByChunk()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QStringList, expected);

    LineSplitter splitter;
    QList<OutputLine> lines;
    for (const QByteArray& chunk : chunks)
        splitter.feed(chunk, lines);
    splitter.finish(lines);
    QCOMPARE(rendered(lines), expected);
}

void ShellTest::jobSplitsRealOutput()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QStringList, expected);

    // The pause lets the job read each chunk on its own.
    QStringList commands;
    for (const QByteArray& chunk : chunks)
        commands.append(printfOf(chunk));
    Job job;
    QObject context;
    auto outcome = start(job, commands.join("; sleep 0.3; "), m_dir.path(), &context);
    QVERIFY(ended(outcome));
    QCOMPARE(rendered(outcome->lines), expected);
    QCOMPARE(*outcome->status, 0);
    QCOMPARE(outcome->linesAtEnd, outcome->lines.size());
    QVERIFY(!outcome->offThread);
}

void ShellTest::stderrAndStdoutKeepTheirOrder()
{
    Job job;
    QObject context;
    auto outcome = start(job, "echo one; echo two >&2; echo three; printf 'four\\r' >&2; echo five",
                         m_dir.path(), &context);
    QVERIFY(ended(outcome));
    QCOMPARE(rendered(outcome->lines), (QStringList{"one", "two", "three", "four\r", "five"}));
}

void ShellTest::runsInFolderWithOurEnvironment()
{
    ScopedEnvironment environment;
    environment.set("GIT_TERMINAL_PROMPT", "1");
    environment.set("GALVORIN_INHERITED", "kept");
    Job job;
    QObject context;
    auto outcome = start(job,
                         "pwd -P; echo \"$GIT_TERMINAL_PROMPT $GALVORIN_INHERITED\"; "
                         "case $- in *i*) echo interactive;; esac; shopt -q login_shell && echo login",
                         m_dir.path(), &context);
    QVERIFY(ended(outcome));
    QCOMPARE(rendered(outcome->lines), (QStringList{QDir(m_dir.path()).canonicalPath(), "0 kept"}));
}

void ShellTest::stdinIsAtEndOfFile()
{
    Job job;
    QObject context;
    auto outcome = start(job, "read -r -t 10 line; echo \"read $? [$line]\"", m_dir.path(), &context);
    QVERIFY(ended(outcome));
    QCOMPARE(rendered(outcome->lines), QStringList{"read 1 []"});
}

void ShellTest::exitStatus_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("status");
    QTest::newRow("success") << "true" << 0;
    QTest::newRow("exit code") << "echo bye; exit 3" << 3;
    QTest::newRow("ended by SIGTERM") << "kill -TERM $$; sleep 5" << 15;
    QTest::newRow("ended by SIGKILL") << "kill -KILL $$; sleep 5" << 9;
}

void ShellTest::exitStatus()
{
    QFETCH(QString, script);
    QFETCH(int, status);
    Job job;
    QObject context;
    auto outcome = start(job, script, m_dir.path(), &context);
    QVERIFY(ended(outcome));
    QCOMPARE(*outcome->status, status);
}

void ShellTest::longLineComesInPieces_data()
{
    QTest::addColumn<QByteArray>("end");  // after 5 MB of one line
    QTest::addColumn<bool>("progress");
    QTest::newRow("a line feed") << QByteArray("\nnext\n") << false;
    QTest::newRow("a lone carriage return") << QByteArray("\rnext\n") << true;
    QTest::newRow("the end of the output") << QByteArray() << false;
}

void ShellTest::longLineComesInPieces()
{
    // Two-byte characters, so that pieces must not split one.
    QFETCH(QByteArray, end);
    QFETCH(bool, progress);
    const QByteArray line = QByteArray("x\xc3\xa9").repeated((5 << 20) / 3);
    TestFolders::writeFile(m_dir.filePath("line.txt"), line + end);
    Job job;
    QObject context;
    auto outcome = start(job, "cat line.txt", m_dir.path(), &context);
    QVERIFY(ended(outcome));
    // Held whole, a line costs its length twice over in the job and again in whoever takes it.
    QString whole;
    qsizetype pieces = 0;
    qsizetype i = 0;
    for (; i < outcome->lines.size() && outcome->lines[i].continues; ++i, ++pieces) {
        QVERIFY(outcome->lines[i].text.size() <= (2 << 20));
        QVERIFY(!outcome->lines[i].progress);
        whole += outcome->lines[i].text;
    }
    QVERIFY2(pieces >= 2, qPrintable(QString::number(pieces)));
    QVERIFY(i < outcome->lines.size());
    whole += outcome->lines[i].text;
    QCOMPARE(outcome->lines[i].progress, progress);
    QVERIFY(whole == QString::fromUtf8(line));
    QCOMPARE(outcome->lines.size() - i - 1, end.isEmpty() ? 0 : 1);
}

void ShellTest::launchFailure()
{
    Job job;
    QObject context;
    auto outcome = start(job, "echo never", m_dir.filePath("missing"), &context);
    QVERIFY(ended(outcome));
    QCOMPARE(outcome->lines.size(), 1);
    const OutputLine& line = outcome->lines.first();
    QVERIFY2(line.text.startsWith("could not start bash: ") && line.text.size() > 22, qPrintable(line.text));
    QVERIFY(!line.progress);
    QCOMPARE(*outcome->status, -1);
    QCOMPARE(outcome->linesAtEnd, 1);
    QVERIFY(!job.isRunning());
}

void ShellTest::stopSignalsTheGroupFirstOffTheCallingThread()
{
    // bash -> make -> two compilers -> one sleep each; every process below bash writes
    // "<its pid> <its parent's pid>" to `tree`.
    QTemporaryDir dir;
    TestFolders::writeFile(dir.filePath("Makefile"), "all: a b\na b:\n\t./compiler.sh $@\n");
    TestFolders::makeExecutable(dir.filePath("compiler.sh"),
                                "#!/bin/bash\n"
                                "sleep 30 &\n"
                                "printf '%s %s\\n%s %s\\n' $! $$ $$ $PPID >> tree\n"
                                "wait $!\n");
    Job job;
    QObject context;
    auto outcome = start(job, "make -j2 -s; echo \"make ended $?\"", dir.path(), &context);
    const QString treeFile = dir.filePath("tree");
    QVERIFY(TestFolders::waitFor(
        [&] { return TestFolders::readFile(treeFile).count('\n') == 4; }, 20000));

    QList<QPair<qint64, qint64>> edges;  // child, parent
    for (const QByteArray& line : TestFolders::readFile(treeFile).split('\n')) {
        const QList<QByteArray> pids = line.split(' ');
        if (pids.size() == 2)
            edges.append({pids[0].toLongLong(), pids[1].toLongLong()});
    }
    const qint64 bash = job.processId();
    QSet<qint64> tree{bash};
    for (const auto& [child, parent] : edges)
        tree << child << parent;
    QCOMPARE(tree.size(), 6);  // bash, make, two compilers, two sleeps

    takeSignalsSent();
    job.stop();
    QVERIFY(job.stopped());
    // First, before anything walks the tree: SIGCONT to bash's whole group, so that a stopped member
    // takes what follows, and SIGTERM.
    QVERIFY(TestFolders::waitFor([] { return signalsSentSoFar() >= 2; }, 5000));
    qsizetype onTheMainThread = signalsSentOnTheMainThreadSoFar();
    QCOMPARE(takeSignalsSent().mid(0, 2), (QList<QPair<qint64, int>>{{-bash, SIGCONT}, {-bash, SIGTERM}}));

    QVERIFY(ended(outcome));
    QVERIFY(*outcome->status != 0);
    for (const qint64 pid : tree)
        QVERIFY2(TestFolders::waitFor([pid] { return isGone(pid); }, 5000), qPrintable(QString::number(pid)));
    // They all took the SIGTERM: nothing else was sent, the kill least of all. And none of it held
    // the caller's thread: a signal to a large group takes the sender a while.
    onTheMainThread += signalsSentOnTheMainThreadSoFar();
    const QList<QPair<qint64, int>> later = takeSignalsSent();
    QVERIFY2(later.isEmpty(), qPrintable(QStringLiteral("%1 more signals, the first %2 to %3")
                                             .arg(later.size())
                                             .arg(later.value(0).second)
                                             .arg(later.value(0).first)));
    QCOMPARE(onTheMainThread, 0);
}

void ShellTest::stopWithoutARunningProcessSendsNothing()
{
    takeSignalsSent();
    Job never;
    never.stop();
    QVERIFY(never.stopped());

    Job finished;
    QObject context;
    auto outcome = start(finished, "true", m_dir.path(), &context);
    QVERIFY(ended(outcome));
    QVERIFY(!finished.stopped());
    finished.stop();
    QVERIFY(finished.stopped());
    QVERIFY(takeSignalsSent().isEmpty());
}

void ShellTest::grandchildOutputAfterBashExited()
{
    // The grandchild writes only once bash is gone (or a zombie waiting to be reaped).
    Job job;
    QObject context;
    auto outcome = start(job,
                         "( p=$$; while ps -o stat= -p \"$p\" | grep -qv Z; do sleep 0.05; done; "
                         "sleep 0.2; echo late ) & echo early",
                         m_dir.path(), &context);
    QVERIFY(ended(outcome));
    QCOMPARE(rendered(outcome->lines), (QStringList{"early", "late"}));
    QCOMPARE(outcome->linesAtEnd, 2);
    QCOMPARE(*outcome->status, 0);
}

void ShellTest::jobsDoNotShareDescriptors()
{
    const QSet<int> baseline = inheritableDescriptors();
    QObject context;

    Job first;
    auto firstOutcome = start(first, "echo started; sleep 1; echo done", m_dir.path(), &context);
    QVERIFY(TestFolders::waitFor([&] { return !firstOutcome->lines.isEmpty(); }));

    // The second job's bash lists its descriptors, then keeps a child running.
    Job second;
    auto secondOutcome = start(second,
                               "for fd in {3..255}; do [ -e /dev/fd/$fd ] && echo \"open $fd\"; done; "
                               "echo listed; sleep 30",
                               m_dir.path(), &context);
    QVERIFY(ended(firstOutcome, 10000));
    QVERIFY(!secondOutcome->status);
    QCOMPARE(rendered(firstOutcome->lines), (QStringList{"started", "done"}));

    QVERIFY(TestFolders::waitFor([&] { return rendered(secondOutcome->lines).contains("listed"); }));
    for (const QString& line : rendered(secondOutcome->lines)) {
        if (line.startsWith("open "))
            QVERIFY2(baseline.contains(line.mid(5).toInt()), qPrintable(line));
    }
    second.stop();
    QVERIFY(ended(secondOutcome));
}

void ShellTest::contextDestroyedWhileRunning()
{
    Job job;
    bool called = false;
    {
        QObject context;
        job.run(
            "echo early; sleep 0.3; echo late", m_dir.path(), &context,
            [&called](const QList<OutputLine>&) { called = true; }, [&called](int) { called = true; });
    }
    // Neither handler may run once its context is gone.
    QVERIFY(!TestFolders::waitFor([&] { return called; }, 1000));
    QVERIFY(!job.isRunning());
}

void ShellTest::slowContextHoldsTheScriptBack()
{
    // 30 MB of output, far more than the batches in flight and the pipe hold together.
    Job job;
    QObject context;
    const QString marker = m_dir.filePath("wrote-everything");
    auto outcome = start(job, "yes 'a line of the build' | head -n 1000000; touch " + Shell::quoted(marker),
                         m_dir.path(), &context);
    QThread::sleep(1);  // a context thread that takes no lines meanwhile
    QVERIFY(!QFileInfo::exists(marker));
    QVERIFY(ended(outcome));
    QCOMPARE(outcome->lines.size(), 1000000);
    QVERIFY(QFileInfo::exists(marker));
}

void ShellTest::environmentPath_data()
{
    QTest::addColumn<std::optional<QByteArray>>("path");
    QTest::addColumn<QString>("expected");
    const QString all = "/opt/homebrew/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin";
    QTest::newRow("system folders only")
        << std::optional<QByteArray>("/usr/bin:/bin:/usr/sbin:/sbin")
        << "/usr/bin:/bin:/usr/sbin:/sbin:/opt/homebrew/bin:/usr/local/bin";
    QTest::newRow("empty piece dropped") << std::optional<QByteArray>("/opt/homebrew/bin::/usr/bin")
                                         << "/opt/homebrew/bin:/usr/bin:/usr/local/bin:/bin:/usr/sbin:/sbin";
    QTest::newRow("trailing slash is another folder")
        << std::optional<QByteArray>("/usr/bin/") << "/usr/bin/:" + all;
    QTest::newRow("comparison is case-sensitive") << std::optional<QByteArray>("/USR/BIN") << "/USR/BIN:" + all;
    QTest::newRow("user's folders keep their priority")
        << std::optional<QByteArray>("/home/u/bin:/usr/local/bin")
        << "/home/u/bin:/usr/local/bin:/opt/homebrew/bin:/usr/bin:/bin:/usr/sbin:/sbin";
    QTest::newRow("empty") << std::optional<QByteArray>("") << all;
    QTest::newRow("missing") << std::optional<QByteArray>() << all;
}

void ShellTest::environmentPath()
{
    QFETCH(std::optional<QByteArray>, path);
    QFETCH(QString, expected);
    ScopedEnvironment environment;
    environment.set("PATH", path);
    QCOMPARE(Shell::environment().value("PATH"), expected);
}

void ShellTest::environmentSettings()
{
    ScopedEnvironment environment;
    environment.set("GIT_TERMINAL_PROMPT", "1");
    environment.set("PIP_DISABLE_PIP_VERSION_CHECK", "0");
    environment.set("HOMEBREW_NO_ENV_HINTS", std::nullopt);
    environment.set("GALVORIN_INHERITED", "kept");
    const QProcessEnvironment first = Shell::environment();
    QCOMPARE(first.value("GIT_TERMINAL_PROMPT"), "0");
    QCOMPARE(first.value("PIP_DISABLE_PIP_VERSION_CHECK"), "1");
    QCOMPARE(first.value("HOMEBREW_NO_ENV_HINTS"), "1");
    QCOMPARE(first.value("GALVORIN_INHERITED"), "kept");

    // Read afresh every time.
    environment.set("GALVORIN_INHERITED", "changed");
    QCOMPARE(Shell::environment().value("GALVORIN_INHERITED"), "changed");
}

void ShellTest::capture_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("inFolder");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");

    QTest::newRow("standard error only")
        << QStringList{"sh", "-c", "echo oops >&2; exit 4"} << false << 4 << "oops\n";
    QTest::newRow("both streams in order")
        << QStringList{"sh", "-c", "echo a; echo b >&2; echo c"} << false << 0 << "a\nb\nc\n";
    QTest::newRow("output kept whole") << QStringList{"printf", "  3.11 \\n"} << false << 0 << "  3.11 \n";
    QTest::newRow("invalid UTF-8 replaced") << QStringList{"printf", "a\\377b"} << false << 0
                                            << QStringLiteral("a\uFFFDb");
    QTest::newRow("our environment") << QStringList{"printenv", "GIT_TERMINAL_PROMPT"} << false << 0 << "0\n";
    QTest::newRow("working folder") << QStringList{"pwd", "-P"} << true << 0
                                    << QDir(m_dir.path()).canonicalPath() + "\n";
    QTest::newRow("more than a pipe holds")
        << QStringList{"sh", "-c", "yes 0123456789 | head -n 100000"} << false << 0
        << QString("0123456789\n").repeated(100000);
}

void ShellTest::capture()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, inFolder);
    QFETCH(int, status);
    QFETCH(QString, output);
    ScopedEnvironment environment;
    environment.set("GIT_TERMINAL_PROMPT", "1");
    const CommandResult result =
        TestFolders::run(arguments, inFolder ? std::optional(m_dir.path()) : std::nullopt);
    QCOMPARE(result.status, status);
    QCOMPARE(result.output, output);
}

void ShellTest::captureOfChildlessProcess()
{
    QProcess sleeper;
    sleeper.start("sleep", {"30"});
    QVERIFY(sleeper.waitForStarted());
    const CommandResult result = TestFolders::run({"pgrep", "-P", QString::number(sleeper.processId())});
    sleeper.kill();
    sleeper.waitForFinished();
    QCOMPARE(result.status, 1);
    QCOMPARE(result.output, QString());
}

void ShellTest::captureOfUnknownCommand()
{
    const CommandResult result = TestFolders::run({"galvorin-no-such-command"});
    QCOMPARE(result.status, 127);
    QVERIFY2(result.output.contains("galvorin-no-such-command"), qPrintable(result.output));
}

void ShellTest::captureInMissingFolder()
{
    const CommandResult result = TestFolders::run({"true"}, m_dir.filePath("missing"));
    QCOMPARE(result.status, -1);
    QVERIFY(!result.output.isEmpty());
}

void ShellTest::quoted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("empty") << "" << "''";
    QTest::newRow("plain") << "plain" << "'plain'";
    QTest::newRow("single quote") << "it's" << "'it'\\''s'";
    QTest::newRow("shell syntax stays text")
        << "$HOME `id` $(id) \"q\" \\ ; & | > * ~ -n" << "'$HOME `id` $(id) \"q\" \\ ; & | > * ~ -n'";
    QTest::newRow("two quotes together") << "''" << "''\\'''\\'''";
    QTest::newRow("line feed and accents") << QStringLiteral("caf\u00e9\nGalvorin 3.app")
                                           << QStringLiteral("'caf\u00e9\nGalvorin 3.app'");
}

void ShellTest::quoted()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(Shell::quoted(text), quoted);
    // bash reads the quoted form back as the text itself.
    const CommandResult echoed = TestFolders::run({"bash", "-c", "printf %s " + Shell::quoted(text)});
    QCOMPARE(echoed.status, 0);
    QCOMPARE(echoed.output, text);
}

QTEST_GUILESS_MAIN(ShellTest)
#include "tst_shell.moc"
