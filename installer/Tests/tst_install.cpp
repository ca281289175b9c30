// Whole installs on the sample port, at the model's level: real bash, git over file://, python3 -m
// venv, pip from the port's own wheels, make and cc, with the Mac-only commands as shims. Each test
// has its own home and code folder; the sample port that is only read is made once.
#include "InstallerProbe.h"
#include "InstallFixture.h"
#include "StepProbe.h"
#include "TestFolders.h"

#include "Installer/Installer.h"
#include "Installer/Steps/StepList.h"
#include "Shell/Shell.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString portFolderName = QStringLiteral("galvorin-everline-recomp");
// The bundle is looked for under this name twice: in build/ of the code folder, where the port
// makes it, and in the folder the copy step puts it in.
const QString appName = QStringLiteral("GalvorinEverlineRecomp.app");
// Compared whole with InstallRun::failure(), so a change to the installer's wording has to be made
// here too. The same holds for versionMessage.
const QString internetMessage =
    QStringLiteral("Couldn't reach the internet. Check your Wi-Fi, then click Try Again.");
const QString versionMessage = QStringLiteral(
    "Your copy of the game is a different version from the one this port was made for. Go back to "
    "Your Game and choose the Steam copy of Galvorin Everline for Mac.");

// The link orig.bin has to point at this file inside the bundle, not at the bundle, while the
// GamePath default holds the bundle itself.
QString executableOf(const QString& bundle)
{
    return bundle + "/Contents/MacOS/Galvorin3";
}

// The -C option makes git work in the given folder, whatever the working directory of the test
// process is.
CommandResult git(const QString& folder, const QStringList& arguments)
{
    return TestFolders::run(QStringList{"git", "-C", folder} + arguments);
}


// With cp -R a destination that already exists would receive the copy inside it. Callers therefore
// pass a path that isn't there yet, in a folder that is.
bool copyFolder(const QString& from, const QString& to)
{
    return TestFolders::run({"cp", "-R", from, to}).status == 0;
}

// Reads one link as it is written, without following it, so a test can tell where the link itself
// points. A path that is no link, or isn't there, gives an empty string.
QString readLink(const QString& path)
{
    // readlink writes no ending zero, so the result is cut to the size it returns. A target longer
    // than this buffer would come back shortened.
    QByteArray target(4096, '\0');
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), target.data(), target.size());
    return size < 0 ? QString() : QFile::decodeName(target.left(size));
}

// A port on 127.0.0.1 that nothing listens on: bound once by us, then let go.
int unusedLocalPort()
{
    // The address is zeroed and its port left at 0, which asks the system to pick a free one.
    // getsockname then tells which one it was.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is kept in network byte order in the address, so it is turned round before it goes
    // into a URL.
    return ntohs(address.sin_port);
}

// The process and every descendant of it, as they are now.
QList<qint64> processTree(qint64 root)
{
    // Walks down from the root with a list of ids still to visit. The root comes first in the
    // result, and a process started after its parent was visited isn't in it.
    QList<qint64> found;
    QList<qint64> toVisit{root};
    while (!toVisit.isEmpty()) {
        const qint64 id = toVisit.takeLast();
        found.append(id);
        toVisit += TestFolders::childrenOf(id);
    }
    return found;
}

bool processIsGone(qint64 id)
{
    // A zombie has ended; only its parent has not looked yet.
    return !TestFolders::processRuns(id);
}

// Keeps the lines that begin a step. Homebrew's own output uses the same "==> " prefix, so this
// gives step titles alone only for a part of the log in which brew didn't run.
QStringList headers(const QStringList& log)
{
    return log.filter(QRegularExpression("^==> "));
}

}  // namespace

// Qt Test runs the private slots: initTestCase once, then init and cleanup around each test, and
// around each row where a test has a _data function. The fixture holds what the tests share, such
// as the settings, the fake platform and the folders. Tests either run a whole install with
// startInstall, or only the steps they name with runSteps.
class InstallTest : public QObject, protected InstallFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstAndSecondInstall();
    void newCommitIsFastForwarded();
    void deletedFilesArePutBack();
    void ownWorkIsLeftAlone_data();
    void ownWorkIsLeftAlone();
    void stopDuringTheCompileThenTryAgain();
    void unreachablePortFailsWithTheInternetMessage();
    void differentGameFailsWithTheVersionMessage();
    void hostileGamePathIsOnlyText();
    void hostilePythonPathIsOnlyText();
    void ffmpeg_data();
    void ffmpeg();
    void conversionStatus_data();
    void conversionStatus();
    void conversionSkipsUntilAskedAgain();
    void copyIntoApplications_data();
    void copyIntoApplications();
    void overallProgressOfAFirstStep();

private:
    QString shimDefault(const QString& key) const;
    void makeConversionFolder(const QString& recompiler);
    void setPkgConfigStatus(int status);
};

void InstallTest::initTestCase()
{
    // Later tests clone or copy from this port, so none may change it. A test that commits to the
    // port takes its own with ownSamplePort().
    makeSharedPort();
}

void InstallTest::init()
{
    setUpTest();
}

void InstallTest::cleanup()
{
    // These variables belong to the whole test process and are inherited by what it starts. They
    // are removed here, not at the end of a test, because a failed check leaves the test early and
    // the next one would inherit them.
    qunsetenv("SAMPLE_PORT_SLOW");
    qunsetenv("GALVORIN_SHIM_BREW_FAILS");
    tearDownTest();
}

