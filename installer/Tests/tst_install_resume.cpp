// Interrupted and repeated installs on the sample port: what a run leaves behind is never taken for
// its own work, a second installer stays out of a folder in use, what a killed one left running is
// ended, and the log and the progress tell the truth across a Stop and Try Again. Real bash, git,
// python3 -m venv, pip, make and cc; the moments that matter are held by shims that wait for a file.
#include "InstallerProbe.h"
#include "InstallFixture.h"
#include "StepProbe.h"
#include "TestFolders.h"

#include "Installer/Installer.h"
#include "Installer/RunLock.h"
#include "Installer/Steps/compile/CompileStep.h"
#include "Shell/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <csignal>
#include <unistd.h>

using Prepare = std::function<void(const QString& codeDir)>;
Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(Step::Kind)

namespace {

const QString appName = QStringLiteral("GalvorinEverlineRecomp.app");
const QString anotherInstaller = QStringLiteral("Another installer is working in this folder.");

const QString appFailure = QStringLiteral(
    "Something went wrong while doing \"make the app\". Click Try Again. If it fails again, click Copy Details and "
    "send them to whoever is helping you, or post them in an issue on the project's GitHub page.");
const QString appHeader = QStringLiteral("==> Make the app");

bool processGroupIsGone(qint64 group)
{
    // Zombies have ended and only wait for a parent to look.
    const QList<ProcessEntry> entries = ProcessTable::read().entries();
    return std::none_of(entries.cbegin(), entries.cend(),
                        [group](const ProcessEntry& entry) { return entry.group == group && !entry.ended; });
}

// The lines of the log file's last run, after its header.
QStringList lastRunOfTheFile(const QString& path)
{
    const QString text = QString::fromUtf8(TestFolders::readFile(path));
    const qsizetype header = text.lastIndexOf(QLatin1String("\n---- "));
    if (header < 0)
        return {"<no run in the file>"};
    QStringList lines = text.mid(header + 1).split('\n');
    lines.removeFirst();  // the header
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Another process that holds a code folder's lock, as a second installer would. It may write a
// script's process group and mark into the lock's file first, as a running installer does.
class LockHolder {
public:
    LockHolder(const QString& lockPath, const QString& signalFolder, const QString& job = {})
        : m_ready(signalFolder + "/holder.ready"), m_release(signalFolder + "/holder.release")
    {
        const char* script =
            "import fcntl, os, sys, time\n"
            "path, job, ready, release = sys.argv[1:5]\n"
            "fd = os.open(path, os.O_RDWR | os.O_CREAT, 0o644)\n"
            "fcntl.flock(fd, fcntl.LOCK_EX)\n"
            "if job:\n"
            "    os.ftruncate(fd, 0)\n"
            "    os.write(fd, (job + '\\n').encode())\n"
            "open(ready, 'w').close()\n"
            "while not os.path.exists(release):\n"
            "    time.sleep(0.02)\n";
        m_process.start("python3", {"-c", script, lockPath, job, m_ready, m_release});
    }
    ~LockHolder() { release(); }

    bool waitUntilHeld() { return TestFolders::waitFor([this] { return QFile::exists(m_ready); }); }
    void release()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        TestFolders::writeFile(m_release, "");
        m_process.waitForFinished(10000);
    }
    // As an installer killed by the system or by the user.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

private:
    QString m_ready;
    QString m_release;
    QProcess m_process;
};

}  // namespace

class InstallResumeTest : public QObject, protected InstallFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void appIsMadeByThisRun_data();
    void appIsMadeByThisRun();

    void stopWhilePipIsUnpackedThenTryAgain();
    void finishedEnvironmentIsReused_data();
    void finishedEnvironmentIsReused();

    void secondInstallerRunsNothing_data();
    void secondInstallerRunsNothing();
    void lockThatCantBeTrustedRunsNothing_data();
    void lockThatCantBeTrustedRunsNothing();
    void leftoversOfAKilledRunAreEndedFirst_data();
    void leftoversOfAKilledRunAreEndedFirst();
    void scriptOfAnInstallerGoneMidStepIsEndedFirst();

    void diagnosisReadsOnlyTheFailedStep();

    void logFileTellsHowTheRunEnded_data();
    void logFileTellsHowTheRunEnded();
    void quitInTheMiddleTellsTheFileAtOnce();
    void nulBytesReachTheFileAsReplacementCharacters();

    void stopDuringTheCompileGoesOnFromWhereItWas();
    void compileStartsFromWhatIsDone_data();
    void compileStartsFromWhatIsDone();
    void compileLineCountsOnceAcrossAttempts();
    void overallProgressMovesFromTheCompilesFirstFile();

private:
    void useBuiltCodeFolder();
    void useRequirementsOnly();
    QByteArray waitingScript(const QString& name, const QByteArray& then) const;
    bool waitForSignal(const QString& name) const;
    void sendSignal(const QString& name) const;

    QString m_builtCodeDir;  // in the shared folder: built from the sample port once
    QString m_realGit;
    QString m_realCC;
    QString m_signals;  // files the shims and the tests wait for
};

