// The download step on the sample port, where the user's folder is not what it seems: port files
// inside another git project, edits and files of the user's own, a download cut short, a server that
// never answers, paths that cannot build. Real bash and git over file:// and 127.0.0.1.
#include "InstallerProbe.h"
#include "InstallFixture.h"
#include "TestFolders.h"

#include "Checks/CodeFolder.h"
#include "Checks/FileLocation.h"
#include "Installer/Installer.h"
#include "Shell/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The last part of the code folder's path, and the only entry expectCompleteCheckout allows in the
// folder that holds it.
const QString portFolderName = QStringLiteral("galvorin-everline-recomp");
// This sentence and the ones below are compared whole with what the installer reports, so a change
// of wording there, even of a comma, needs the same change here.
const QString anotherProject = QStringLiteral(
    "This folder is inside another git project, so the installer won't change it. Choose an empty "
    "folder, or a new one.");
const QString noHistory = QStringLiteral(
    "This folder has the port's files but not their git history, so the installer can't update "
    "them. Choose an empty folder, or a new one.");
const QString unreadable = QStringLiteral(
    "This folder's git history can't be read, so the installer can't update it. Choose an empty folder, "
    "or a new one.");
const QString otherThings =
    QStringLiteral("This folder has other things in it. Choose an empty folder, or a new one.");
const QString colon =
    QStringLiteral("The build can't work in a folder whose path has a colon in it. Choose another folder.");
const QString portGone = QStringLiteral(
    "The port can't be found at its address: it may have moved or been made private. Look for news on "
    "the project's GitHub page, or ask whoever is helping you, then click Try Again.");
const QString storageMessage =
    QStringLiteral("Your Mac ran out of storage space. Free up some space (about 4 GB), then click Try Again.");
const QString internetMessage =
    QStringLiteral("Couldn't reach the internet. Check your Wi-Fi, then click Try Again.");

CommandResult git(const QString& folder, const QStringList& arguments)
{
    // With -C git works in the given folder, so the test's own working directory plays no part.
    // The status is handed back for the caller to check.
    return TestFolders::run(QStringList{"git", "-C", folder} + arguments);
}

QString head(const QString& folder)
{
    return git(folder, {"rev-parse", "HEAD"}).output.trimmed();
}

// Adds or changes a file in `folder` and commits it, as the maintainer of that repository would.
void commitFile(const QString& folder, const QString& file, const QByteArray& text)
{
    TestFolders::writeFile(folder + '/' + file, text);
    // By default QCOMPARE leaves the function with a plain return when it fails, which is why this
    // helper returns nothing. The "--" keeps git from reading a file name as an option.
    QCOMPARE(git(folder, {"add", "--", file}).status, 0);
    QCOMPARE(git(folder, {"commit", "-q", "-m", "Add " + file}).status, 0);
}

// The target must not exist yet: cp -R makes it a copy of the source then, but puts the copy
// inside a folder that is already there. Callers make the parent only.
bool copyFolder(const QString& from, const QString& to)
{
    return TestFolders::run({"cp", "-R", from, to}).status == 0;
}

// A port on 127.0.0.1 that takes connections and never says a word: the kernel completes them in
// the backlog, nobody reads. Closed with the object.
class SilentServer {
public:
    SilentServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port asked for is 0 and the kernel picks a free one. getsockname then
        // writes the real port into the same structure, and tests running side by side never
        // compete for a fixed number.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Goes in as the room available and comes out as the size used, so getsockname needs a
        // variable and not the bare sizeof.
        socklen_t length = sizeof address;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_fd, 16);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        // The kernel stores the port in network byte order. Without ntohs, port 8080 (0x1F90)
        // would read as 36895 (0x901F) on a little-endian machine.
        m_port = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(m_fd); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/galvorin-everline-recomp.git").arg(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
};

// A web server on 127.0.0.1 where the port used to be: every request gets the answer `mode` names
// ("404", "password", "redirect to nothing"). It ends by itself after a minute, and with the object.
class GoneServer {
public:
    explicit GoneServer(const QString& mode)
    {
        // Binds port 0 and prints the port it got as the first line of output. The flush matters
        // because Python buffers output to a pipe, and serve_forever would keep the line from ever
        // leaving. The timer needs os._exit: a plain exit in its thread would end that thread and
        // leave the server running.
        const char* script =
            "import http.server, sys, threading, os\n"
            "mode = sys.argv[1]\n"
            "class Answer(http.server.BaseHTTPRequestHandler):\n"
            "    def do_GET(self):\n"
            "        if mode == '404':\n"
            "            self.send_response(404)\n"
            "        elif mode == 'password':\n"
            "            self.send_response(401)\n"
            "            self.send_header('WWW-Authenticate', 'Basic realm=\"repository\"')\n"
            "        else:\n"
            "            self.send_response(301)\n"
            "            self.send_header('Location', '')\n"
            "        self.send_header('Content-Length', '0')\n"
            "        self.end_headers()\n"
            "    def log_message(self, *arguments):\n"
            "        pass\n"
            "server = http.server.HTTPServer(('127.0.0.1', 0), Answer)\n"
            "threading.Timer(60, lambda: os._exit(0)).start()\n"
            "print(server.server_address[1], flush=True)\n"
            "server.serve_forever()\n";
        m_process.start("python3", {"-c", script, mode});
        // Blocks until the port line arrives. If python3 is missing or says nothing for ten
        // seconds, m_port stays 0 and listens() is false, so a test has to check listens() before
        // it uses url().
        if (m_process.waitForReadyRead(10000))
            m_port = m_process.readLine().trimmed().toInt();
    }
    ~GoneServer()
    {
        m_process.kill();
        // Waits for the killed process to be gone before the QProcess member is destroyed, because
        // a QProcess destroyed while its process runs prints a warning into the test's output.
        m_process.waitForFinished(5000);
    }
    bool listens() const { return m_port > 0; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/someone/galvorin-everline-recomp.git").arg(m_port); }

private:
    QProcess m_process;
    int m_port = 0;
};

// Kills the process and every descendant of it at once, as a crash of everything would.
void killTree(qint64 root)
{
    // Two passes. The first stops each process before asking for its children, so none can start
    // another one unseen; the second kills what was collected. Killing during the first pass would
    // hand orphans to another parent, where childrenOf no longer finds them. With root 10 and
    // children 11 and 12, the order is 10, 12, 11.
    QList<qint64> found;
    QList<qint64> toVisit{root};
    while (!toVisit.isEmpty()) {
        const qint64 id = toVisit.takeLast();
        found.append(id);
        ::kill(pid_t(id), SIGSTOP);  // nothing of it moves on while the rest is looked for
        toVisit += TestFolders::childrenOf(id);
    }
    // SIGKILL also ends a stopped process, so nothing has to be continued first, and no shell gets
    // the chance to clean up after its child.
    for (qint64 id : found)
        ::kill(pid_t(id), SIGKILL);
}

Step codeStep()
{
    // Built by hand so that a test runs the download alone. The title counts: stepLines looks for
    // it in the log header, and the general failure sentence in fullDiskDuringTheDownload quotes
    // it with a small first letter.
    Step step;
    step.kind = Step::Kind::code;
    step.title = QStringLiteral("Download the port");
    return step;
}

// The step's own lines: everything after its header.
QStringList stepLines(const Installer& installer)
{
    // The log keeps earlier runs, so the last header is taken and a second run is judged by its
    // own lines only. With no header at all, lastIndexOf gives -1 and the whole log comes back.
    const QStringList log = installer.log().lines();
    return log.mid(log.lastIndexOf("==> Download the port") + 1);
}

}  // namespace

