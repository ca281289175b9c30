#include "Shell/Job.h"
#include "Shell/ProcessTable.h"
#include "Shell/Shell.h"
#include "TestFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <signal.h>
#include <thread>

#ifndef __THROW
#define __THROW
#endif

namespace {
// A group whose leader must have ended before a SIGTERM to the group returns to its sender, as on a
// busy machine, where bash can end between that signal and the next.
std::atomic<qint64> leaderEndsAfterTerm{0};
}  // namespace

extern "C" int kill(pid_t pid, int signal) __THROW
{
    using RealKill = int (*)(pid_t, int);
    static const auto realKill = reinterpret_cast<RealKill>(dlsym(RTLD_NEXT, "kill"));
    const int result = realKill(pid, signal);
    const qint64 leader = -qint64(pid);
    if (signal == SIGTERM && leader > 1 && leader == leaderEndsAfterTerm) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (TestFolders::processRuns(leader) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}

namespace {

// A process as the table sees it, told by its group and by a mark in its environment rather than by
// its parent, which a leftover no longer has.
struct Seen {
    qint64 pid = 0;
    qint64 group = 0;
    bool sleep = false;  // runs sleep
};

// The live processes that belong to `group` or carry `mark` in their environment.
QList<Seen> survivors(const QByteArray& mark, qint64 group)
{
    QList<Seen> result;
    const ProcessTable table = ProcessTable::read(mark);
    for (const ProcessEntry& entry : table.entries()) {
        if (!entry.ended && (entry.group == group || entry.marked))
            result.append({entry.pid, entry.group, TestFolders::processName(entry.pid) == "sleep"});
    }
    return result;
}

QString described(const QList<Seen>& processes)
{
    QStringList pieces;
    for (const Seen& seen : processes)
        pieces.append(QStringLiteral("%1 (group %2)").arg(seen.pid).arg(seen.group));
    return pieces.join(", ");
}

// Sets one environment variable for the jobs of a test and ends whatever still carries it.
class Mark {
public:
    Mark() : m_entry("GALVORIN_STOP_TEST=" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces))
    {
        const qsizetype equals = m_entry.indexOf('=');
        m_name = m_entry.left(equals);
        qputenv(m_name.constData(), m_entry.mid(equals + 1));
    }
    ~Mark()
    {
        qunsetenv(m_name.constData());
        for (const Seen& seen : survivors(m_entry, -1))
            ::kill(static_cast<pid_t>(seen.pid), SIGKILL);
    }
    const QByteArray& entry() const { return m_entry; }

private:
    QByteArray m_entry;
    QByteArray m_name;
};

// Set for a copy of this program that stops a job and quits at once, as the quit guard does.
constexpr char quitAfterStop[] = "GALVORIN_STOP_TEST_QUIT";

int stopAndQuit(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Job job;
    bool started = false;
    job.run(
        "trap '' TERM; sleep 1000 & echo started; wait", QDir::tempPath(), &application,
        [&started](const QList<OutputLine>& lines) { started |= !lines.isEmpty(); }, [](int) {});
    if (!TestFolders::waitFor([&] { return started; }, 20000))
        return 1;
    job.stop();
    return 0;
}

}  // namespace

class ShellStopTest : public QObject {
    Q_OBJECT

private slots:
    void stopEndsEveryProcess_data();
    void stopEndsEveryProcess();
    void quitRightAfterStop();
    void stopLeavesTimeToCleanUp();
    void pipeHeldByAnUnknownProcessIsGivenUp();
    void stoppedProcessTakesTheStop_data();
    void stoppedProcessTakesTheStop();
    void endsOnlyOnceNothingOfItLives();
};

// Runs the command after it in a session of its own, as setsid would.
static QString inASessionOfItsOwn()
{
    return "python3 -c " + Shell::quoted(TestFolders::inNewSession) + ' ';
}