void InstallResumeTest::initTestCase()
{
    m_realGit = QStandardPaths::findExecutable("git");
    m_realCC = QStandardPaths::findExecutable("cc");
    QVERIFY(!m_realGit.isEmpty() && !m_realCC.isEmpty());
    makeSharedPort();
}

void InstallResumeTest::init()
{
    setUpTest();
    m_signals = m_root->path() + "/signals";
    QVERIFY(QDir().mkpath(m_signals));
}

void InstallResumeTest::cleanup()
{
    tearDownTest();
}

// A code folder as a whole install leaves it, built once and copied for each test.
void InstallResumeTest::useBuiltCodeFolder()
{
    if (m_builtCodeDir.isEmpty()) {
        const QString codeDir = m_codeDir;
        m_codeDir = m_shared.path() + "/built/galvorin-everline-recomp";
        auto installer = makeInstaller();
        runSteps(*installer, {Step::Kind::code, Step::Kind::python, Step::Kind::config, Step::Kind::convert,
                              Step::Kind::compile, Step::Kind::app});
        QCOMPARE(installer->installRun().failure(), std::nullopt);
        m_builtCodeDir = m_codeDir;
        m_codeDir = codeDir;
    }
    QVERIFY(QDir().mkpath(QFileInfo(m_codeDir).absolutePath()));
    QCOMPARE(TestFolders::run({"cp", "-a", m_builtCodeDir, m_codeDir}).status, 0);
}

// What the build tools step reads: the port's requirements and its wheels.
void InstallResumeTest::useRequirementsOnly()
{
    QVERIFY(QDir().mkpath(m_codeDir));
    QVERIFY(QFile::copy(m_shared.path() + "/port/requirements.txt", m_codeDir + "/requirements.txt"));
    QCOMPARE(TestFolders::run({"cp", "-R", m_shared.path() + "/port/wheels", m_codeDir + "/wheels"}).status, 0);
}

// A script that says it has come to `name`, waits until the test lets it go, then goes on.
QByteArray InstallResumeTest::waitingScript(const QString& name, const QByteArray& then) const
{
    const QString ready = Shell::quoted(m_signals + '/' + name + ".ready");
    const QString go = Shell::quoted(m_signals + '/' + name + ".go");
    return ("touch " + ready + "\nwhile [ ! -e " + go + " ]; do sleep 0.02; done\n").toUtf8() + then;
}

bool InstallResumeTest::waitForSignal(const QString& name) const
{
    return TestFolders::waitFor([&] { return QFile::exists(m_signals + '/' + name + ".ready"); }, 90000);
}

void InstallResumeTest::sendSignal(const QString& name) const
{
    TestFolders::writeFile(m_signals + '/' + name + ".go", "");
}

void InstallResumeTest::appIsMadeByThisRun_data()
{
    QTest::addColumn<QByteArray>("bundleScript");  // empty: the port's own
    QTest::addColumn<bool>("made");

    QTest::newRow("the port's bundling") << QByteArray() << true;
    QTest::newRow("a bundling that ends well and makes nothing") << QByteArray("echo 'bundle: ok'\nexit 0\n")
                                                                 << false;
    QTest::newRow("a bundling that fails") << QByteArray("echo 'bundle: broken'\nexit 4\n") << false;
}

void InstallResumeTest::appIsMadeByThisRun()
{
    QFETCH(QByteArray, bundleScript);
    QFETCH(bool, made);
    useBuiltCodeFolder();
    const QString built = m_codeDir + "/build/" + appName;
    const QString copied = m_platform->applications + '/' + appName;
    // The app of an earlier build is there; this run's bundling is to make it anew.
    QVERIFY(QFileInfo(built).isDir());
    TestFolders::writeFile(built + "/Contents/Resources/from-an-earlier-build", "old");
    if (!bundleScript.isEmpty())
        TestFolders::writeFile(m_codeDir + "/scripts/bundle.sh", bundleScript);

    auto installer = makeInstaller();
    runSteps(*installer, {Step::Kind::app, Step::Kind::copy});
    QVERIFY(!QFile::exists(built + "/Contents/Resources/from-an-earlier-build"));
    QVERIFY(!QFile::exists(copied + "/Contents/Resources/from-an-earlier-build"));
    if (made) {
        QCOMPARE(installer->installRun().failure(), std::nullopt);
        QCOMPARE(installer->installRun().installedApp(), copied);
        QVERIFY(QFileInfo(copied + "/Contents/MacOS/GalvorinEverlineRecomp").isExecutable());
        return;
    }
    QCOMPARE(installer->installRun().steps()[0].state, Step::State::failed);
    QCOMPARE(installer->installRun().steps()[1].state, Step::State::waiting);
    QCOMPARE(installer->installRun().failure(), appFailure);
    QVERIFY(installer->log().lines().contains("the app was not made: see logs/bundle.log"));
    QVERIFY(!installer->installRun().installedApp());
    QVERIFY(!QFileInfo::exists(built));
    QVERIFY(!QFileInfo::exists(copied));
}