// Each test sets up a folder or an origin, makes an installer, runs the code step through runCode
// and then checks three things: the step's state or sentence, its log lines, and what git and the
// disk say of the folder. The members not declared here, such as m_root, m_codeDir, m_settings and
// m_platform, come from InstallFixture. Settings and the environment are changed before
// makeInstaller.
class InstallFolderTest : public QObject, protected InstallFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void anotherProjectIsNeverChanged_data();
    void anotherProjectIsNeverChanged();
    void checkoutReachedThroughALink();
    void checkoutWithItsMarksDeleted_data();
    void checkoutWithItsMarksDeleted();
    void upstreamRewroteItsHistory_data();
    void upstreamRewroteItsHistory();
    void frameworkEditsAreKept_data();
    void frameworkEditsAreKept();
    void filesInTheWayOfAnUpdate_data();
    void filesInTheWayOfAnUpdate();
    void freshFolders_data();
    void freshFolders();
    void interruptedDownloadIsCompleted_data();
    void interruptedDownloadIsCompleted();
    void updateCutShortBeforeTheFrameworkFollowed_data();
    void updateCutShortBeforeTheFrameworkFollowed();
    void silentServerIsAFailure_data();
    void silentServerIsAFailure();
    void noPasswordWindowIsAskedFor();
    void portGoneFromItsAddress_data();
    void portGoneFromItsAddress();
    void fullDiskDuringTheDownload_data();
    void fullDiskDuringTheDownload();
    void folderRefusedUpFront_data();
    void folderRefusedUpFront();
    void portURLIsNeverAnOption();

private:
    bool runCode(Installer& installer);
    void expectCompleteCheckout(const QString& origin);
};

void InstallFolderTest::initTestCase()
{
    // Made once for the whole run, so tests must leave it as it is. A test that commits to the
    // origin takes its own copy from ownSamplePort instead.
    makeSharedPort();
}

void InstallFolderTest::init()
{
    setUpTest();

    // git looks for no repository above the test's root either.
    const QString home = m_platform->home;
    // Without this ceiling, a temporary folder that happens to lie inside a repository would make
    // the row "no git anywhere above" find that one and get another sentence.
    qputenv("GIT_CEILING_DIRECTORIES", QFile::encodeName(m_root->path()));
    // Git runs this filter only on files that a .gitattributes marks with filter=pause. The other
    // tests carry the setting too, but their checkouts never wait.
    TestFolders::isolateTools(home, "[filter \"pause\"]\n\tsmudge = " + QFile::encodeName(m_root->path()) +
                                        "/pause-filter\n");
    // The filter of the interruption tests: says it has been reached, then waits for "go".
    const QByteArray pause = QFile::encodeName(m_root->path() + "/pause");
    // A smudge filter gets the file on its input and must give the contents back on its output,
    // which the final cat does unchanged. Once the "-go" file exists the loop ends at the first
    // look, so a checkout repeated after an interruption runs straight through.
    TestFolders::makeExecutable(m_root->path() + "/pause-filter",
                                "#!/bin/sh\ntouch '" + pause + "-reached'\n"
                                "while [ ! -e '" + pause + "-go' ]; do sleep 0.02; done\nexec cat\n");
}

void InstallFolderTest::cleanup()
{
    // Undone here and not at the end of the tests that set them, because a failed check returns
    // from its test early while cleanup still runs. Left set, they would reach the git commands of
    // the next test.
    qunsetenv("GIT_CEILING_DIRECTORIES");
    qunsetenv("GIT_ASKPASS");
    qunsetenv("SSH_ASKPASS");
    qunsetenv("GIT_HTTP_LOW_SPEED_LIMIT");
    qunsetenv("GIT_HTTP_LOW_SPEED_TIME");
    // Whatever a test left waiting goes on and ends.
    TestFolders::writeFile(m_root->path() + "/pause-go", "");
    tearDownTest();
}

// True only when the step ends as done within 90 seconds. A failure and a timeout both give false;
// silentServerIsAFailure tells them apart by asking running() afterwards. setSteps leaves the code
// step alone in the list, so it is steps()[0]. Calling this again on the same installer plays the
// user's Try Again.
bool InstallFolderTest::runCode(Installer& installer)
{
    InstallerProbe::setSteps(installer, {codeStep()});
    installer.runSteps();
    if (!TestFolders::waitFor([&] { return !installer.installRun().running(); }, 90000))
        return false;
    return installer.installRun().steps()[0].state == Step::State::done;
}