QString InstallTest::shimDefault(const QString& key) const
{
    // The defaults shim keeps one file for each key. The marker for a missing file keeps "never
    // written" apart from "written as empty".
    const QString path = m_shimState + "/defaults/local.recomp.galvorineverline/" + key;
    if (!QFile::exists(path))
        return QStringLiteral("<not written>");
    return QString::fromUtf8(TestFolders::readFile(path));
}

// A code folder with just what the conversion reads, and the given recompiler.
void InstallTest::makeConversionFolder(const QString& recompiler)
{
    TestFolders::writeFile(m_codeDir + "/game/starts.txt", "0x2d40\n");
    TestFolders::writeFile(m_codeDir + "/game/hle.txt", "0x2cf0 _objc_msgSend\n");
    TestFolders::writeFile(m_codeDir + "/Makefile", "app:\n");
    TestFolders::writeFile(m_codeDir + "/framework/mac32/tools/recomp32.py", recompiler.toUtf8());
    // The link and the environment are made by hand, in place of the config and python steps, so
    // that the convert step can be run alone. The system's python3 is enough, as the recompilers
    // given here use only the standard library.
    QVERIFY(QFile::link(executableOf(sampleGame()), m_codeDir + "/orig.bin"));
    QVERIFY(QDir().mkpath(m_codeDir + "/.venv/bin"));
    QVERIFY(QFile::link("/usr/bin/python3", m_codeDir + "/.venv/bin/python3"));
}

void InstallTest::setPkgConfigStatus(int status)
{
    // A status below 0: it never answers, as a pkg-config waiting on a slow disk.
    const QString end = status < 0 ? QStringLiteral("exec sleep 1000") : QStringLiteral("exit %1").arg(status);
    // The stub writes its arguments down before it ends or sleeps, so even a call that never
    // answers is recorded. With exec the sleep takes the shell's place, and ending that one
    // process ends the sleep too.
    TestFolders::makeExecutable(m_stubs + "/pkg-config",
                                QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1/pkg-config.log'\n%2\n")
                                    .arg(m_root->path(), end)
                                    .toUtf8());
}

