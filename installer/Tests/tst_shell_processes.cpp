// The process layer's readings of the system: the process table, a Mac's argument block, and the
// short commands with their time limit and their bound.

#include "Shell/Command.h"
#include "Shell/ProcessTable.h"
#include "TestFolders.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A KERN_PROCARGS2 block: the count, then the strings as given, each taken whole (NULs included).
QByteArray block(int argc, const QList<QByteArray>& pieces)
{
    QByteArray bytes(reinterpret_cast<const char*>(&argc), sizeof argc);
    for (const QByteArray& piece : pieces)
        bytes += piece;
    return bytes;
}

QByteArray nuls(int count)
{
    return QByteArray(count, '\0');
}

qint64 peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#if defined(__APPLE__)
    return usage.ru_maxrss / 1024;
#else
    return usage.ru_maxrss;
#endif
}

}  // namespace

using Strings = QList<QByteArray>;

class ShellProcessesTest : public QObject {
    Q_OBJECT

private slots:
    void processArguments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Strings>("arguments");
        QTest::addColumn<Strings>("environment");

        // "/bin/bash" and its NUL are 10 bytes: 6 NULs of padding reach 16.
        const QByteArray path = QByteArray("/bin/bash") + nuls(1) + nuls(6);
        QTest::newRow("padded path") << block(2, {path, QByteArray("bash\0-c\0A=1\0B=2\0", 16)})
                                     << Strings{"bash", "-c"} << Strings{"A=1", "B=2"};
        QTest::newRow("an empty first argument is no padding")
            << block(2, {path, QByteArray("\0-c\0A=1\0", 8)}) << Strings{"", "-c"} << Strings{"A=1"};
        QTest::newRow("empty arguments among others")
            << block(3, {path, QByteArray("x\0\0\0A=1\0", 8)}) << Strings{"x", "", ""} << Strings{"A=1"};
        // A path of 15 bytes and its NUL end at 16: no padding, so the NUL after is an empty argument.
        QTest::newRow("no padding needed")
            << block(1, {QByteArray("/usr/bin/sleeps\0", 16), QByteArray("\0A=1\0", 5)}) << Strings{""}
            << Strings{"A=1"};
        QTest::newRow("no environment") << block(1, {path, QByteArray("bash\0", 5)}) << Strings{"bash"} << Strings{};
        QTest::newRow("the environment ends at an empty string")
            << block(1, {path, QByteArray("bash\0A=1\0\0ptr_munge=\0", 22)}) << Strings{"bash"} << Strings{"A=1"};
        QTest::newRow("cut inside the environment")
            << block(1, {path, QByteArray("bash\0A=1\0B=tru", 14)}) << Strings{"bash"} << Strings{"A=1"};
        QTest::newRow("cut inside the arguments")
            << block(3, {path, QByteArray("bash\0-", 6)}) << Strings{"bash"} << Strings{};
        QTest::newRow("cut inside the path") << block(1, {QByteArray("/bin/ba")}) << Strings{} << Strings{};
        QTest::newRow("cut inside the count") << QByteArray("\1\0", 2) << Strings{} << Strings{};
        QTest::newRow("nothing") << QByteArray() << Strings{} << Strings{};
    }

    void processArguments()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Strings, arguments);
        QFETCH(Strings, environment);
        const ProcessArguments parsed = parseProcessArguments(bytes);
        QCOMPARE(parsed.arguments, arguments);
        QCOMPARE(parsed.environment, environment);
    }

    void tableFindsAJobInOneRead()
    {
        // bash -> a child that left the group and changed its mark -> its child; and a process that
        // left the tree and the group but carries the mark. All are the job's; a stranger is not.
        const QByteArray mark = "GALVORIN_TABLE_TEST=" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        QTemporaryDir dir;
        const QString script =
            "python3 -c " + Shell::quoted(TestFolders::inNewSession) +
            " env GALVORIN_TABLE_TEST=other bash -c 'sleep 100 & echo $! > grandchild; wait' &\n"
            "( python3 -c " + Shell::quoted(TestFolders::inNewSession) + " sleep 100 & echo $! > marked )\n"
            "sleep 100 & echo $! > member\nwait\n";
        QProcess stranger;
        stranger.start("sleep", {"100"});
        QVERIFY(stranger.waitForStarted());
        QProcess job;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("GALVORIN_TABLE_TEST", QString::fromLatin1(mark.mid(mark.indexOf('=') + 1)));
        job.setProcessEnvironment(environment);
        job.setWorkingDirectory(dir.path());
        job.start("python3", {"-c", TestFolders::inNewSession, "bash", "-c", script});
        QVERIFY(job.waitForStarted());
        const qint64 bash = job.processId();
        QList<qint64> expected{bash};
        for (const char* name : {"grandchild", "marked", "member"}) {
            const QString file = dir.filePath(name);
            QVERIFY(TestFolders::waitFor([&] { return TestFolders::readFile(file).endsWith('\n'); }));
            expected.append(TestFolders::readFile(file).trimmed().toLongLong());
        }
        // The grandchild's parent, the bash that left the group.
        QList<qint64> found;
        QVERIFY(TestFolders::waitFor([&] {
            found.clear();
            for (const ProcessEntry& entry : ProcessTable::read(mark).ofJob(bash))
                found.append(entry.pid);
            return found.size() == expected.size() + 1;
        }, 10000));
        for (const qint64 pid : expected)
            QVERIFY2(found.contains(pid), qPrintable(QString::number(pid)));
        QVERIFY(!found.contains(stranger.processId()));
        QVERIFY(!found.contains(QCoreApplication::applicationPid()));
        ::kill(-pid_t(bash), SIGKILL);
        for (const qint64 pid : found)
            ::kill(pid_t(pid), SIGKILL);
        stranger.kill();
        job.waitForFinished();
        stranger.waitForFinished();
    }

    void commandBounds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("keptBytes");
        QTest::newRow("prints within the bound") << "printf abc; exit 3" << 10000 << 3 << 3;
        QTest::newRow("prints 200 MB and ends") << "head -c 200000000 /dev/zero | tr '\\0' x" << 30000 << -1
                                                << int(Command::defaultBound);
        QTest::newRow("prints without end") << "yes" << 1000 << -1 << int(Command::defaultBound);
        QTest::newRow("closes its output and keeps running") << "exec >/dev/null 2>&1; sleep 100" << 500 << -1 << 0;
    }

    void commandBounds()
    {
        QFETCH(QString, script);
        QFETCH(int, limitMs);
        QFETCH(int, status);
        QFETCH(int, keptBytes);
        const qint64 before = peakKilobytes();
        QElapsedTimer timer;
        timer.start();
        Command::Options options;
        options.limit = std::chrono::milliseconds(limitMs);
        const CommandResult result = Command::run({"bash", "-c", script}, options);
        QCOMPARE(result.status, status);
        QCOMPARE(result.output.size(), keptBytes);
        // The limit holds whatever is printed, within a slice of the reading.
        QVERIFY2(timer.elapsed() < limitMs + 1000, qPrintable(QString::number(timer.elapsed())));
        // Flat: far less than what was printed.
        QVERIFY2(peakKilobytes() - before < 20 * 1024, qPrintable(QString::number(peakKilobytes() - before)));
    }
};

QTEST_GUILESS_MAIN(ShellProcessesTest)
#include "tst_shell_processes.moc"