// The code folder holds the whole port at the origin's commit, framework included, and nothing
// the installer left on the side.
void InstallFolderTest::expectCompleteCheckout(const QString& origin)
{
    QVERIFY(isCheckout(m_codeDir));
    QCOMPARE(head(m_codeDir), head(origin));
    // No output means nothing changed, missing or untracked. With --ignore-submodules=none, edits
    // and stray files inside the framework count as well, whatever the repository's settings say.
    QCOMPARE(git(m_codeDir, {"status", "--porcelain", "--ignore-submodules=none"}).output, QString());
    QCOMPARE(TestFolders::readFile(m_codeDir + "/README.md"), TestFolders::readFile(origin + "/README.md"));
    QCOMPARE(TestFolders::readFile(m_codeDir + "/framework/README.md"),
             TestFolders::readFile(origin + "/framework/README.md"));
    QVERIFY(QFile::exists(m_codeDir + "/framework/mac32/tools/recomp32.py"));
    // Hidden entries are listed too, so a temporary folder left beside the code would show up.
    // This looks in the "code" folder under the root, so the check fits only tests that keep the
    // default m_codeDir.
    const QStringList beside = QDir(m_root->path() + "/code").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(beside, QStringList{portFolderName});
}

void InstallFolderTest::anotherProjectIsNeverChanged_data()
{
    QTest::addColumn<QString>("project");  // "": no git anywhere above the port's files
    QTest::addColumn<QString>("userDid");  // "delete" a file of the project, or "nothing"
    QTest::addColumn<QString>("sentence");

    QTest::newRow("inside a project whose origin has moved on") << "project" << "nothing" << anotherProject;
    QTest::newRow("inside a project with a file deleted") << "project" << "delete" << anotherProject;
    QTest::newRow("in a project's subfolder")
        << "project/games" << "nothing" << anotherProject;
    QTest::newRow("no git anywhere above") << "" << "nothing" << noHistory;
    // The third value, "break .git", gives the port's folder a .git that leads nowhere. Its
    // sentence wins over the other two: over noHistory here, and over anotherProject in the next
    // row, where a readable project lies above.
    QTest::newRow("a .git of its own that git can't read") << "" << "break .git" << unreadable;
    QTest::newRow("a .git of its own that git can't read, in a project")
        << "project" << "break .git" << unreadable;
}

void InstallFolderTest::anotherProjectIsNeverChanged()
{
    QFETCH(QString, project);
    QFETCH(QString, userDid);
    QFETCH(QString, sentence);

    // A home kept in git, with its own origin.
    const QString upstream = m_root->path() + "/dotfiles";
    QVERIFY(QDir().mkpath(upstream));
    QCOMPARE(git(upstream, {"init", "-q", "-b", "main"}).status, 0);
    commitFile(upstream, "keep.txt", "my own file\n");
    const QString home = m_root->path() + "/project";
    QCOMPARE(TestFolders::run({"git", "clone", "-q", upstream, home}).status, 0);
    // The clone is now one commit behind its origin. An update that ran in this repository by
    // mistake would move its HEAD and bring in the newer keep.txt, and the checks at the end would
    // see both.
    commitFile(upstream, "keep.txt", "a newer version of my own file\n");
    // Bait for the other repair the step makes: putting back missing files. Done in the wrong
    // repository, it would bring keep.txt back.
    if (userDid == "delete")
        QVERIFY(QFile::remove(home + "/keep.txt"));
    const QString homeHead = head(home);

    // The port's files as a zip download gives them: no .git of their own.
    const QString parent = project.isEmpty() ? m_root->path() + "/plain" : m_root->path() + '/' + project;
    QVERIFY(QDir().mkpath(parent));
    m_codeDir = parent + '/' + portFolderName;
    QVERIFY(copyFolder(TestFolders::fixtures() + "/SamplePort/port", m_codeDir));
    // The folder has to pass for the port's by its files alone. Otherwise the step could refuse it
    // as a folder with other things in it, and the git state would never be reached.
    QVERIFY(isCheckout(m_codeDir));
    // A .git may be a file that names the real git folder. When that folder doesn't exist git
    // stops with an error and does not go on to the repository above.
    if (userDid == "break .git")
        TestFolders::writeFile(m_codeDir + "/.git", "gitdir: " + QFile::encodeName(m_root->path()) + "/nowhere\n");

    auto installer = makeInstaller(false);
    QVERIFY(!runCode(*installer));
    QCOMPARE(installer->installRun().failure(), std::optional<QString>(sentence));
    // The sentence and the status are the whole output: the step refuses before it reports any
    // work.
    QCOMPARE(stepLines(*installer), (QStringList{sentence, "(exit status 1)"}));
    QCOMPARE(head(home), homeHead);
    QCOMPARE(QFile::exists(home + "/keep.txt"), userDid != "delete");
    if (userDid != "delete")
        QCOMPARE(TestFolders::readFile(home + "/keep.txt"), QByteArray("my own file\n"));
    QCOMPARE(QFile::exists(m_codeDir + "/.git"), userDid == "break .git");
    // The framework was not fetched either, so a refused folder stays as the user had it.
    QVERIFY(!QFile::exists(m_codeDir + "/framework/README.md"));
}

void InstallFolderTest::checkoutReachedThroughALink()
{
    // Compared as the disk has them: a link on the way to a real checkout changes nothing.
    const QString real = m_root->path() + "/real";
    QVERIFY(QDir().mkpath(real));
    // The code folder's parent becomes a link, so the same checkout has two paths: code/... as the
    // installer is told, and real/... as git reports it.
    QVERIFY(QFile::link(real, m_root->path() + "/code"));
    auto installer = makeInstaller(false);
    QVERIFY(runCode(*installer));
    // The first run downloads through the link and the second has to recognise the result. If the
    // two paths were compared as text, the checkout would look like a folder inside some other
    // repository.
    QVERIFY(runCode(*installer));
    QVERIFY2(stepLines(*installer).contains("The code is up to date (" +
                                            git(m_codeDir, {"rev-parse", "--short", "HEAD"}).output.trimmed() + ")."),
             qPrintable(installer->log().lines().join('\n')));
}