void InstallTest::firstAndSecondInstall()
{
    // FFmpeg is missing and Homebrew is there, so the FFmpeg step is offered and the brew shim runs.
    m_platform->brews = {TestFolders::fixtures() + "/Shims/brew"};
    setPkgConfigStatus(1);
    auto installer = makeInstaller();
    // The real checks aren't run here. A warning for FFmpeg is put in by hand, which together with
    // the brew shim makes canInstallFFmpeg() true.
    InstallerProbe::setRequirements(*installer, {{Requirement::Kind::ffmpeg, "FFmpeg", "Not installed.", Requirement::State::warning}});

    // A step's note is overwritten as it goes on, so the passing ones can be checked only if they
    // are collected at each change. Only a repeat of the last note is dropped, and a note can be
    // in the list more than once.
    QStringList notes;
    connect(&installer->installRun(), &InstallRun::stepsChanged, installer.get(), [&] {
        for (const Step& step : installer->installRun().steps()) {
            if (!step.note.isEmpty() && (notes.isEmpty() || notes.last() != step.note))
                notes.append(step.note);
        }
    });

    QVERIFY(installer->checks().canInstallFFmpeg());
    installer->startInstall();
    QCOMPARE(installer->wizard().page(), Wizard::Page::install);
    QVERIFY(waitForTheRun(*installer));
    QCOMPARE(installer->installRun().failure(), std::nullopt);

    // With FFmpeg offered and the copy chosen, every step of the list runs, in its order.
    QList<Step::Kind> expected;
    // The expected order is taken from the step list itself, so a step added there is covered
    // without a change here.
    for (const InstallStep* step : installSteps())
        expected.append(step->kind());
    QList<Step::Kind> kinds;
    for (const Step& step : installer->installRun().steps()) {
        kinds.append(step.kind);
        QVERIFY2(step.state == Step::State::done, qPrintable(step.title));
        QVERIFY(step.started && step.finished && *step.started <= *step.finished);
    }
    QCOMPARE(kinds, expected);
    // The title depends on what is in the code folder: this first install finds no port there, and
    // the second one below is titled "Download the rest of the port".
    QCOMPARE(installer->installRun().steps()[stepIndex(*installer, Step::Kind::code)].title, QStringLiteral("Download the port"));
    QCOMPARE(installer->wizard().page(), Wizard::Page::finish);

    QVERIFY2(notes.filter(QRegularExpression("^Downloading the port: \\d+%$")).size() > 0,
             qPrintable(notes.join(" | ")));
    QVERIFY(notes.contains("About a minute"));
    QVERIFY(notes.contains("301 of 301 files"));
    // The final "301 of 301 files" matches as well, so more than one match means that at least one
    // figure was shown on the way.
    QVERIFY(notes.filter(QRegularExpression("^\\d+ of 301 files$")).size() > 1);
    QCOMPARE(installer->installRun().steps()[stepIndex(*installer, Step::Kind::copy)].note, m_platform->applications);
    // The step's note is the installer's own sentence; with the output handed over in batches, the
    // note of each batch's last line is the one shown.
    QVERIFY2(!notes.filter(QRegularExpression("^(Downloading Homebrew packages…|Homebrew packages installed: [12])$")).isEmpty(),
             qPrintable(notes.join(" | ")));

    // The game is recorded for the built app; the app is made and copied where Platform says.
    QCOMPARE(shimDefault("GamePath"), sampleGame());
    QCOMPARE(readLink(m_codeDir + "/orig.bin"), executableOf(sampleGame()));
    QVERIFY(QFileInfo(m_codeDir + "/build/" + appName).isDir());
    QVERIFY(QFile::exists(m_codeDir + "/logs/bundle.log"));
    const QString copied = m_platform->applications + '/' + appName;
    QCOMPARE(installer->installRun().installedApp(), copied);
    QVERIFY(QFileInfo(copied + "/Contents/MacOS/GalvorinEverlineRecomp").isExecutable());
    // The copy is started once, since a bundle that arrived whole but cannot run would pass the
    // check above.
    QCOMPARE(TestFolders::run({copied + "/Contents/MacOS/GalvorinEverlineRecomp"}).status, 0);
    // The recompiler's UNSUPPORTED lines are filtered out before they reach the log.
    // conversionStatus covers this line by line.
    QVERIFY(!installer->log().lines().filter(QRegularExpression("^UNSUPPORTED")).size());
    QVERIFY(!installer->log().lines().filter("Successfully installed capstone-0.1.0 lief-0.1.0").isEmpty());

    // Keeping the Mac awake for the whole run, one bounce at its end.
    QCOMPARE(m_platform->activitiesBegun.size(), 1);
    QCOMPARE(m_platform->activitiesBegun[0].first, std::uint64_t(0x00FFFFFF));
    QCOMPARE(m_platform->activitiesBegun[0].second, QStringLiteral("Building Galvorin Everline"));
    // The token that was handed out at the beginning must be given back, and once only, or the Mac
    // would be kept awake after the run.
    QCOMPARE(m_platform->activitiesEnded, QList<Platform::ActivityToken>{1});
    QCOMPARE(m_platform->attentionRequests, 1);
    QVERIFY(!InstallerProbe::job(*installer));

    const QString logFile = QString::fromUtf8(TestFolders::readFile(installer->log().fileURL()));
    // Each install opens its part of the log file with one such line. The check for 2 at the end
    // of this test shows that a new installer adds to the file and doesn't empty it.
    QCOMPARE(logFile.count("\n---- "), 1);
    // Each search begins at the previous match, so a header that is in the file but too early
    // gives -1. This checks the order as well as the presence.
    qsizetype at = 0;
    for (const Step& step : installer->installRun().steps()) {
        at = logFile.indexOf("\n==> " + step.title + '\n', at);
        QVERIFY2(at >= 0, qPrintable(step.title));
    }

    // A second install in the same folder: nothing to download, convert or compile.
    auto again = makeInstaller();
    again->startInstall();
    QVERIFY(waitForTheRun(*again));
    QCOMPARE(again->installRun().failure(), std::nullopt);
    QCOMPARE(again->installRun().steps()[stepIndex(*again, Step::Kind::code)].title, QStringLiteral("Download the rest of the port"));
    const QStringList log = again->log().lines();
    QVERIFY(log.contains("The code is up to date (" + shortHead(m_codeDir) + ")."));
    QVERIFY(log.contains("capstone and lief are installed"));
    QVERIFY(log.contains("The conversion is up to date: skipped."));
    // No compile command for a file in gen2 was logged, so make found each object up to date. A
    // conversion that rewrote the sources would show up here.
    QVERIFY(log.filter(" -c gen2/").isEmpty());
    for (const Step& step : again->installRun().steps()) {
        if (step.kind == Step::Kind::convert) {
            QCOMPARE(step.state, Step::State::skipped);
            QCOMPARE(step.note, QStringLiteral("Already converted from this copy of the game"));
        } else if (step.kind == Step::Kind::compile) {
            // Unlike the conversion, the compile isn't skipped: make runs and finds nothing to do.
            // With no file to count, the step has no progress figure.
            QCOMPARE(step.state, Step::State::done);
            QVERIFY(!step.progress);
        } else {
            QCOMPARE(step.state, Step::State::done);
        }
    }
    QCOMPARE(again->installRun().installedApp(), copied);
    // Both installers share one fake platform, so its counts go on from the first install.
    QCOMPARE(m_platform->attentionRequests, 2);
    QCOMPARE(QString::fromUtf8(TestFolders::readFile(again->log().fileURL())).count("\n---- "), 2);
}

void InstallTest::newCommitIsFastForwarded()
{
    // This test commits to the port it downloads from, so it can't use the shared one.
    const QString origin = ownSamplePort();
    auto installer = makeInstaller();
    runSteps(*installer, {Step::Kind::code});
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    const QString old = shortHead(m_codeDir);

    commitChange(origin, "README.md", "\nA newer version.\n");
    const QString newer = shortHead(origin);
    // Without a real new commit the checks below would say nothing about updating.
    QVERIFY(old != newer);

    runSteps(*installer, {Step::Kind::code});
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    QVERIFY2(installer->log().lines().contains("Updated the code from " + old + " to " + newer + "."),
             qPrintable(installer->log().lines().join('\n')));
    QCOMPARE(shortHead(m_codeDir), newer);
    QVERIFY(QString::fromUtf8(TestFolders::readFile(m_codeDir + "/README.md")).contains("A newer version."));
    // The percentages of the download must not stay behind as the note of a finished step.
    QCOMPARE(installer->installRun().steps()[0].note, QString());
}