void InstallResumeTest::stopWhilePipIsUnpackedThenTryAgain()
{
    useRequirementsOnly();
    // A Python that makes the environment and is stopped while pip's own files are half unpacked:
    // pip imports, but what it needs to run is not there yet.
    const QString python = m_stubs + "/python-half-way/python3";
    TestFolders::makeExecutable(
        python, "#!/bin/sh\n"
                "if [ \"$1\" = -m ] && [ \"$2\" = venv ]; then\n"
                "  /usr/bin/python3 \"$@\" || exit $?\n"
                "  rm -rf .venv/lib/python3*/site-packages/pip/_vendor\n" +
                    waitingScript("unpacking", "") +
                    "fi\n"
                    "exec /usr/bin/python3 \"$@\"\n");
    m_platform->pythons = {python};

    auto installer = makeInstaller();
    setSteps(*installer, {Step::Kind::python});
    installer->runSteps();
    QVERIFY(waitForSignal("unpacking"));
    QCOMPARE(TestFolders::run({m_codeDir + "/.venv/bin/python3", "-c", "import pip"}).status, 0);
    QVERIFY(TestFolders::run({m_codeDir + "/.venv/bin/python3", "-m", "pip", "--version"}).status != 0);
    InstallerProbe::job(*installer)->stop();
    QVERIFY(waitForTheRun(*installer));
    QCOMPARE(installer->installRun().failure(), InstallRun::stopMessage);

    // Try Again, with the Mac's Python as it is.
    m_platform->pythons = {"/usr/bin/python3"};
    const qsizetype before = installer->log().lines().size();
    installer->runSteps();
    QVERIFY(waitForTheRun(*installer));
    const QStringList log = installer->log().lines().mid(before);
    QVERIFY2(installer->installRun().failure() == std::nullopt, qPrintable(log.join('\n')));
    QVERIFY(log.value(1).startsWith("Making .venv from /usr/bin/python3"));
    QVERIFY(!log.filter("Successfully installed").isEmpty());
    QCOMPARE(TestFolders::run({m_codeDir + "/.venv/bin/python3", "-c", "import capstone, lief"}).status, 0);
}

void InstallResumeTest::finishedEnvironmentIsReused_data()
{
    QTest::addColumn<Prepare>("change");  // what happens to a finished environment before the next run
    QTest::addColumn<bool>("madeAgain");

    QTest::newRow("as finished") << Prepare([](const QString&) {}) << false;
    QTest::newRow("finished, and pip gone since") << Prepare([](const QString& codeDir) {
        QCOMPARE(TestFolders::run({"bash", "-c", "rm -rf .venv/lib/python3*/site-packages/pip"}, codeDir).status, 0);
        QVERIFY(TestFolders::run({codeDir + "/.venv/bin/python3", "-c", "import pip"}).status != 0);
    }) << false;
    // Whole to look at, but nothing says that its making came to an end.
    QTest::newRow("made by a run that did not finish") << Prepare([](const QString& codeDir) {
        const QStringList marks = QDir(codeDir + "/.venv").entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : marks) {
            if (name != "pyvenv.cfg")
                QVERIFY(QFile::remove(codeDir + "/.venv/" + name));
        }
    }) << true;
    QTest::newRow("its Python gone") << Prepare([](const QString& codeDir) {
        QVERIFY(QFile::remove(codeDir + "/.venv/bin/python3"));
    }) << true;
}

void InstallResumeTest::finishedEnvironmentIsReused()
{
    QFETCH(Prepare, change);
    QFETCH(bool, madeAgain);
    useRequirementsOnly();
    auto installer = makeInstaller();
    runSteps(*installer, {Step::Kind::python});
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    change(m_codeDir);

    const qsizetype before = installer->log().lines().size();
    runSteps(*installer, {Step::Kind::python});
    const QStringList log = installer->log().lines().mid(before);
    QVERIFY2(installer->installRun().failure() == std::nullopt, qPrintable(log.join('\n')));
    QCOMPARE(log.value(1).startsWith("Making .venv from "), madeAgain);
    if (!madeAgain)
        QCOMPARE(log.mid(1), QStringList{"capstone and lief are installed"});
    QCOMPARE(TestFolders::run({m_codeDir + "/.venv/bin/python3", "-c", "import capstone, lief"}).status, 0);
}

void InstallResumeTest::secondInstallerRunsNothing_data()
{
    QTest::addColumn<bool>("anotherProcess");  // else another model in this process
    QTest::newRow("another process") << true;
    QTest::newRow("another model") << false;
}