void InstallFolderTest::checkoutWithItsMarksDeleted_data()
{
    QTest::addColumn<QString>("deleted");  // what the user deleted from the checkout
    QTest::addColumn<bool>("portsOrigin"); // its repository's origin is still the port's
    QTest::newRow("the Makefile") << "Makefile" << true;
    QTest::newRow("a file of game/") << "game/game32.c" << true;
    QTest::newRow("game/") << "game" << true;
    QTest::newRow("build_app.sh") << "build_app.sh" << true;
    QTest::newRow("the Makefile, with another origin") << "Makefile" << false;
}

void InstallFolderTest::checkoutWithItsMarksDeleted()
{
    QFETCH(QString, deleted);
    QFETCH(bool, portsOrigin);
    auto first = makeInstaller();
    QVERIFY(runCode(*first));
    // Counted while the files are still there, because the log names the number: 1 for a single
    // file, every tracked file below it for game/. The check for more than 0 catches a row whose
    // path the sample port no longer has.
    const int files = git(m_codeDir, {"ls-files", "--", deleted}).output.count('\n');
    QVERIFY(files > 0);
    QVERIFY(QFileInfo(m_codeDir + '/' + deleted).isDir() ? QDir(m_codeDir + '/' + deleted).removeRecursively()
                                                          : QFile::remove(m_codeDir + '/' + deleted));
    // Now neither the files nor the origin say that this is the port, so the folder must be
    // refused as one with other things in it.
    if (!portsOrigin)
        QCOMPARE(git(m_codeDir, {"remote", "set-url", "origin", "file://" + m_root->path() + "/elsewhere"}).status, 0);

    auto installer = makeInstaller();
    if (!portsOrigin) {
        QCOMPARE(installer->choices().codeDirProblem(), std::optional<QString>(otherThings));
        return;
    }
    // One deleted file is not enough to disown the folder while its origin is still the port's.
    // The run that follows repairs it.
    QCOMPARE(installer->choices().codeDirProblem(), std::nullopt);
    QVERIFY2(runCode(*installer), qPrintable(installer->log().lines().join('\n')));
    QVERIFY(stepLines(*installer).contains(QStringLiteral("Putting back %1 missing files in the port").arg(files)));
    expectCompleteCheckout(m_shared.path() + "/port");
}

void InstallFolderTest::upstreamRewroteItsHistory_data()
{
    QTest::addColumn<QString>("userDid");  // before the run after the rewrite
    QTest::addColumn<bool>("follows");     // the checkout ends at the new upstream
    QTest::addColumn<QString>("line");     // what the log says of it
    QTest::newRow("nothing") << "nothing" << true << "";
    // A run that fetched the new history and was killed before it went on.
    QTest::newRow("nothing, the new history fetched already") << "fetched" << true << "";
    QTest::newRow("a commit of their own") << "commit" << false
                                           << "Not updating the code: it has commits of its own.";
    QTest::newRow("a change of their own") << "edit" << false << "Not updating the code: it has changes of its own.";
}

void InstallFolderTest::upstreamRewroteItsHistory()
{
    QFETCH(QString, userDid);
    QFETCH(bool, follows);
    QFETCH(QString, line);
    const QString origin = ownSamplePort();
    // A commit on top of the sample's history, so that there is one to amend. The first installer
    // clones this version.
    commitFile(origin, "notes.txt", "a note\n");
    auto first = makeInstaller();
    QVERIFY(runCode(*first));
    const QString before = git(m_codeDir, {"rev-parse", "--short", "HEAD"}).output.trimmed();

    // The maintainers amend their last commit and force it onto main.
    TestFolders::writeFile(origin + "/notes.txt", "a corrected note\n");
    // Amending replaces the last commit with a sibling: the checkout is at A-B and the origin at
    // A-B'. B is no ancestor of B', so no fast-forward leads from one to the other.
    QCOMPARE(git(origin, {"commit", "-q", "-a", "--amend", "-m", "Add notes.txt, corrected"}).status, 0);
    // The hand-made fetch already moves origin/main to the new commit, so the next fetch brings
    // nothing new. The rewrite has to be recognised from the commits themselves, not from what the
    // fetch reports.
    if (userDid == "fetched")
        QCOMPARE(git(m_codeDir, {"fetch", "-q", "origin", "main"}).status, 0);
    else if (userDid == "commit")
        commitFile(m_codeDir, "mine.txt", "my own file\n");
    else if (userDid == "edit")
        TestFolders::writeFile(m_codeDir + "/README.md", "my own readme\n");
    // Taken after the user's part: in the "commit" row this is the user's own commit, which has to
    // survive the run.
    const QString mine = head(m_codeDir);

    auto installer = makeInstaller();
    // The step succeeds in every row. Commits or changes of the user's own stop the update, not
    // the build of what is there.
    QVERIFY2(runCode(*installer), qPrintable(installer->log().lines().join('\n')));
    const QStringList lines = stepLines(*installer);
    if (follows) {
        QVERIFY2(lines.contains("The port's history was rewritten upstream: following it, from " +
                                before + " to " + git(origin, {"rev-parse", "--short", "HEAD"}).output.trimmed() + "."),
                 qPrintable(lines.join('\n')));
        QCOMPARE(TestFolders::readFile(m_codeDir + "/notes.txt"), QByteArray("a corrected note\n"));
        expectCompleteCheckout(origin);
    } else {
        QVERIFY2(lines.contains(line), qPrintable(lines.join('\n')));
        QCOMPARE(head(m_codeDir), mine);
        QCOMPARE(TestFolders::readFile(m_codeDir + "/notes.txt"), QByteArray("a note\n"));
        if (userDid == "edit")
            QCOMPARE(TestFolders::readFile(m_codeDir + "/README.md"), QByteArray("my own readme\n"));
    }
}