void InstallTest::deletedFilesArePutBack()
{
    auto installer = makeInstaller();
    runSteps(*installer, {Step::Kind::code});
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    const QString recompiler = m_codeDir + "/framework/mac32/tools/recomp32.py";
    const QByteArray original = TestFolders::readFile(recompiler);
    // Two files go from the port and one from the framework, which the step counts and reports
    // separately: 2 and 1 in the log lines below.
    QVERIFY(QFile::remove(m_codeDir + "/game/hle.txt"));
    QVERIFY(QFile::remove(m_codeDir + "/scripts/bundle.sh"));
    QVERIFY(QFile::remove(recompiler));

    runSteps(*installer, {Step::Kind::code});
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    QVERIFY(installer->log().lines().contains("Putting back 2 missing files in the port"));
    QVERIFY(installer->log().lines().contains("Putting back 1 missing files in the framework"));
    QVERIFY(QFile::exists(m_codeDir + "/game/hle.txt"));
    // Git keeps the executable bit, so a script put back through it can be run again. A file
    // written back with its text alone would fail later, in the bundle step.
    QVERIFY(QFileInfo(m_codeDir + "/scripts/bundle.sh").isExecutable());
    QCOMPARE(TestFolders::readFile(recompiler), original);
}

void InstallTest::ownWorkIsLeftAlone_data()
{
    QTest::addColumn<QStringList>("gitArguments");  // what the user did in the checkout
    QTest::addColumn<QString>("sentence");

    // The edit of hle.txt is made before this command and comes along to the new branch. The
    // folder then has both another branch and changes, and the branch is what the sentence must
    // name. The detached row works the same way.
    QTest::newRow("another branch") << QStringList{"checkout", "-q", "-b", "my-tweaks"}
                                    << "Not updating the code: it's on my-tweaks, not main.";
    QTest::newRow("a detached commit") << QStringList{"checkout", "-q", "--detach"}
                                       << "Not updating the code: it's on a detached commit, not main.";
    // No command is needed: the edit that the test makes in each row is itself the change.
    QTest::newRow("changes of its own") << QStringList{} << "Not updating the code: it has changes of its own.";
    // With -a the edit goes into the commit, so no changed file is left and only the extra commit
    // can stop the update.
    QTest::newRow("commits of its own") << QStringList{"commit", "-q", "-am", "My own tweak"}
                                        << "Not updating the code: it has commits of its own.";
}

void InstallTest::ownWorkIsLeftAlone()
{
    QFETCH(QStringList, gitArguments);
    QFETCH(QString, sentence);

    const QString origin = ownSamplePort();
    auto installer = makeInstaller();
    runSteps(*installer, {Step::Kind::code});
    QCOMPARE(installer->installRun().failure(), std::nullopt);

    // The port moves on, and the user has work of their own in the checkout.
    commitChange(origin, "README.md", "\nA newer version.\n");
    // Written before the row's git command, because the commit row needs something to commit.
    TestFolders::writeFile(m_codeDir + "/game/hle.txt", "0x2cf0 my_own_entry\n");
    if (!gitArguments.isEmpty())
        QCOMPARE(git(m_codeDir, gitArguments).status, 0);
    // Taken after the user's own git work. An update that merged, reset or changed branch would
    // move it.
    const QString head = git(m_codeDir, {"rev-parse", "HEAD"}).output;

    runSteps(*installer, {Step::Kind::code});
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    // Leaving the code alone is no failure: an install goes on with what the user has.
    QCOMPARE(installer->installRun().steps()[0].state, Step::State::done);
    QVERIFY2(installer->log().lines().contains(sentence), qPrintable(installer->log().lines().join('\n')));
    QCOMPARE(git(m_codeDir, {"rev-parse", "HEAD"}).output, head);
    QCOMPARE(TestFolders::readFile(m_codeDir + "/game/hle.txt"), QByteArray("0x2cf0 my_own_entry\n"));
}