void InstallResumeTest::secondInstallerRunsNothing()
{
    QFETCH(bool, anotherProcess);
    useBuiltCodeFolder();
    const QString lock = RunLock::pathFor(m_codeDir);
    std::unique_ptr<LockHolder> holder;
    std::unique_ptr<Installer> first;
    if (anotherProcess) {
        holder = std::make_unique<LockHolder>(lock, m_signals);
        QVERIFY(holder->waitUntilHeld());
    } else {
        TestFolders::writeFile(m_codeDir + "/scripts/bundle.sh",
                               waitingScript("bundling", "mkdir -p build/GalvorinEverlineRecomp.app\n"));
        first = makeInstaller();
        setSteps(*first, {Step::Kind::app});
        first->runSteps();
        QVERIFY(waitForSignal("bundling"));
        // The lock's file names the running script's process group and its mark.
        QCOMPARE(QString::fromLatin1(TestFolders::readFile(lock)).trimmed(),
                 QString::number(InstallerProbe::job(*first)->processId()) + ' ' + QString::fromLatin1(InstallerProbe::job(*first)->mark()));
    }

    auto second = makeInstaller();
    setSteps(*second, {Step::Kind::config, Step::Kind::app});
    const QList<Step> steps = second->installRun().steps();
    second->runSteps();
    QCOMPARE(second->installRun().failure(), anotherInstaller);
    QVERIFY(!second->installRun().running());
    QVERIFY(!InstallerProbe::job(*second));
    QCOMPARE(second->installRun().steps(), steps);
    QVERIFY(second->log().lines().isEmpty());
    QVERIFY(!QFile::exists(second->log().fileURL()) || first);  // the first model's own file only
    QVERIFY(m_platform->activitiesBegun.size() == (first ? 1 : 0));
    QTest::qWait(50);
    QCOMPARE(second->installRun().steps(), steps);

    // Once the other has finished, Try Again goes.
    if (holder)
        holder->release();
    if (first) {
        sendSignal("bundling");
        QVERIFY(waitForTheRun(*first));
        QCOMPARE(first->installRun().failure(), std::nullopt);
    }
    second->runSteps();
    QVERIFY(second->installRun().running());
    QVERIFY(waitForTheRun(*second));
    QCOMPARE(second->installRun().failure(), std::nullopt);
    QCOMPARE(second->installRun().steps()[0].state, Step::State::done);
    QVERIFY(!QFile::exists(lock));
}

void InstallResumeTest::lockThatCantBeTrustedRunsNothing_data()
{
    // What is at the lock's path before the run: "link" (to a file of the user's), "folder",
    // "hard link", "other user's", or "nowhere" (neither beside the folder nor in the Library can
    // anything be written).
    QTest::addColumn<QString>("planted");
    QTest::newRow("a link to a file of yours") << "link";
    QTest::newRow("a hard link to a file of yours") << "hard link";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a file of another user's") << "other user's";
    QTest::newRow("no place for a lock") << "nowhere";
}