void InstallFolderTest::frameworkEditsAreKept_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("an edit of its own and a file deleted") << true;
    QTest::newRow("only a file deleted") << false;
}

void InstallFolderTest::frameworkEditsAreKept()
{
    QFETCH(bool, edited);
    auto installer = makeInstaller(false);
    QVERIFY(runCode(*installer));
    const QString recompiler = m_codeDir + "/framework/mac32/tools/recomp32.py";
    const QByteArray original = TestFolders::readFile(recompiler);
    const QByteArray readme = TestFolders::readFile(m_codeDir + "/framework/README.md");
    // The edit is only appended, so the expected text further down is the original plus this one
    // line.
    if (edited)
        TestFolders::writeFile(recompiler, original + "# my own tweak\n");
    QVERIFY(QFile::remove(m_codeDir + "/framework/README.md"));

    QVERIFY2(runCode(*installer), qPrintable(installer->log().lines().join('\n')));
    const QStringList lines = stepLines(*installer);
    // The count is fixed by the setup: README.md is the only file deleted, and an edited file is
    // not a missing one. The wording has no singular form.
    QVERIFY(lines.contains("Putting back 1 missing files in the framework"));
    QCOMPARE(TestFolders::readFile(m_codeDir + "/framework/README.md"), readme);
    QCOMPARE(TestFolders::readFile(recompiler), edited ? original + "# my own tweak\n" : original);
    QCOMPARE(lines.contains("Not updating the game engine: it has changes of its own."), edited);
    // To git, a submodule with edits inside is a change of the repository around it. One tweak in
    // the framework therefore holds back the port's update as well, while a deleted file that was
    // put back holds back neither.
    QCOMPARE(lines.contains("Not updating the code: it has changes of its own."), edited);
}

void InstallFolderTest::filesInTheWayOfAnUpdate_data()
{
    QTest::addColumn<QString>("added");  // what the port's next commit adds
    QTest::addColumn<QString>("mine");   // the user's own file, untracked
    QTest::addColumn<QString>("sentence");

    QTest::newRow("a file the update adds")
        << "notes.txt" << "notes.txt" << "Not updating the code: it would replace a file of your own (notes.txt).";
    QTest::newRow("a file in a folder the update adds")
        << "tools/extra.sh" << "tools/extra.sh"
        << "Not updating the code: it would replace a file of your own (tools/extra.sh).";
    // The clash is the other way round here: the user's file is called docs, and the update needs
    // a folder of that name for docs/guide.md. The file in the way is not one the update adds, and
    // the general sentence is expected instead of one with a name.
    QTest::newRow("a file where the update puts a folder")
        << "docs/guide.md" << "docs" << "Couldn't update the code: building the one that's here.";
}

void InstallFolderTest::filesInTheWayOfAnUpdate()
{
    QFETCH(QString, added);
    QFETCH(QString, mine);
    QFETCH(QString, sentence);

    const QString origin = ownSamplePort();
    auto installer = makeInstaller(false);
    QVERIFY(runCode(*installer));
    const QString before = head(m_codeDir);
    // Committed after the first run, so the checkout is exactly one commit behind and the next run
    // has something to bring in.
    commitFile(origin, added, "the port's version\n");
    TestFolders::writeFile(m_codeDir + '/' + mine, "mine\n");

    // Try Again gives the same answer: the file stays in the way until the user moves it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QVERIFY2(runCode(*installer), qPrintable(installer->log().lines().join('\n')));
        QVERIFY2(stepLines(*installer).contains(sentence), qPrintable(stepLines(*installer).join('\n')));
        // Being unable to update is no failure: the step still ends with the code in place, at the
        // old commit.
        QCOMPARE(stepLines(*installer).last(), QStringLiteral("The code is in place."));
        QCOMPARE(head(m_codeDir), before);
        QCOMPARE(TestFolders::readFile(m_codeDir + '/' + mine), QByteArray("mine\n"));
    }

    // Moved away, the update goes through.
    QVERIFY(QFile::remove(m_codeDir + '/' + mine));
    QVERIFY(runCode(*installer));
    QCOMPARE(head(m_codeDir), head(origin));
    QCOMPARE(TestFolders::readFile(m_codeDir + '/' + added), QByteArray("the port's version\n"));
}

void InstallFolderTest::freshFolders_data()
{
    QTest::addColumn<QStringList>("holds");  // "-": the folder is not made; ".": made empty

    QTest::newRow("not made yet") << QStringList{"-"};
    QTest::newRow("an empty folder") << QStringList{"."};
    QTest::newRow("only .DS_Store") << QStringList{".DS_Store"};
    QTest::newRow("a link to an empty folder") << QStringList{"LINK"};
}

void InstallFolderTest::freshFolders()
{
    QFETCH(QStringList, holds);
    for (const QString& entry : holds) {
        if (entry == ".")
            QVERIFY(QDir().mkpath(m_codeDir));
        else if (entry == "LINK")
            QVERIFY(QDir().mkpath(m_root->path() + "/elsewhere/code") && QDir().mkpath(m_root->path() + "/code") &&
                    QFile::link(m_root->path() + "/elsewhere/code", m_codeDir));
        else if (entry != "-")
            TestFolders::writeFile(m_codeDir + '/' + entry, "Finder's own\n");
    }
    auto installer = makeInstaller(false);
    QCOMPARE(installer->choices().codeDirProblem(), std::nullopt);
    QVERIFY2(runCode(*installer), qPrintable(installer->log().lines().join('\n')));
    expectCompleteCheckout(m_shared.path() + "/port");
    // A plain first download leaves no note on the step, not even when the folder held a
    // .DS_Store.
    QCOMPARE(installer->installRun().steps()[0].note, QString());
    if (holds == QStringList{"LINK"}) {
        // The user's link must survive as a link, with the checkout behind it. The listing after
        // it shows that nothing was left beside the link's target either.
        QVERIFY(QFileInfo(m_codeDir).isSymLink());
        QCOMPARE(QDir(m_root->path() + "/elsewhere").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"code"});
    }
}