void InstallTest::stopDuringTheCompileThenTryAgain()
{
    // Slows the sample port's recipes, so that the compile is still running when it is stopped.
    // The variable has to be set before the run, as the job's processes inherit it.
    qputenv("SAMPLE_PORT_SLOW", "30");
    auto installer = makeInstaller();
    installer->startInstall();
    const int compile = stepIndex(*installer, Step::Kind::compile);
    QVERIFY(compile >= 0);
    // The running state alone could be seen before make has started anything. A compile command in
    // the log shows that recipes have begun.
    QVERIFY(TestFolders::waitFor(
        [&] { return installer->installRun().steps()[compile].state == Step::State::running &&
                     !installer->log().lines().filter(" -c gen2/").isEmpty(); },
        90000));
    QVERIFY(InstallerProbe::job(*installer));
    // The tree has to be listed before the stop. Once a parent has ended, its children belong to
    // another process and can't be found from the job any more.
    const QList<qint64> processes = processTree(InstallerProbe::job(*installer)->processId());
    QVERIFY2(processes.size() >= 3, "bash, make and at least one recipe");

    InstallerProbe::job(*installer)->stop();
    QVERIFY(waitForTheRun(*installer, 20000));
    QCOMPARE(installer->installRun().steps()[compile].state, Step::State::stopped);
    // A stop is reported through failure() too, with a message of its own, and the wizard stays on
    // the install page where Try Again is.
    QCOMPARE(installer->installRun().failure(), InstallRun::stopMessage);
    QCOMPARE(installer->wizard().page(), Wizard::Page::install);
    QCOMPARE(m_platform->attentionRequests, 0);
    for (qint64 id : processes)
        QVERIFY2(processIsGone(id), qPrintable(QString::number(id)));

    // A step that ran again would get a new start time, so equal times later prove that the
    // finished steps were left alone.
    QList<std::optional<QDateTime>> startedBefore;
    for (int i = 0; i < compile; ++i) {
        QCOMPARE(installer->installRun().steps()[i].state, Step::State::done);
        startedBefore.append(installer->installRun().steps()[i].started);
    }

    // Try Again, at full speed: only the compile and what follows it run.
    qunsetenv("SAMPLE_PORT_SLOW");
    const qsizetype logBefore = installer->log().lines().size();
    // This is the installer's own runSteps, which goes on with the list as it stands. The
    // fixture's runSteps(*installer, kinds) is given a list of its own, and the finished steps
    // would be lost.
    installer->runSteps();
    QVERIFY(waitForTheRun(*installer));
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    for (const Step& step : installer->installRun().steps())
        QCOMPARE(step.state, Step::State::done);
    for (int i = 0; i < compile; ++i)
        QCOMPARE(installer->installRun().steps()[i].started, startedBefore[i]);
    // Only the lines logged since the stop are looked at. They must hold the titles from the
    // compile to the last step, each once and in order.
    QStringList fromTheCompile;
    for (qsizetype i = compile; i < installer->installRun().steps().size(); ++i)
        fromTheCompile.append("==> " + installer->installRun().steps()[i].title);
    QCOMPARE(headers(installer->log().lines().mid(logBefore)), fromTheCompile);
    // Whatever the stopped run had already compiled, the figure still counts against all the files
    // and ends at the full number.
    QCOMPARE(installer->installRun().steps()[compile].note, QStringLiteral("301 of 301 files"));
    QCOMPARE(installer->wizard().page(), Wizard::Page::finish);
}

void InstallTest::unreachablePortFailsWithTheInternetMessage()
{
    // A refused connection on this machine fails quickly and in the same way with or without a
    // network.
    m_settings.portURL = QStringLiteral("http://127.0.0.1:%1/galvorin-everline-recomp.git").arg(unusedLocalPort());
    auto installer = makeInstaller();
    installer->startInstall();
    QVERIFY(waitForTheRun(*installer));
    const int code = stepIndex(*installer, Step::Kind::code);
    QCOMPARE(installer->installRun().steps()[code].state, Step::State::failed);
    QCOMPARE(installer->installRun().failure(), internetMessage);
    QCOMPARE(installer->installRun().steps()[code].note, QString());
    // The steps after the failed one were never begun. They stay waiting, so that Try Again can
    // run them.
    for (qsizetype i = code + 1; i < installer->installRun().steps().size(); ++i)
        QCOMPARE(installer->installRun().steps()[i].state, Step::State::waiting);
    QCOMPARE(m_platform->attentionRequests, 0);
    // The activity has to end after a failure as well, or the Mac would be kept awake with nothing
    // running.
    QCOMPARE(m_platform->activitiesEnded.size(), 1);
}

void InstallTest::differentGameFailsWithTheVersionMessage()
{
    const QString other = m_root->path() + "/Other/Galvorin3.app";
    QVERIFY(QDir().mkpath(m_root->path() + "/Other"));
    QVERIFY(copyFolder(sampleGame(), other));
    QFile executable(executableOf(other));
    QVERIFY(executable.open(QIODevice::Append));
    // The extra bytes change only the contents of the executable. The bundle keeps its name and
    // layout, so it is still taken as the game, and just the version check can tell the
    // difference. The change is made to a copy, as other tests read the sample game.
    executable.write("another release");
    executable.close();

    auto installer = makeInstaller();
    installer->takeGame(other);
    // The config step works in the checkout, so the code step has to come first. In the list of
    // these two, config is at index 1.
    runSteps(*installer, {Step::Kind::code, Step::Kind::config});
    QCOMPARE(installer->installRun().steps()[1].state, Step::State::failed);
    QCOMPARE(installer->installRun().failure(), versionMessage);
    QVERIFY(!installer->log().lines().filter("version check failed").isEmpty());
    // The game is recorded only once its version is accepted. Otherwise the built app would be
    // pointed at a game it can't use.
    QCOMPARE(shimDefault("GamePath"), QStringLiteral("<not written>"));
}