void InstallResumeTest::lockThatCantBeTrustedRunsNothing()
{
    QFETCH(QString, planted);
    const QString yours = m_root->path() + "/yours.txt";
    const QByteArray yourText = "a file of the user's own\n";
    TestFolders::writeFile(yours, yourText);
    QString lock;
    if (planted == "nowhere") {
        // Root writes anywhere but on a read-only file system.
        const QString closed = geteuid() == 0 ? QStringLiteral("/proc/sys") : m_root->path() + "/closed";
        if (geteuid() != 0) {
            QVERIFY(QDir().mkpath(closed));
            QVERIFY(QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner));
        }
        m_codeDir = closed + "/galvorin-everline-recomp";
        m_platform->home = closed + "/home";
    } else {
        useBuiltCodeFolder();
        lock = RunLock::pathFor(m_codeDir);
        if (planted == "link")
            QVERIFY(QFile::link(yours, lock));
        else if (planted == "hard link")
            QCOMPARE(::link(QFile::encodeName(yours).constData(), QFile::encodeName(lock).constData()), 0);
        else if (planted == "folder")
            QVERIFY(QDir().mkpath(lock));
        else {
            if (geteuid() != 0)
                QSKIP("only root can give a file to another user");
            TestFolders::writeFile(lock, "");
            QCOMPARE(::chown(QFile::encodeName(lock).constData(), 12345, 12345), 0);
        }
    }

    auto installer = makeInstaller();
    setSteps(*installer, {Step::Kind::config, Step::Kind::app});
    const QList<Step> steps = installer->installRun().steps();
    installer->runSteps();
    const QString refusal =
        planted == "nowhere"
            ? QStringLiteral("The installer can't keep other installers out of this folder, because it can't write "
                             "beside it or in your Library folder. Choose a folder you can change, such as one in "
                             "your home folder.")
            : "The installer won't use this lock file, because it isn't a plain file of yours. Delete it, then "
              "click Try Again:\n" + lock;
    QCOMPARE(installer->installRun().failure(), std::optional<QString>(refusal));
    QVERIFY(!installer->installRun().running());
    QVERIFY(!InstallerProbe::job(*installer));
    QCOMPARE(installer->installRun().steps(), steps);
    QVERIFY(installer->log().lines().isEmpty());
    QCOMPARE(TestFolders::readFile(yours), yourText);
    if (planted == "nowhere" && geteuid() != 0)
        QFile::setPermissions(m_root->path() + "/closed", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void InstallResumeTest::leftoversOfAKilledRunAreEndedFirst_data()
{
    QTest::addColumn<QString>("onTerm");  // what the leftover processes do with SIGTERM
    QTest::addColumn<bool>("goneBefore");  // they had ended before the new run
    QTest::addColumn<bool>("marked");      // they carry the mark the lock's file names
    QTest::addColumn<bool>("jobMark");     // the mark has the form a job's has, else it is HOME's
    QTest::newRow("they end") << QString() << false << true << true;
    QTest::newRow("they ignore it") << QStringLiteral("trap '' TERM\n") << false << true << true;
    QTest::newRow("they had ended already") << QString() << true << true << true;
    // The numbers were given out again, to processes that are no script of ours: they stay.
    QTest::newRow("an unrelated group with the same number") << QString() << false << false << true;
    // Planted by someone who can write beside the folder: every process of the user has HOME.
    QTest::newRow("a mark of another form") << QString() << false << true << false;
}

void InstallResumeTest::leftoversOfAKilledRunAreEndedFirst()
{
    QFETCH(QString, onTerm);
    QFETCH(bool, goneBefore);
    QFETCH(bool, marked);
    QFETCH(bool, jobMark);
    useBuiltCodeFolder();
    // What a killed run's script left: a process group of its own, still writing in the code folder.
    const QString mark = jobMark ? "GALVORIN_JOB=" + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                 : "HOME=" + m_root->path() + "/planted";
    QProcess leftover;
    leftover.setWorkingDirectory(m_codeDir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (marked)
        environment.insert(mark.section('=', 0, 0), mark.section('=', 1));
    leftover.setProcessEnvironment(environment);
    leftover.start("python3", {"-c", TestFolders::inNewSession, "bash", "-c",
                              onTerm + "while :; do echo more >> build/leftover.txt; sleep 0.02; done &\n"
                                       "while :; do sleep 0.02; done\n"});
    QVERIFY(leftover.waitForStarted());
    const qint64 group = leftover.processId();
    QVERIFY(TestFolders::waitFor([&] { return QFile::exists(m_codeDir + "/build/leftover.txt"); }));
    QVERIFY(!processGroupIsGone(group));
    {
        LockHolder killedInstaller(RunLock::pathFor(m_codeDir), m_signals, QString::number(group) + ' ' + mark);
        QVERIFY(killedInstaller.waitUntilHeld());
        killedInstaller.kill();
    }
    if (goneBefore) {
        ::kill(-pid_t(group), SIGKILL);
        QVERIFY(leftover.waitForFinished(5000));
        QVERIFY(TestFolders::waitFor([&] { return processGroupIsGone(group); }));
    }

    auto installer = makeInstaller();
    setSteps(*installer, {Step::Kind::config, Step::Kind::app});
    std::optional<bool> goneAtTheFirstStep;
    connect(&installer->installRun(), &InstallRun::stepsChanged, installer.get(), [&] {
        if (!goneAtTheFirstStep && installer->installRun().steps()[0].state == Step::State::running)
            goneAtTheFirstStep = processGroupIsGone(group);
    });
    installer->runSteps();
    // Killed again while it ends them, the run would leave them named still.
    QCOMPARE(QString::fromLatin1(TestFolders::readFile(RunLock::pathFor(m_codeDir))).trimmed(),
             QString::number(group) + ' ' + mark);
    QVERIFY(waitForTheRun(*installer));
    QCOMPARE(goneAtTheFirstStep, std::optional<bool>(marked && jobMark));
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    QCOMPARE(installer->log().lines().value(0) == "Ending what an earlier install left running",
             marked && jobMark && !goneBefore);
    QVERIFY(!QFile::exists(RunLock::pathFor(m_codeDir)));
    if (!marked || !jobMark)
        ::kill(-pid_t(group), SIGKILL);
    leftover.waitForFinished(5000);
}

void InstallResumeTest::scriptOfAnInstallerGoneMidStepIsEndedFirst()
{
    useBuiltCodeFolder();
    TestFolders::writeFile(m_codeDir + "/scripts/bundle.sh", waitingScript("bundling", ""));
    auto gone = makeInstaller();
    setSteps(*gone, {Step::Kind::app});
    gone->runSteps();
    QVERIFY(waitForSignal("bundling"));
    const qint64 group = InstallerProbe::job(*gone)->processId();
    const QByteArray mark = InstallerProbe::job(*gone)->mark();
    QCOMPARE(::getpgid(pid_t(group)), pid_t(group));
    // The installer goes in the middle of the step, its script does not.
    gone.reset();
    QCOMPARE(QString::fromLatin1(TestFolders::readFile(RunLock::pathFor(m_codeDir))).trimmed(),
             QString::number(group) + ' ' + QString::fromLatin1(mark));
    QVERIFY(!processGroupIsGone(group));

    auto installer = makeInstaller();
    setSteps(*installer, {Step::Kind::config});
    std::optional<bool> goneAtTheFirstStep;
    connect(&installer->installRun(), &InstallRun::stepsChanged, installer.get(), [&] {
        if (!goneAtTheFirstStep && installer->installRun().steps()[0].state == Step::State::running)
            goneAtTheFirstStep = processGroupIsGone(group);
    });
    installer->runSteps();
    QVERIFY(waitForTheRun(*installer));
    QCOMPARE(goneAtTheFirstStep, std::optional<bool>(true));
    QCOMPARE(installer->installRun().failure(), std::nullopt);
}

void InstallResumeTest::diagnosisReadsOnlyTheFailedStep()
{
    auto installer = makeInstaller();
    runSteps(*installer, {Step::Kind::code});
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    // The check for a newer version cannot reach the server: the download goes on without it.
    TestFolders::makeExecutable(
        m_stubs + "/git",
        ("#!/bin/sh\n"
         "case \" $* \" in *\" fetch \"*)\n"
         "  echo \"fatal: unable to access 'https://example.invalid/port.git/': Could not resolve host: "
         "example.invalid\" >&2; exit 128;;\n"
         "esac\n"
         "exec " + Shell::quoted(m_realGit) + " \"$@\"\n").toUtf8());

    // The app step fails for a reason of its own: nothing was built.
    runSteps(*installer, {Step::Kind::code, Step::Kind::app});
    QCOMPARE(installer->installRun().steps()[0].state, Step::State::done);
    QVERIFY(!installer->log().lines().filter("Could not resolve host").isEmpty());
    QVERIFY(installer->log().lines().contains("Couldn't check for a newer version of the code: building the one that's here."));
    QCOMPARE(installer->installRun().steps()[1].state, Step::State::failed);
    QCOMPARE(installer->installRun().failure(), appFailure);

    installer->runSteps();  // Try Again
    QVERIFY(waitForTheRun(*installer));
    QCOMPARE(installer->log().lines().filter(appHeader).size(), 2);
    QCOMPARE(installer->installRun().failure(), appFailure);
}

void InstallResumeTest::logFileTellsHowTheRunEnded_data()
{
    QTest::addColumn<QByteArray>("bundleScript");  // empty: the port's own
    QTest::addColumn<bool>("stop");                // the bundling waits, and is stopped
    QTest::addColumn<QString>("lastLine");         // <apps>: the Applications folder

    QTest::newRow("finished") << QByteArray() << false
                              << "The install is done: the app is at <apps>/" + appName + ".";
    QTest::newRow("failed") << QByteArray("exit 0\n") << false << appFailure;
    QTest::newRow("stopped") << QByteArray() << true << InstallRun::stopMessage;
}

void InstallResumeTest::logFileTellsHowTheRunEnded()
{
    QFETCH(QByteArray, bundleScript);
    QFETCH(bool, stop);
    QFETCH(QString, lastLine);
    lastLine.replace("<apps>", m_platform->applications);
    useBuiltCodeFolder();
    if (stop)
        bundleScript = waitingScript("bundling", "exit 0\n");
    if (!bundleScript.isEmpty())
        TestFolders::writeFile(m_codeDir + "/scripts/bundle.sh", bundleScript);

    auto installer = makeInstaller();
    setSteps(*installer, {Step::Kind::app, Step::Kind::copy});
    installer->runSteps();
    if (stop) {
        QVERIFY(waitForSignal("bundling"));
        InstallerProbe::job(*installer)->stop();
    }
    QVERIFY(waitForTheRun(*installer));
    const QStringList run = lastRunOfTheFile(installer->log().fileURL());
    QCOMPARE(run.last(), lastLine);
    QCOMPARE(run.filter(lastLine).size(), 1);
    // After the run's last step, not in its place.
    const qsizetype header = run.lastIndexOf(QRegularExpression("^==> .*"));
    QVERIFY(header >= 0 && header < run.size() - 1);
    QVERIFY(!installer->log().lines().contains(lastLine));  // the file's alone
}

void InstallResumeTest::quitInTheMiddleTellsTheFileAtOnce()
{
    useBuiltCodeFolder();
    TestFolders::writeFile(m_codeDir + "/scripts/bundle.sh", waitingScript("bundling", "exit 0\n"));
    auto installer = makeInstaller();
    setSteps(*installer, {Step::Kind::app});
    installer->runSteps();
    QVERIFY(waitForSignal("bundling"));
    // The program ends right after this, before the run does: the file must say so already.
    installer->stopForQuit();
    QCOMPARE(lastRunOfTheFile(installer->log().fileURL()).last(), InstallRun::stopMessage);
    QVERIFY(waitForTheRun(*installer));
    QCOMPARE(lastRunOfTheFile(installer->log().fileURL()).filter(InstallRun::stopMessage).size(), 1);
}

void InstallResumeTest::nulBytesReachTheFileAsReplacementCharacters()
{
    useBuiltCodeFolder();
    TestFolders::writeFile(m_codeDir + "/scripts/bundle.sh",
                           "printf 'before\\0after\\n'\nmkdir -p build/GalvorinEverlineRecomp.app\n");
    auto installer = makeInstaller();
    runSteps(*installer, {Step::Kind::app});
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    const QByteArray file = TestFolders::readFile(installer->log().fileURL());
    QVERIFY(!file.contains('\0'));
    QVERIFY(file.contains("\nbefore\xEF\xBF\xBD" "after\n"));
    QVERIFY(QString::fromUtf8(file).isValidUtf16());
}

void InstallResumeTest::stopDuringTheCompileGoesOnFromWhereItWas()
{
    // A compiler that holds eight files until the test lets them go: with eight jobs, make has then
    // started every file before them, and finished all but these.
    TestFolders::makeExecutable(
        m_stubs + "/cc",
        ("#!/bin/sh\n"
         "for a; do case \"$a\" in gen2/u24[0-7].c)\n"
         "  if [ -e " + Shell::quoted(m_signals + "/hold") + " ]; then\n"
         "    touch " + Shell::quoted(m_signals) + "/\"${a#gen2/}\".held\n"
         "    while :; do sleep 0.02; done\n"
         "  fi;;\n"
         "esac; done\n"
         "exec " + Shell::quoted(m_realCC) + " \"$@\"\n").toUtf8());
    TestFolders::writeFile(m_signals + "/hold", "");

    auto installer = makeInstaller();
    // The overall progress as the Install page draws it: once per turn of the event loop, while it
    // shows the progress and not a failure.
    QList<double> shown;
    QStringList notes;
    bool pending = false;
    const auto sample = [&] {
        const int compile = stepIndex(*installer, Step::Kind::compile);
        if (compile >= 0 && (notes.isEmpty() || notes.last() != installer->installRun().steps()[compile].note))
            notes.append(installer->installRun().steps()[compile].note);
        if (pending)
            return;
        pending = true;
        QTimer::singleShot(0, installer.get(), [&] {
            pending = false;
            if (!installer->installRun().failure())
                shown.append(installer->installRun().overallProgress());
        });
    };
    connect(&installer->installRun(), &InstallRun::stepsChanged, installer.get(), sample);
    connect(&installer->installRun(), &InstallRun::failureChanged, installer.get(), sample);

    installer->startInstall();
    const int compile = stepIndex(*installer, Step::Kind::compile);
    QVERIFY(compile >= 0);
    const QString held = m_signals + "/u24%1.c.held";
    QVERIFY(TestFolders::waitFor([&] {
        for (int i = 0; i < 8; ++i) {
            if (!QFile::exists(held.arg(i)))
                return false;
        }
        // and their lines have reached the step
        return installer->log().lines().filter(QRegularExpression(" -c gen2/u24[0-7]\\.c ")).size() == 8;
    }, 120000));
    const QString noteAtTheStop = installer->installRun().steps()[compile].note;
    const double shownAtTheStop = installer->installRun().overallProgress();
    QVERIFY2(noteAtTheStop.endsWith(" of 301 files"), qPrintable(noteAtTheStop));
    InstallerProbe::job(*installer)->stop();
    QVERIFY(waitForTheRun(*installer));
    QCOMPARE(installer->installRun().failure(), InstallRun::stopMessage);

    // Try Again goes on with the count where it was, and the bar from where it stood.
    QFile::remove(m_signals + "/hold");
    const qsizetype notesBefore = notes.size();
    installer->runSteps();
    QVERIFY(waitForTheRun(*installer));
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    const QStringList afterwards = notes.mid(notesBefore).filter(QRegularExpression("."));
    QCOMPARE(afterwards.value(0), noteAtTheStop);
    QCOMPARE(notes.last(), QStringLiteral("301 of 301 files"));
    int last = 0;
    for (const QString& note : notes) {
        if (note.isEmpty())
            continue;
        const int count = note.section(' ', 0, 0).toInt();
        QVERIFY2(count >= last, qPrintable(notes.join(" | ")));
        last = count;
    }
    QVERIFY(shown.contains(shownAtTheStop));
    for (qsizetype i = 1; i < shown.size(); ++i)
        QVERIFY2(shown[i] >= shown[i - 1], qPrintable(QStringLiteral("%1 after %2").arg(shown[i]).arg(shown[i - 1])));
    QCOMPARE(shown.last(), 1.0);
}

void InstallResumeTest::compileStartsFromWhatIsDone_data()
{
    QTest::addColumn<int>("upToDate");     // of ten generated files, those with a current object
    QTest::addColumn<QStringList>("cut");  // counted by an earlier attempt, their object missing
    QTest::addColumn<QString>("note");
    QTest::addColumn<double>("progress");  // negative: none

    QTest::newRow("nothing built yet") << 0 << QStringList{} << "" << 0.0;
    QTest::newRow("some built") << 4 << QStringList{} << "4 of 10 files" << 0.4;
    QTest::newRow("two cut short by a Stop")
        << 4 << QStringList{"u4.c", "u5.c"} << "6 of 10 files" << 0.6;
    QTest::newRow("more missing than make has jobs: the build was lost meanwhile")
        << 4 << QStringList{"u4.c", "u5.c", "u6.c", "u7.c", "u8.c"} << "4 of 10 files" << 0.4;
    QTest::newRow("everything built: nothing to count") << 10 << QStringList{} << "" << -1.0;
}

void InstallResumeTest::compileStartsFromWhatIsDone()
{
    QFETCH(int, upToDate);
    QFETCH(QStringList, cut);
    QFETCH(QString, note);
    QFETCH(double, progress);
    m_platform->processors = 4;
    TestFolders::writeFile(m_codeDir + "/Makefile", "app:\n\t@true\n");
    for (int i = 0; i < 10; ++i) {
        TestFolders::writeFile(m_codeDir + QStringLiteral("/gen2/u%1.c").arg(i), "int x;\n");
        if (i < upToDate)
            TestFolders::writeFile(m_codeDir + QStringLiteral("/build/gen2/u%1.o").arg(i), "object");
    }
    auto installer = makeInstaller();
    setSteps(*installer, {Step::Kind::compile});
    for (const QString& file : cut)
        StepProbe::compileCounted(*installer, 0)->insert(file);

    std::optional<bool> result;
    InstallerProbe::perform(*installer, 0, [&](bool ok) { result = ok; });
    // Set before make runs.
    QCOMPARE(installer->installRun().steps()[0].note, note);
    if (progress < 0)
        QVERIFY(!installer->installRun().steps()[0].progress);
    else
        QCOMPARE(installer->installRun().steps()[0].progress.value_or(-1), progress);
    QVERIFY(TestFolders::waitFor([&] { return result.has_value(); }));
    QVERIFY(*result);
}

void InstallResumeTest::compileLineCountsOnceAcrossAttempts()
{
    Step step;
    step.kind = Step::Kind::compile;
    auto counted = std::make_shared<QSet<QString>>(QSet<QString>{"u5.c"});
    StepParsers::CompileProgress parse(10, 6, counted);
    parse("cc -O0 -c gen2/u5.c -o build/gen2/u5.o", step);
    QCOMPARE(step.note, QString());
    QVERIFY(!step.progress);
    parse("cc -O0 -c gen2/u6.c -o build/gen2/u6.o", step);
    QCOMPARE(step.note, QStringLiteral("7 of 10 files"));
    QCOMPARE(step.progress.value_or(-1), 0.7);
    QCOMPARE(*counted, (QSet<QString>{"u5.c", "u6.c"}));
    parse("cc -O0 -c gen2/u6.c -o build/gen2/u6.o", step);
    QCOMPARE(step.note, QStringLiteral("7 of 10 files"));
}

QTEST_GUILESS_MAIN(InstallResumeTest)
#include "tst_install_resume.moc"

void InstallResumeTest::overallProgressMovesFromTheCompilesFirstFile()
{
    // A step before it and ten files to compile, whose make says each compile line in turn.
    QString lines;
    for (int i = 0; i < 10; ++i) {
        TestFolders::writeFile(m_codeDir + QStringLiteral("/gen2/u%1.c").arg(i), "int x;\n");
        lines += QStringLiteral("\t@echo 'cc -O2 -c gen2/u%1.c -o build/gen2/u%1.o'\n").arg(i);
    }
    TestFolders::writeFile(m_codeDir + "/Makefile", ("app:\n" + lines).toUtf8());
    TestFolders::writeFile(m_codeDir + "/scripts/bundle.sh", "mkdir -p build/GalvorinEverlineRecomp.app\n");
    m_platform->processors = 1;

    auto installer = makeInstaller();
    setSteps(*installer, {Step::Kind::compile, Step::Kind::app});
    // The overall progress at each count of files the compile has shown, from its start (0).
    QList<std::pair<int, double>> shown;
    connect(&installer->installRun(), &InstallRun::stepsChanged, installer.get(), [&] {
        const Step& compile = installer->installRun().steps()[0];
        if (compile.state != Step::State::running)
            return;
        const int files = compile.note.section(' ', 0, 0).toInt();
        if (shown.isEmpty() || shown.last().first != files)
            shown.append({files, installer->installRun().overallProgress()});
    });
    installer->runSteps();
    QVERIFY(waitForTheRun(*installer));
    QCOMPARE(installer->installRun().failure(), std::nullopt);

    QStringList seen;
    for (const auto& [files, progress] : shown)
        seen.append(QStringLiteral("%1 files: %2").arg(files).arg(progress));
    QVERIFY2(shown.size() > 2 && shown.first().first == 0 && shown.last().first == 10, qPrintable(seen.join(", ")));
    // Each file moves the bar, the first as much as the last (the lines come in batches).
    for (qsizetype i = 1; i < shown.size(); ++i)
        QVERIFY2(shown[i].second > shown[i - 1].second, qPrintable(seen.join(", ")));
}