void InstallFolderTest::interruptedDownloadIsCompleted_data()
{
    QTest::addColumn<QString>("pausedIn");  // the repository whose checkout waits: "port" or "framework"
    QTest::addColumn<bool>("killed");       // kill -9 of everything, else the Stop button
    QTest::addColumn<bool>("newStart");     // a new installer, else Try Again

    // The four rows pair each way of interrupting with each way of going on, and each repository
    // is interrupted once by Stop and once by a kill.
    QTest::newRow("Stop in the port's checkout, Try Again") << "port" << false << false;
    QTest::newRow("kill -9 in the port's checkout, new start") << "port" << true << true;
    QTest::newRow("Stop in the framework's checkout, new start") << "framework" << false << true;
    QTest::newRow("kill -9 in the framework's checkout, Try Again") << "framework" << true << false;
}

void InstallFolderTest::interruptedDownloadIsCompleted()
{
    QFETCH(QString, pausedIn);
    QFETCH(bool, killed);
    QFETCH(bool, newStart);

    // The checkout of README.md waits in the filter: files before it are written, the marks after
    // it (build_app.sh, game/game32.c) are not.
    const QString origin = ownSamplePort();
    if (pausedIn == "port") {
        commitFile(origin, ".gitattributes", "README.md filter=pause\n");
    } else {
        // A newer framework takes three moves: commit it in the framework's repository, pull it
        // into the origin's submodule, and commit in the origin so that the port records it. The
        // pull doesn't wait in the filter, since README.md itself is unchanged and git doesn't
        // write it again.
        commitFile(QFileInfo(origin).path() + "/framework", ".gitattributes", "README.md filter=pause\n");
        QCOMPARE(git(origin + "/framework", {"pull", "-q", "origin", "main"}).status, 0);
        QCOMPARE(git(origin, {"commit", "-q", "-am", "A newer framework"}).status, 0);
    }
    QVERIFY(QDir().mkpath(m_codeDir));

    auto installer = makeInstaller(false);
    // Not runCode, which would wait for the run to end: this run has to be caught in the middle.
    InstallerProbe::setSteps(*installer, {codeStep()});
    installer->runSteps();
    QVERIFY(TestFolders::waitFor([&] { return QFile::exists(m_root->path() + "/pause-reached"); }, 90000));
    QVERIFY(InstallerProbe::job(*installer));
    // Stop goes through the installer, which knows about it and ends the step as stopped. A kill
    // from outside looks like any other failure to it.
    if (killed)
        killTree(InstallerProbe::job(*installer)->processId());
    else
        InstallerProbe::job(*installer)->stop();
    QVERIFY(TestFolders::waitFor([&] { return !installer->installRun().running(); }, 30000));
    QCOMPARE(installer->installRun().steps()[0].state, killed ? Step::State::failed : Step::State::stopped);
    // Written only after the run has ended, so the interrupted checkout can't finish after all,
    // and before the next run, whose checkout goes through the same filter.
    TestFolders::writeFile(m_root->path() + "/pause-go", "");

    if (newStart)
        installer = makeInstaller(false);
    // A half-written checkout, possibly without its marks, must not be turned away as a folder
    // with other things in it.
    QCOMPARE(installer->choices().codeDirProblem(), std::nullopt);
    QVERIFY2(runCode(*installer), qPrintable(installer->log().lines().join('\n')));
    QCOMPARE(installer->installRun().failure(), std::nullopt);
    expectCompleteCheckout(origin);
}

void InstallFolderTest::updateCutShortBeforeTheFrameworkFollowed_data()
{
    QTest::addColumn<bool>("killed");  // kill -9 of everything and a new start, else Stop and Try Again
    QTest::newRow("Stop, then Try Again") << false;
    QTest::newRow("kill -9, then a new start") << true;
}

void InstallFolderTest::updateCutShortBeforeTheFrameworkFollowed()
{
    QFETCH(bool, killed);
    const QString origin = ownSamplePort();
    auto installer = makeInstaller(false);
    QVERIFY2(runCode(*installer), qPrintable(installer->log().lines().mid(installer->log().lines().size() - 12).join('\n')));

    // A newer port that records a newer framework, whose checkout waits in the filter: the port has
    // been fast-forwarded by then, its framework not yet.
    const QString framework = QFileInfo(origin).path() + "/framework";
    commitFile(framework, ".gitattributes", "engine.txt filter=pause\n");
    commitFile(framework, "engine.txt", "the newer engine\n");
    // The origin's own checkout of it does not wait.
    QCOMPARE(git(origin + "/framework", {"-c", "filter.pause.smudge=cat", "pull", "-q", "origin", "main"}).status, 0);
    QCOMPARE(git(origin, {"commit", "-q", "-am", "A newer framework"}).status, 0);

    InstallerProbe::setSteps(*installer, {codeStep()});
    installer->runSteps();
    QVERIFY(TestFolders::waitFor([&] { return QFile::exists(m_root->path() + "/pause-reached"); }, 90000));
    // Shows that the pause came at the intended moment: the port is already at the new commit
    // while its framework is still being written.
    QCOMPARE(head(m_codeDir), head(origin));
    if (killed)
        killTree(InstallerProbe::job(*installer)->processId());
    else
        InstallerProbe::job(*installer)->stop();
    QVERIFY(TestFolders::waitFor([&] { return !installer->installRun().running(); }, 30000));
    QCOMPARE(installer->installRun().steps()[0].state, killed ? Step::State::failed : Step::State::stopped);
    QVERIFY(!QFile::exists(m_codeDir + "/framework/engine.txt"));
    TestFolders::writeFile(m_root->path() + "/pause-go", "");

    if (killed)
        installer = makeInstaller(false);
    QVERIFY2(runCode(*installer), qPrintable(installer->log().lines().mid(installer->log().lines().size() - 12).join('\n')));
    // The interruption leaves the framework behind the commit the port records, and git reports
    // that as a change. The step must not take it for an edit by the user, or the framework would
    // never catch up.
    QVERIFY2(!stepLines(*installer).contains("Not updating the code: it has changes of its own."),
             qPrintable(installer->log().lines().mid(installer->log().lines().size() - 12).join('\n')));
    // HEAD:framework names the commit that the port's own tree records for the submodule, so this
    // compares what is checked out with what the port asks for.
    QCOMPARE(head(m_codeDir + "/framework"), git(m_codeDir, {"rev-parse", "HEAD:framework"}).output.trimmed());
    QCOMPARE(TestFolders::readFile(m_codeDir + "/framework/engine.txt"), QByteArray("the newer engine\n"));
    expectCompleteCheckout(origin);
}