void InstallTest::hostileGamePathIsOnlyText()
{
    // Quotes, a variable, both forms of command substitution, & and ; are all legal in a folder
    // name. If a shell ever read the path as code, a file named canary would appear or the path
    // would come out changed.
    const QString folder = m_root->path() + "/Games/it's \"mine\" $HOME `touch canary` $(touch canary) & ;";
    const QString game = folder + "/Galvorin3.app";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(copyFolder(sampleGame(), game));

    auto installer = makeInstaller();
    installer->takeGame(game);
    runSteps(*installer, {Step::Kind::code});
    // An earlier link, to a folder, is replaced itself, not followed.
    QVERIFY(QFile::link(m_root->path() + "/Games", m_codeDir + "/orig.bin"));
    runSteps(*installer, {Step::Kind::config});
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    QCOMPARE(readLink(m_codeDir + "/orig.bin"), executableOf(game));
    // A link made through the old orig.bin would have landed in the folder it pointed to, under
    // the executable's name.
    QVERIFY(!QFileInfo::exists(m_root->path() + "/Games/Galvorin3"));
    QVERIFY(installer->log().lines().contains("orig.bin -> " + executableOf(game)));
    QVERIFY(QString::fromUtf8(TestFolders::readFile(installer->log().fileURL()))
                .contains("\norig.bin -> " + executableOf(game) + '\n'));
    QCOMPARE(shimDefault("GamePath"), game);
    // The canary would land in whatever folder the command ran in, so everything below the test's
    // root is searched, hidden files included.
    QDirIterator everything(m_root->path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
    while (everything.hasNext()) {
        everything.next();
        QVERIFY2(everything.fileName() != "canary", qPrintable(everything.filePath()));
    }
}

void InstallTest::hostilePythonPathIsOnlyText()
{
    const QString folder = m_root->path() + "/py $(touch canary) `touch canary` it's \"here\"";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::link("/usr/bin/python3", folder + "/python3"));
    m_platform->pythons = {folder + "/python3"};
    // The python step runs alone here, so the code folder gets only what it reads: the
    // requirements and the wheels, copied from the shared port.
    QVERIFY(QDir().mkpath(m_codeDir));
    QVERIFY(QFile::copy(m_shared.path() + "/port/requirements.txt", m_codeDir + "/requirements.txt"));
    QVERIFY(copyFolder(m_shared.path() + "/port/wheels", m_codeDir + "/wheels"));

    auto installer = makeInstaller();
    runSteps(*installer, {Step::Kind::python});
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    // The version is asked for when the test runs, since the system's Python differs from one Mac
    // to another. It has the form major.minor, such as 3.9.
    const QString version =
        TestFolders::run({"/usr/bin/python3", "-c", "import sys; print('%d.%d' % sys.version_info[:2])"})
            .output.trimmed();
    QCOMPARE(installer->log().lines().value(1), "Making .venv from " + folder + "/python3 (Python " + version + ")");
    QVERIFY(!installer->log().lines().filter("Successfully installed").isEmpty());
    QCOMPARE(TestFolders::run({m_codeDir + "/.venv/bin/python3", "-c", "import capstone, lief"}).status, 0);
    QVERIFY(!QFile::exists(m_codeDir + "/canary"));

    // Once there, the environment is used as it is.
    runSteps(*installer, {Step::Kind::python});
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    // The log holds both runs, so the slice begins after the last header. Exactly one line may
    // follow it: no new environment and no pip output.
    QCOMPARE(installer->log().lines().mid(installer->log().lines().lastIndexOf("==> Set up the build tools") + 1),
             QStringList{"capstone and lief are installed"});
}

void InstallTest::ffmpeg_data()
{
    QTest::addColumn<bool>("homebrew");
    QTest::addColumn<int>("pkgConfigStatus");
    QTest::addColumn<bool>("brewFails");
    // The state is carried as an int, so the enum needn't be known to Qt's meta-type system to be
    // a column.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("brewRan");

    QTest::newRow("no Homebrew") << false << 1 << false << int(Step::State::skipped)
                                 << "Homebrew isn't installed" << false;
    QTest::newRow("FFmpeg present") << true << 0 << false << int(Step::State::skipped)
                                    << "Already installed" << false;
    QTest::newRow("FFmpeg missing") << true << 1 << false << int(Step::State::done) << "" << true;
    // A failing brew fails the step, while a missing brew in the first row only skips it. The brew
    // command must have been run in this row too.
    QTest::newRow("Homebrew fails") << true << 1 << true << int(Step::State::failed) << "" << true;
    // The window keeps turning, and a probe that fails counts FFmpeg as missing.
    QTest::newRow("pkg-config never answers") << true << -1 << false << int(Step::State::done) << "" << true;
}

void InstallTest::ffmpeg()
{
    QFETCH(bool, homebrew);
    QFETCH(int, pkgConfigStatus);
    QFETCH(bool, brewFails);
    QFETCH(int, state);
    QFETCH(QString, note);
    QFETCH(bool, brewRan);

    // The first path doesn't exist, so the step has to pass over it and use the second one.
    if (homebrew)
        m_platform->brews = {m_root->path() + "/no-brew/brew", TestFolders::fixtures() + "/Shims/brew"};
    setPkgConfigStatus(pkgConfigStatus);
    if (brewFails)
        qputenv("GALVORIN_SHIM_BREW_FAILS", "1");
    QVERIFY(QDir().mkpath(m_codeDir));

    // Must stay above the 1000 ms allowed below. A probe that blocked the event loop would hold it
    // for 1500 ms and be caught, while one that waits in the background leaves the timer ticking
    // every 20 ms.
    m_settings.probeTimeLimit = std::chrono::milliseconds(1500);
    auto installer = makeInstaller();
    QStringList notes;
    connect(&installer->installRun(), &InstallRun::stepsChanged, installer.get(),
            [&] { notes.append(installer->installRun().steps()[0].note); });
    QElapsedTimer sinceLastTurn;
    qint64 longestWait = 0;
    QTimer turns;
    connect(&turns, &QTimer::timeout, [&] {
        // restart() returns the time since the last tick and begins again from zero, so the
        // longest gap between two ticks is what remains.
        longestWait = std::max(longestWait, sinceLastTurn.restart());
    });
    // Started before the timer, so that the first tick has a time to measure from.
    sinceLastTurn.start();
    turns.start(20);
    runSteps(*installer, {Step::Kind::ffmpeg});
    turns.stop();
    // A probe on the GUI thread would hold it for its whole limit.
    QVERIFY2(longestWait < 1000, qPrintable(QString::number(longestWait)));
    QCOMPARE(int(installer->installRun().steps()[0].state), state);
    QCOMPARE(installer->installRun().steps()[0].note, note);

    const QString calls = QString::fromUtf8(TestFolders::readFile(m_shimState + "/calls.log"));
    // The brew shim writes its calls to this log, so it tells whether the command was run at all,
    // apart from how the step ended.
    QCOMPARE(calls.contains("brew install ffmpeg pkg-config\n"), brewRan);
    QCOMPARE(installer->log().lines().contains("==> Fetching ffmpeg"), brewRan);
    if (brewRan && !brewFails) {
        // The note says how far Homebrew is in the installer's words; its own lines are in the log.
        QVERIFY2(!notes.filter(QRegularExpression("^Homebrew packages installed: [12]$")).isEmpty(),
                 qPrintable(notes.join(" | ")));
        QVERIFY(installer->log().lines().contains("==> Pouring ffmpeg--1.0.arm64_sequoia.bottle.tar.gz"));
        QVERIFY(notes.filter("ffmpeg--").isEmpty());
    }
    if (homebrew) {
        // The whole file is compared, so this also checks that pkg-config was asked just once, for
        // the three libraries together.
        QCOMPARE(QString::fromUtf8(TestFolders::readFile(m_root->path() + "/pkg-config.log")),
                 QStringLiteral("--exists libavcodec libavformat libavutil\n"));
    }
    if (!brewRan)
        QCOMPARE(installer->log().lines(), QStringList{"==> Install FFmpeg, for the videos"});  // no script ran
}