void ShellStopTest::stopEndsEveryProcess_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("sleeps");  // sleep processes running when Stop is pressed

    QTest::newRow("script ignores SIGTERM") << "trap '' TERM; sleep 1000" << 1;
    QTest::newRow("child ignores SIGTERM") << "( trap '' TERM; exec sleep 1000 ); echo after" << 1;
    QTest::newRow("left the tree, holds the pipe") << "( sleep 1000 & ); sleep 1000" << 2;
    QTest::newRow("bash has ended, a leftover holds the pipe") << "( sleep 1000 & ); exit 0" << 1;
    QTest::newRow("left the group, holds the pipe, ignores SIGTERM")
        << "( trap '' TERM; exec " + inASessionOfItsOwn() + "sleep 1000 & ); sleep 1000" << 2;
    QTest::newRow("left the group without the pipe, ignores SIGTERM")
        << "( trap '' TERM; exec " + inASessionOfItsOwn() + "sleep 1000 </dev/null >/dev/null 2>&1 & ); sleep 1000" << 2;
}

void ShellStopTest::stopEndsEveryProcess()
{
    QFETCH(QString, script);
    QFETCH(int, sleeps);

    const Mark mark;
    QTemporaryDir dir;
    Job job;
    QObject context;
    std::optional<int> status;
    job.run(script, dir.path(), &context, [](const QList<OutputLine>&) {}, [&status](int code) { status = code; });
    const qint64 group = job.processId();
    QVERIFY(TestFolders::waitFor([&] {
        const QList<Seen> seen = survivors(mark.entry(), -1);
        return std::count_if(seen.cbegin(), seen.cend(), [](const Seen& s) { return s.sleep; }) == sleeps;
    }, 20000));
    QVERIFY(!status);

    QElapsedTimer sinceStop;
    sinceStop.start();
    job.stop();
    QVERIFY2(TestFolders::waitFor([&] { return status.has_value(); }, 10000), "the job did not end");
    QVERIFY(!job.isRunning());
    QList<Seen> left;
    const bool allGone = TestFolders::waitFor([&] {
        left = survivors(mark.entry(), group);
        return left.isEmpty();
    }, qMax<qint64>(0, 10000 - sinceStop.elapsed()));
    QVERIFY2(allGone, qPrintable("still running: " + described(left)));
}

void ShellStopTest::quitRightAfterStop()
{
    const Mark mark;
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(quitAfterStop, "1");
    copy.setProcessEnvironment(environment);
    copy.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(copy.waitForFinished(30000));
    QCOMPARE(copy.exitCode(), 0);
    QList<Seen> left;
    const bool allGone = TestFolders::waitFor([&] {
        left = survivors(mark.entry(), -1);
        return left.isEmpty();
    }, 10000);
    QVERIFY2(allGone, qPrintable("still running: " + described(left)));
}

void ShellStopTest::stopLeavesTimeToCleanUp()
{
    // The kill comes only seconds after the Stop: a script that tidies up on SIGTERM can finish.
    const Mark mark;
    QTemporaryDir dir;
    Job job;
    QObject context;
    QStringList lines;
    std::optional<int> status;
    job.run(
        "trap 'sleep 1 && echo tidied; exit 3' TERM; echo started; sleep 1000 & wait", dir.path(), &context,
        [&lines](const QList<OutputLine>& more) {
            for (const OutputLine& line : more)
                lines.append(line.text);
        },
        [&status](int code) { status = code; });
    QVERIFY(TestFolders::waitFor([&] { return lines.contains("started"); }));
    job.stop();
    QVERIFY(TestFolders::waitFor([&] { return status.has_value(); }, 10000));
    // Bash may also report its background sleep ended by the signal.
    QVERIFY2(lines.first() == "started" && lines.last() == "tidied", qPrintable(lines.join(" | ")));
    QCOMPARE(*status, 3);
}

void ShellStopTest::pipeHeldByAnUnknownProcessIsGivenUp()
{
    // Out of the tree, the group and the job's mark, and holding the pipe: nothing can find it, but
    // the job still ends after the kill.
    const Mark mark;
    QTemporaryDir dir;
    Job job;
    QObject context;
    std::optional<int> status;
    job.run("( exec " + inASessionOfItsOwn() + "env -u GALVORIN_JOB -u GALVORIN_STOP_TEST sleep 1000 & echo $! > unknown ); "
            "sleep 1000",
            dir.path(), &context, [](const QList<OutputLine>&) {}, [&status](int code) { status = code; });
    const QString unknownFile = dir.filePath("unknown");
    QVERIFY(TestFolders::waitFor([&] { return TestFolders::readFile(unknownFile).endsWith('\n'); }));
    const auto unknown = static_cast<pid_t>(TestFolders::readFile(unknownFile).trimmed().toLongLong());
    QVERIFY(unknown > 0);
    QVERIFY(TestFolders::waitFor([&] {
        const QList<Seen> seen = survivors(mark.entry(), -1);
        return std::count_if(seen.cbegin(), seen.cend(), [](const Seen& s) { return s.sleep; }) == 1;
    }));
    job.stop();
    const bool ended = TestFolders::waitFor([&] { return status.has_value(); }, 10000);
    const bool unknownLived = ::kill(unknown, 0) == 0;
    ::kill(unknown, SIGKILL);
    QVERIFY(ended);
    QVERIFY(unknownLived);  // so the pipe was given up on, not let go
    QVERIFY(!job.isRunning());
}