void InstallFolderTest::silentServerIsAFailure_data()
{
    QTest::addColumn<bool>("checkout");  // the update's fetch, else the clone
    QTest::newRow("the clone") << false;
    QTest::newRow("the update's fetch") << true;
}

void InstallFolderTest::silentServerIsAFailure()
{
    QFETCH(bool, checkout);
    SilentServer server;
    // One second, so that the test soon gets its answer; the server would otherwise hold git for
    // as long as git is willing to wait.
    m_settings.gitLowSpeedTime = 1;
    // The product's own limit holds whatever the user's environment says.
    qputenv("GIT_HTTP_LOW_SPEED_LIMIT", "0");
    // Git lets these two variables override http.lowSpeedLimit and http.lowSpeedTime, and a limit
    // of 0 turns the check off. If they reached git unchanged, it would wait on and runCode would
    // run into its timeout.
    qputenv("GIT_HTTP_LOW_SPEED_TIME", "100000");

    if (checkout) {
        auto first = makeInstaller(false);
        QVERIFY(runCode(*first));
        // Only the address changes. The port's files are all in place, so the folder is still
        // accepted, unlike in checkoutWithItsMarksDeleted, where a file is missing as well.
        QCOMPARE(git(m_codeDir, {"remote", "set-url", "origin", server.url()}).status, 0);
    } else {
        m_settings.portURL = server.url();
    }
    auto installer = makeInstaller(false);
    const bool ok = runCode(*installer);
    QVERIFY2(!installer->installRun().running(), "git still waits for the server");
    // Without a server there is nothing to clone, so the first download fails; an update that
    // can't be fetched leaves a checkout that can still be built.
    QCOMPARE(ok, checkout);
    if (checkout) {
        QVERIFY(stepLines(*installer).contains(
            "Couldn't check for a newer version of the code: building the one that's here."));
    } else {
        QCOMPARE(installer->installRun().failure(), std::optional<QString>(internetMessage));
        // These are curl's words for a transfer ended by the low-speed limit, which shows that the
        // limit ended the wait and not some other error.
        QVERIFY(!stepLines(*installer).filter("Operation too slow").isEmpty());
    }
}

void InstallFolderTest::noPasswordWindowIsAskedFor()
{
    const QString canary = m_root->path() + "/asked";
    TestFolders::makeExecutable(m_root->path() + "/askpass",
                                QFile::encodeName("#!/bin/sh\ntouch '" + canary + "'\necho secret\n"));
    qputenv("GIT_ASKPASS", QFile::encodeName(m_root->path() + "/askpass"));
    qputenv("SSH_ASKPASS", QFile::encodeName(m_root->path() + "/askpass"));
    auto installer = makeInstaller(false);
    std::optional<bool> result;
    // The form ${NAME-none} gives "none" only for a variable that is not set; an empty one would
    // print as nothing. So the expected line proves that both were removed from the environment,
    // not just emptied.
    InstallerProbe::sh(*installer, "echo \"${GIT_ASKPASS-none} ${SSH_ASKPASS-none}\"", m_root->path(), -1, nullptr,
                  [&](bool ok) { result = ok; });
    QVERIFY(TestFolders::waitFor([&] { return result.has_value(); }));
    QCOMPARE(installer->log().lines(), QStringList{"none none"});
    QVERIFY(!QFile::exists(canary));
}

void InstallFolderTest::portGoneFromItsAddress_data()
{
    QTest::addColumn<QString>("answer");  // what the server says to every request
    QTest::newRow("not found") << "404";
    QTest::newRow("a password is asked for") << "password";
    QTest::newRow("a redirect to nothing") << "redirect to nothing";
}

void InstallFolderTest::portGoneFromItsAddress()
{
    QFETCH(QString, answer);
    GoneServer server(answer);
    QVERIFY(server.listens());
    m_settings.portURL = server.url();
    // A password program of the user's own git settings is never asked either.
    const QString canary = m_root->path() + "/asked";
    TestFolders::makeExecutable(m_root->path() + "/askpass",
                                QFile::encodeName("#!/bin/sh\ntouch '" + canary + "'\necho secret\n"));
    QFile config(m_platform->home + "/.gitconfig");
    // Appended, so the settings already in the file stay. Git turns to core.askPass when
    // GIT_ASKPASS is not set, so removing the variables alone would not keep this program from
    // being asked.
    QVERIFY(config.open(QIODevice::Append));
    config.write("[core]\n\taskPass = " + QFile::encodeName(m_root->path()) + "/askpass\n");
    // Closing writes out what QFile still holds in its buffer, so git finds the whole section when
    // the installer starts it.
    config.close();

    auto installer = makeInstaller();
    QVERIFY(!runCode(*installer));
    QVERIFY(!QFile::exists(canary));
    QVERIFY2(installer->installRun().failure() == std::optional<QString>(portGone), qPrintable(stepLines(*installer).join('\n')));
    QVERIFY(!FileLocation::exists(m_codeDir));
}