void InstallTest::conversionStatus_data()
{
    QTest::addColumn<QString>("recompiler");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("logged");  // after the step's header

    // The common beginning of most recompilers below: it writes the one file the step looks for.
    // The doubled backslash leaves \n for Python to read inside its own string.
    const QString writesTables =
        "import os, sys\nos.makedirs('gen2', exist_ok=True)\nopen('gen2/tables.c', 'w').write('int t;\\n')\n";
    // UNSUPPORTED lines are dropped from the log and aren't a failure, so nothing follows the
    // header.
    QTest::newRow("a recompiler that says only what it cannot do")
        << writesTables + "print('UNSUPPORTED opcode 0xd9')\nprint('UNSUPPORTED opcode 0xdb')\n" << true
        << QStringList{};
    // The file alone isn't enough: the status counts too. The recompiler's 3 is named in the
    // message and is also the script's own exit status.
    QTest::newRow("a recompiler that fails after writing tables.c")
        << writesTables + "print('half way')\nsys.exit(3)\n" << false
        << QStringList{"half way", "conversion failed: the recompiler ended with status 3", "(exit status 3)"};
    // Here the recompiler itself ends with status 0. The script notices the missing file and ends
    // with status 1.
    QTest::newRow("a recompiler that writes no tables.c")
        << "print('done, nothing written')\n" << false
        << QStringList{"done, nothing written", "conversion failed: gen2/tables.c was not produced",
                       "(exit status 1)"};
    // The output is one line: the arguments up to game/hle.txt, then the value of
    // RECOMP_EXTRA_STARTS, which is game/starts.txt. Python would fail with an error if the
    // variable weren't set. The last print shows that stderr is filtered like stdout.
    QTest::newRow("the arguments and the extra starts reach the recompiler")
        << writesTables +
               "print('UNSUPPORTED x87')\nprint(' '.join(sys.argv[1:]), os.environ['RECOMP_EXTRA_STARTS'])\n"
               "print('UNSUPPORTED again', file=sys.stderr)\n"
        << true << QStringList{"orig.bin 2cd0 13ec120 gen2 --hle game/hle.txt game/starts.txt"};
}

void InstallTest::conversionStatus()
{
    QFETCH(QString, recompiler);
    QFETCH(bool, ok);
    QFETCH(QStringList, logged);

    makeConversionFolder(recompiler);
    // What an earlier conversion left is gone before the recompiler runs.
    TestFolders::writeFile(m_codeDir + "/gen2/old.c", "int old;\n");
    // The old object has to go with its source, or something from an earlier conversion could end
    // up in the new build.
    TestFolders::writeFile(m_codeDir + "/build/gen2/old.o", "object");
    auto installer = makeInstaller();
    // The stamp says which conversion the folder holds. An old one is put there so that the
    // failing rows can show that it is removed.
    TestFolders::writeFile(StepProbe::stampPath(*installer), "an older stamp\n");

    QStringList notes;
    connect(&installer->installRun(), &InstallRun::stepsChanged, installer.get(),
            [&] { notes.append(installer->installRun().steps()[0].note); });
    runSteps(*installer, {Step::Kind::convert});
    QCOMPARE(installer->installRun().steps()[0].state, ok ? Step::State::done : Step::State::failed);
    // The first line is the step's header, and the rest must match exactly, so a line that should
    // have been dropped fails the test.
    QCOMPARE(installer->log().lines().mid(1), logged);
    QVERIFY(notes.contains("About a minute"));
    QCOMPARE(installer->installRun().steps()[0].note, QString());
    QVERIFY(!QFile::exists(m_codeDir + "/gen2/old.c"));
    QVERIFY(!QFile::exists(m_codeDir + "/build/gen2/old.o"));
    if (ok) {
        // The stamp is written only after success, with what the installer works out for the
        // present inputs. conversionIsCurrent() then accepts it, and the next install can skip the
        // step.
        QCOMPARE(TestFolders::readFile(StepProbe::stampPath(*installer)),
                 (StepProbe::stampContents(*installer) + '\n').toUtf8());
        QVERIFY(StepProbe::conversionIsCurrent(*installer));
    } else {
        // Without a stamp the next run converts again and doesn't build from half-written sources.
        QVERIFY(!QFile::exists(StepProbe::stampPath(*installer)));
    }
}