void ShellStopTest::stoppedProcessTakesTheStop_data()
{
    // The script writes the pid to stop into `stopme`; the stopped process cleans up on SIGTERM.
    QTest::addColumn<QString>("script");
    QTest::newRow("a child is stopped")
        << "bash -c 'trap \"echo cleaned > cleaned; exit 0\" TERM; echo $$ > stopme; "
           "while :; do sleep 0.05; done' & wait";
    QTest::newRow("bash is stopped")
        << "trap 'echo cleaned > cleaned; exit 0' TERM; echo $$ > stopme; while :; do sleep 0.05; done";
}

void ShellStopTest::stoppedProcessTakesTheStop()
{
    QFETCH(QString, script);
    const Mark mark;
    QTemporaryDir dir;
    Job job;
    QObject context;
    std::optional<int> status;
    job.run(script, dir.path(), &context, [](const QList<OutputLine>&) {}, [&status](int code) { status = code; });
    const QString pidFile = dir.filePath("stopme");
    QVERIFY(TestFolders::waitFor([&] { return TestFolders::readFile(pidFile).endsWith('\n'); }));
    const auto stopped = static_cast<pid_t>(TestFolders::readFile(pidFile).trimmed().toLongLong());
    QVERIFY(stopped > 0);
    QCOMPARE(TestFolders::run({"kill", "-STOP", QString::number(stopped)}).status, 0);
    QVERIFY(TestFolders::waitFor([&] {
        const std::optional<ProcessEntry> entry = TestFolders::process(stopped);
        return entry && entry->stopped;
    }));

    QElapsedTimer sinceStop;
    sinceStop.start();
    leaderEndsAfterTerm = job.processId();
    job.stop();
    leaderEndsAfterTerm = 0;
    QVERIFY2(TestFolders::waitFor([&] { return status.has_value(); }, 10000), "the job did not end");
    QVERIFY2(sinceStop.elapsed() < 1000, qPrintable(QString::number(sinceStop.elapsed()) + " ms"));
    QCOMPARE(TestFolders::readFile(dir.filePath("cleaned")), QByteArray("cleaned\n"));
}

void ShellStopTest::endsOnlyOnceNothingOfItLives()
{
    // A process that left the tree and ignores SIGTERM: the job ends only after the kill has ended it,
    // so that nothing of it runs beside what comes next.
    const Mark mark;
    QTemporaryDir dir;
    Job job;
    QObject context;
    std::optional<int> status;
    QList<Seen> aliveAtTheEnd;
    job.run("nohup bash -c 'trap \"\" TERM; sleep 100' >/dev/null 2>&1 & disown; sleep 100", dir.path(), &context,
            [](const QList<OutputLine>&) {}, [&](int code) {
                aliveAtTheEnd = survivors(mark.entry(), -1);
                status = code;
            });
    QVERIFY(TestFolders::waitFor([&] {
        const QList<Seen> seen = survivors(mark.entry(), -1);
        return std::count_if(seen.cbegin(), seen.cend(), [](const Seen& s) { return s.sleep; }) == 2;
    }, 20000));
    job.stop();
    QVERIFY2(TestFolders::waitFor([&] { return status.has_value(); }, 10000), "the job did not end");
    QVERIFY2(aliveAtTheEnd.isEmpty(), qPrintable("still running at the end: " + described(aliveAtTheEnd)));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(quitAfterStop))
        return stopAndQuit(argc, argv);
    QCoreApplication application(argc, argv);
    ShellStopTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_shell_stop.moc"