void InstallFolderTest::fullDiskDuringTheDownload_data()
{
    QTest::addColumn<bool>("fileTooBig");   // git can't write a file of the checkout
    QTest::addColumn<qint64>("freeBytes");  // on the code folder's volume
    QTest::addColumn<bool>("storage");      // the storage sentence, else the step's general one
    // The rows separate two sources of the storage sentence. Here git's own message is enough,
    // even with 100 GB free. In the other two the message says nothing, and the free space
    // decides: 100 GB gives the general sentence, 0.3 GB the one about storage.
    QTest::newRow("git can't write a file") << true << qint64(100'000'000'000) << true;
    QTest::newRow("an unexplained failure with space to spare") << false << qint64(100'000'000'000) << false;
    QTest::newRow("an unexplained failure with little space left") << false << qint64(300'000'000) << true;
}

void InstallFolderTest::fullDiskDuringTheDownload()
{
    QFETCH(bool, fileTooBig);
    QFETCH(qint64, freeBytes);
    QFETCH(bool, storage);
    m_platform->freeBytes = freeBytes;
    if (fileTooBig) {
        // A file larger than git may write stands for a disk that fills while the checkout writes: git
        // says the same, and its pack, which holds the file compressed, still fits.
        const QString origin = ownSamplePort();
        // 4 << 20 is 4,194,304 bytes, more than the stub below lets git write to one file. As a
        // single repeated letter it compresses to a few kilobytes, so the pack passes and only the
        // checkout fails.
        commitFile(origin, "assets.bin", QByteArray(4 << 20, 'a'));
        const QString stubs = m_root->path() + "/stubs";
        // Ignoring XFSZ carries over through exec, so a write past the limit returns an error that
        // git reports; otherwise the signal would kill git without a word. The real git is written
        // in by its full path, found before PATH changes, so that the stub doesn't call itself.
        TestFolders::makeExecutable(stubs + "/git", ("#!/bin/bash\nulimit -f 1024\ntrap '' XFSZ\nexec " +
                                                     Shell::quoted(QStandardPaths::findExecutable("git")) +
                                                     " \"$@\"\n").toUtf8());
        // The stub comes first, so it is the git that gets found. PATH changes only after the
        // origin is prepared, because those commits need a git without the limit.
        qputenv("PATH", QFile::encodeName(stubs + ':' + TestFolders::fixtures() + "/Shims:") + m_originalPath);
    } else {
        // git fails with words of its own that tell nothing of the cause.
        m_settings.portURL = "file://" + m_root->path() + "/nothing-here";
    }
    auto installer = makeInstaller();
    QVERIFY(!runCode(*installer));
    if (fileTooBig)
        QVERIFY2(!stepLines(*installer).filter("unable to write file").isEmpty(),
                 qPrintable(stepLines(*installer).join('\n')));
    const QString general = QStringLiteral(
        "Something went wrong while doing \"download the port\". Click Try Again. If it fails again, click Copy "
        "Details and send them to whoever is helping you, or post them in an issue on the project's GitHub page.");
    QCOMPARE(installer->installRun().failure(), std::optional<QString>(storage ? storageMessage : general));
}

void InstallFolderTest::folderRefusedUpFront_data()
{
    QTest::addColumn<QString>("parent");  // under the root
    QTest::addColumn<bool>("checkout");   // a checkout is already there
    QTest::addColumn<QString>("problem");

    QTest::newRow("a colon in a parent's name") << "Games:Mac" << false << colon;
    QTest::newRow("a checkout with a colon in its path") << "Games:Mac" << true << colon;
}

void InstallFolderTest::folderRefusedUpFront()
{
    QFETCH(QString, parent);
    QFETCH(bool, checkout);
    QFETCH(QString, problem);
    m_codeDir = m_root->path() + '/' + parent + '/' + portFolderName;
    // The refusal has to hold for a complete, working checkout too, so it is cloned with its
    // framework.
    if (checkout)
        QCOMPARE(TestFolders::run({"git", "clone", "-q", "--recurse-submodules", m_sharedPortURL, m_codeDir}).status, 0);

    auto installer = makeInstaller(false);
    QCOMPARE(installer->choices().codeDirProblem(), std::optional<QString>(problem));
    InstallerProbe::setSteps(*installer, {codeStep()});
    std::optional<bool> result;
    // Called directly, without the event loop turning, so a result that is there right after the
    // call can't have come from a process that was started and waited for.
    InstallerProbe::perform(*installer, 0, [&](bool ok) { result = ok; });
    QVERIFY(result.has_value());  // answered at once: nothing ran
    QVERIFY(!*result);
    QCOMPARE(installer->installRun().failure(), std::optional<QString>(problem));
    QVERIFY(!InstallerProbe::job(*installer));
    // The parent exists only where this test's own clone made it: a refused folder is not even
    // created.
    QCOMPARE(QFileInfo::exists(m_root->path() + '/' + parent), checkout);
}

void InstallFolderTest::portURLIsNeverAnOption()
{
    const QString canary = m_root->path() + "/canary";
    // Read as an option of git clone, this text would make git run touch and create the canary. It
    // has to arrive as the name of a repository, however odd.
    m_settings.portURL = "--upload-pack=touch " + canary;
    auto installer = makeInstaller(false);
    QVERIFY(!runCode(*installer));
    // Git's complaint quotes the whole text as a repository, which shows that git did get it and
    // took it for a name. The missing canary alone would also fit a run that never reached git.
    QVERIFY2(!stepLines(*installer).filter("repository '" + m_settings.portURL + "' does not exist").isEmpty(),
             qPrintable(stepLines(*installer).join('\n')));
    QVERIFY(!QFile::exists(canary));
    QVERIFY(!QFile::exists(m_codeDir));
}

// Makes a main() with a QCoreApplication, so the tests need no window system but still have the
// event loop that QProcess reports through. The include after it is needed because a Q_OBJECT
// class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(InstallFolderTest)
#include "tst_install_folder.moc"