void InstallTest::conversionSkipsUntilAskedAgain()
{
    // The printed word marks each real run of the recompiler, which the log checks below rely on.
    makeConversionFolder(
        "import os\nos.makedirs('gen2', exist_ok=True)\nopen('gen2/tables.c', 'w').write('int t;\\n')\n"
        "print('converted')\n");
    auto installer = makeInstaller();
    QVERIFY(!installer->choices().hasConversion());
    runSteps(*installer, {Step::Kind::convert});
    QCOMPARE(installer->log().lines(), (QStringList{"==> Convert the game", "converted"}));
    QVERIFY(installer->choices().hasConversion());

    runSteps(*installer, {Step::Kind::convert});
    QCOMPARE(installer->installRun().steps()[0].state, Step::State::skipped);
    QCOMPARE(installer->log().lines().last(), QStringLiteral("The conversion is up to date: skipped."));

    // The user's wish goes before the stamp, which is still current at this point.
    installer->choices().setConvertAgain(true);
    runSteps(*installer, {Step::Kind::convert});
    QCOMPARE(installer->installRun().steps()[0].state, Step::State::done);
    // The skipped run ended the log with its own sentence, so this word as the last line means
    // that the recompiler ran again.
    QCOMPARE(installer->log().lines().last(), QStringLiteral("converted"));
}

void InstallTest::copyIntoApplications_data()
{
    QTest::addColumn<QString>("applications");  // relative to the test's root; "-": none there
    QTest::addColumn<QString>("destination");   // relative to the test's root

    QTest::newRow("Applications can be written") << "Applications" << "Applications";
    QTest::newRow("no Applications to write to: the home's") << "-" << "home/Applications";
    QTest::newRow("a quote in the path") << "Bob's \"Apps\"" << "Bob's \"Apps\"";
}

void InstallTest::copyIntoApplications()
{
    QFETCH(QString, applications);
    QFETCH(QString, destination);
    const QString root = m_root->path() + '/';
    // The folder Nowhere is never made, so this path can't be used and the step has to turn to
    // Applications in the home folder.
    m_platform->applications = applications == "-" ? root + "Nowhere/Applications" : root + applications;
    if (applications != "-")
        QVERIFY(QDir().mkpath(m_platform->applications));
    destination = root + destination;
    const QString target = destination + '/' + appName;

    const QString app = m_codeDir + "/build/" + appName;
    TestFolders::makeExecutable(app + "/Contents/MacOS/GalvorinEverlineRecomp", "#!/bin/sh\n");
    // A file that only the older copy has. Copying over a bundle would merge the two and keep it,
    // so its absence later shows that the old app was replaced as a whole.
    if (applications != "-")
        TestFolders::writeFile(target + "/Contents/Resources/from-an-older-copy", "old");

    auto installer = makeInstaller();
    // The steps that would make the app aren't run here, so the copy step is told where it is.
    InstallerProbe::setBuiltApp(*installer, app);
    runSteps(*installer, {Step::Kind::copy});
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    QCOMPARE(installer->installRun().installedApp(), target);
    // The note names the folder that was really used, which in the second row isn't the one the
    // platform gave.
    QCOMPARE(installer->installRun().steps()[0].note, destination);
    QCOMPARE(installer->log().lines().last(), "Copied to " + target);
    QVERIFY(QFileInfo(target + "/Contents/MacOS/GalvorinEverlineRecomp").isExecutable());
    QVERIFY(!QFile::exists(target + "/Contents/Resources/from-an-older-copy"));
    const QString calls = QString::fromUtf8(TestFolders::readFile(m_shimState + "/calls.log"));
    // The copy has to go through ditto, and no other shim that logs to this file may be called
    // before it.
    QVERIFY(calls.startsWith("ditto "));
}

void InstallTest::overallProgressOfAFirstStep()
{
    // Over the whole list: the first step done counts its share, the second running without a
    // figure of its own counts a part of its share, not nothing and not all of it.
    auto installer = makeInstaller();
    QList<Step::Kind> kinds;
    for (const InstallStep* step : installSteps())
        kinds.append(step->kind());
    setSteps(*installer, kinds);
    // The states are set on a copy of the list and put back through the probe, so nothing is run
    // and only the sum is tested.
    QList<Step> list = installer->installRun().steps();
    list[0].state = Step::State::done;
    InstallerProbe::setSteps(*installer, list);
    const double firstDone = installer->installRun().overallProgress();
    list[1].state = Step::State::done;
    InstallerProbe::setSteps(*installer, list);
    const double bothDone = installer->installRun().overallProgress();
    list[1].state = Step::State::running;
    InstallerProbe::setSteps(*installer, list);
    const double secondRunning = installer->installRun().overallProgress();
    // If the first two steps had shares of 0.1 and 0.2, these would be 0.1, then something between
    // 0.1 and 0.3, then 0.3. The last stays below 1 because later steps are still waiting.
    QVERIFY(0 < firstDone && firstDone < secondRunning && secondRunning < bothDone && bothDone < 1);
}

// No window is needed, but the event loop is: the jobs, timers and signals of the installer depend
// on it. The class is declared in a .cpp file, so its moc file has to be included after it.
QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
