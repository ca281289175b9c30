// What a returning user is offered: whether the port's origin has something newer, and what removing
// the game would put in the Trash. Real git over file://, the sample port really built.
#include "TestFolders.h"
#include "Unprivileged.h"

#include "Checks/PortUpdate.h"
#include "Checks/Removal.h"
#include "Shell/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

using PortUpdate::Result;
using Removal::Kept;

Q_DECLARE_METATYPE(Result)
Q_DECLARE_METATYPE(Kept)

namespace {

CommandResult bash(const QString& script, const QStringList& arguments = {})
{
    return TestFolders::run(QStringList{"bash", "-c", script, "bash"} + arguments);
}

void mustRun(const QStringList& arguments, const std::optional<QString>& folder = std::nullopt)
{
    const CommandResult result = TestFolders::run(arguments, folder);
    if (result.status != 0)
        qFatal("%s failed (%d): %s", qPrintable(arguments.join(' ')), result.status, qPrintable(result.output));
}

void mustBash(const QString& script, const QStringList& arguments = {})
{
    const CommandResult result = bash(script, arguments);
    if (result.status != 0)
        qFatal("%s failed (%d): %s", qPrintable(script), result.status, qPrintable(result.output));
}

// A commit of one new file, made in `checkout`.
void commit(const QString& checkout, const QString& name)
{
    TestFolders::writeFile(checkout + '/' + name, name.toUtf8() + '\n');
    mustRun({"git", "add", name}, checkout);
    mustRun({"git", "commit", "-q", "-m", "Add " + name}, checkout);
}

qint64 du(const QString& path)
{
    const CommandResult result = TestFolders::run({"du", "-s", "-k", path});
    bool ok = false;
    const qint64 kilobytes = result.output.section('\t', 0, 0).trimmed().toLongLong(&ok);
    if (result.status != 0 || !ok)
        qFatal("du %s: %s", qPrintable(path), qPrintable(result.output));
    return kilobytes * 1024;
}

}  // namespace

class ChecksReturningTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void portUpdate_data();
    void portUpdate();
    void originThatHangs_data();
    void originThatHangs();
    void originThatAsksForAPassword();
    void codeFolder_data();
    void codeFolder();
    void app_data();
    void app();
    void sizes_data();
    void sizes();

private:
    QTemporaryDir m_root;
    QString m_port;     // the sample port's repository
    QString m_built;    // a checkout of it with everything the install makes
    QString m_game;     // the sample game's executable
    int m_count = 0;

    QString freshFolder()
    {
        const QString folder = m_root.filePath(QString("case%1").arg(++m_count));
        QDir().mkpath(folder);
        return folder;
    }
    // A bare origin of the sample port in `folder`, and a checkout of it.
    QString originAndCheckout(const QString& folder)
    {
        mustRun({"git", "clone", "-q", "--bare", "file://" + m_port, folder + "/origin.git"});
        mustRun({"git", "clone", "-q", "file://" + folder + "/origin.git", folder + "/code"});
        return folder + "/code";
    }
    // A copy of the built checkout, remote-tracking branches and all.
    QString builtCopy(const QString& folder)
    {
        mustRun({"cp", "-R", m_built, folder + "/code"});
        return folder + "/code";
    }
};

void ChecksReturningTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    TestFolders::isolateTools(m_root.filePath("home"));
    const CommandResult made = TestFolders::makeSamplePort(m_root.filePath("sample"));
    QVERIFY2(made.status == 0, qPrintable(made.output));
    m_port = m_root.filePath("sample/port");
    m_game = TestFolders::fixtures() + "/SampleGame/Galvorin3.app/Contents/MacOS/Galvorin3";

    // What an install leaves, made by the port's own tools as the install's steps run them.
    m_built = m_root.filePath("built");
    mustRun({"git", "clone", "-q", "file://" + m_port, m_built});
    mustRun({"git", "submodule", "--quiet", "update", "--init", "framework"}, m_built);
    const CommandResult build = bash(
        "set -e; cd \"$1\"\n"
        "python3 -m venv .venv\n"
        ".venv/bin/python3 -m pip install -q -r requirements.txt\n"
        "touch .venv/installer-finished\n"
        "ln -sfn \"$2\" orig.bin\n"
        "RECOMP_EXTRA_STARTS=game/starts.txt .venv/bin/python3 framework/mac32/tools/recomp32.py "
        "orig.bin 2cd0 13ec120 gen2 --hle game/hle.txt\n"
        "mkdir -p build && echo converted > build/installer-translated.stamp\n"
        "make -j6 app\n"
        "bash scripts/bundle.sh\n"
        "test -d build/GalvorinEverlineRecomp.app && test -f gen2/tables.c && test -f logs/bundle.log\n",
        {m_built, m_game});
    QVERIFY2(build.status == 0, qPrintable(build.output));
}

void ChecksReturningTest::portUpdate_data()
{
    QTest::addColumn<QString>("change");  // what happens after the clone; see below
    QTest::addColumn<Result>("result");

    QTest::newRow("the same") << "" << Result::upToDate;
    QTest::newRow("newer upstream") << "push" << Result::updateAvailable;
    QTest::newRow("newer upstream, fetched but not merged") << "push fetch" << Result::updateAvailable;
    QTest::newRow("a commit of the user's on top") << "commit" << Result::upToDate;
    QTest::newRow("behind and ahead") << "push commit" << Result::updateAvailable;
    QTest::newRow("behind and ahead, fetched") << "push commit fetch" << Result::updateAvailable;
    QTest::newRow("origin is gone") << "remove-origin" << Result::couldNotCheck;
    QTest::newRow("origin has no main") << "rename-main" << Result::couldNotCheck;
    QTest::newRow("no remote named origin") << "forget-origin" << Result::couldNotCheck;
    // git would answer for the checkout above it.
    QTest::newRow("a folder inside the checkout") << "inner-folder" << Result::couldNotCheck;
    QTest::newRow("no folder there") << "no-folder" << Result::couldNotCheck;
}

void ChecksReturningTest::portUpdate()
{
    QFETCH(QString, change);
    QFETCH(Result, result);

    const QString folder = freshFolder();
    QString code = originAndCheckout(folder);
    const QString origin = folder + "/origin.git";
    for (const QString& action : change.split(' ', Qt::SkipEmptyParts)) {
        if (action == "push") {
            // Someone else's commit on origin's main.
            mustRun({"git", "clone", "-q", "file://" + origin, folder + "/other"});
            commit(folder + "/other", "upstream.txt");
            mustRun({"git", "push", "-q", "origin", "main"}, folder + "/other");
        } else if (action == "fetch") {
            mustRun({"git", "fetch", "-q", "origin"}, code);
        } else if (action == "commit") {
            commit(code, "mine.txt");
        } else if (action == "remove-origin") {
            QVERIFY(QDir(origin).removeRecursively());
        } else if (action == "rename-main") {
            mustRun({"git", "branch", "-m", "main", "trunk"}, origin);
            mustRun({"git", "symbolic-ref", "HEAD", "refs/heads/trunk"}, origin);
        } else if (action == "forget-origin") {
            mustRun({"git", "remote", "remove", "origin"}, code);
        } else if (action == "inner-folder") {
            code += "/game";
        } else if (action == "no-folder") {
            code = folder + "/nothing";
        } else {
            QFAIL(qPrintable("unknown change " + action));
        }
    }

    const PortUpdate::Answer answer = PortUpdate::check(code, {PortUpdate::timeLimit, {}});
    QVERIFY2(answer.result == result, qPrintable(answer.detail));
    QVERIFY(!answer.detail.isEmpty());
    QVERIFY2(!answer.detail.contains('\n'), qPrintable(answer.detail));
}

void ChecksReturningTest::originThatHangs_data()
{
    QTest::addColumn<bool>("stop");  // false: the time limit ends it
    QTest::newRow("out of time") << false;
    QTest::newRow("stopped") << true;
}

// An origin that never answers: git's upload-pack on its side is a stand-in that waits for a line
// nobody writes. The limit or a stop ends the check, and nothing of it is left running.
void ChecksReturningTest::originThatHangs()
{
    QFETCH(bool, stop);

    const QString folder = freshFolder();
    const QString code = originAndCheckout(folder);
    const QString pidFile = folder + "/upload-pack.pid";
    const QString fifo = folder + "/never";
    mustRun({"mkfifo", fifo});
    TestFolders::makeExecutable(folder + "/upload-pack",
                                "#!/bin/bash\necho $$ > " + Shell::quoted(pidFile).toUtf8() + "\nread -r _ < " +
                                    Shell::quoted(fifo).toUtf8() + "\n");
    mustRun({"git", "config", "remote.origin.uploadpack", folder + "/upload-pack"}, code);

    Cancellation::Source source;
    CheckLimits limits{stop ? std::chrono::milliseconds(std::chrono::minutes(5)) : std::chrono::milliseconds(1500),
                       source.token()};
    std::thread asker;
    if (stop) {
        asker = std::thread([&] {
            // Bounded, so that an origin that was never reached fails the test below instead of hanging it.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!QFileInfo::exists(pidFile) && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            source.requestStop();
        });
    }
    const PortUpdate::Answer answer = PortUpdate::check(code, limits);
    if (asker.joinable())
        asker.join();

    QVERIFY2(answer.result == Result::couldNotCheck, qPrintable(answer.detail));
    // The stand-in was reached, so it was the hang that ended the check, and it ends with it.
    const qint64 pid = TestFolders::readFile(pidFile).trimmed().toLongLong();
    QVERIFY(pid > 0);
    QVERIFY(TestFolders::waitFor([pid] { return !TestFolders::processRuns(pid); }, 5000));
}

// An origin on the web that wants a password: the check asks nobody for one, neither the user's
// credential helper nor their password program, and says it couldn't check.
void ChecksReturningTest::originThatAsksForAPassword()
{
    const QString folder = freshFolder();
    const QString code = originAndCheckout(folder);
    QProcess server;
    server.start("python3", {"-c", "import http.server\n"
                                   "class H(http.server.BaseHTTPRequestHandler):\n"
                                   "    def do_GET(self):\n"
                                   "        self.send_response(401)\n"
                                   "        self.send_header('WWW-Authenticate', 'Basic realm=\"port\"')\n"
                                   "        self.send_header('Content-Length', '0')\n"
                                   "        self.end_headers()\n"
                                   "    def log_message(self, *args): pass\n"
                                   "s = http.server.HTTPServer(('127.0.0.1', 0), H)\n"
                                   "print(s.server_address[1], flush=True)\n"
                                   "s.serve_forever()\n"});
    QVERIFY(server.waitForReadyRead(30000));
    const QByteArray port = server.readLine().trimmed();
    QVERIFY(!port.isEmpty());
    mustRun({"git", "remote", "set-url", "origin", "http://127.0.0.1:" + QString::fromLatin1(port) + "/port.git"}, code);
    const QString asked = folder + "/asked";
    TestFolders::makeExecutable(folder + "/ask", "#!/bin/bash\necho \"$0 $*\" >> " + Shell::quoted(asked).toUtf8() +
                                                     "\necho secret\n");
    mustRun({"git", "config", "core.askPass", folder + "/ask"}, code);
    mustRun({"git", "config", "credential.helper", folder + "/ask"}, code);

    const PortUpdate::Answer answer = PortUpdate::check(code, {PortUpdate::timeLimit, {}});
    server.kill();
    server.waitForFinished();
    QVERIFY2(answer.result == Result::couldNotCheck, qPrintable(answer.detail));
    QVERIFY2(!QFileInfo::exists(asked), TestFolders::readFile(asked).constData());
}

void ChecksReturningTest::codeFolder_data()
{
    QTest::addColumn<QString>("change");  // made in a copy of the built checkout; see below
    QTest::addColumn<Kept>("kept");

    QTest::newRow("a clean checkout after a build") << "" << Kept::no;
    QTest::newRow("a port that ignores none of the build's outputs") << "no-gitignore" << Kept::no;
    QTest::newRow("Finder's .DS_Store files") << "ds-store" << Kept::no;
    QTest::newRow("a tracked file deleted") << "delete" << Kept::no;
    QTest::newRow("a tracked file changed") << "modify" << Kept::ownChanges;
    QTest::newRow("a new file of the user's") << "untracked" << Kept::ownChanges;
    QTest::newRow("a new file in a new folder") << "untracked-folder" << Kept::ownChanges;
    QTest::newRow("a new file added") << "staged" << Kept::ownChanges;
    QTest::newRow("a stash") << "stash" << Kept::ownChanges;
    QTest::newRow("a file changed in the framework") << "framework-modify" << Kept::ownChanges;
    QTest::newRow("a new file in the framework") << "framework-untracked" << Kept::ownChanges;
    QTest::newRow("the framework at a commit of its origin, not the port's") << "framework-moved" << Kept::ownChanges;
    QTest::newRow("a local commit") << "commit" << Kept::ownCommits;
    QTest::newRow("a commit on another local branch") << "branch" << Kept::ownCommits;
    QTest::newRow("a local commit, pushed") << "commit push" << Kept::no;
    QTest::newRow("the port's files with no repository") << "no-git" << Kept::couldNotLook;
    // git would answer for the enclosing one, which has no changes.
    QTest::newRow("the port's files committed in an enclosing repository") << "no-git enclose" << Kept::couldNotLook;
    QTest::newRow("a folder that is not the port's") << "other" << Kept::notThePortsCheckout;
    QTest::newRow("a link to the checkout") << "link" << Kept::notThePortsCheckout;
}

void ChecksReturningTest::codeFolder()
{
    QFETCH(QString, change);
    QFETCH(Kept, kept);

    const QString folder = freshFolder();
    QString code = builtCopy(folder);
    for (const QString& action : change.split(' ', Qt::SkipEmptyParts)) {
        if (action == "no-gitignore") {
            // As if the port's main had no .gitignore: the commit that removes it is on origin/main.
            mustRun({"git", "rm", "-q", ".gitignore"}, code);
            mustRun({"git", "commit", "-q", "-m", "No ignore file"}, code);
            mustRun({"git", "update-ref", "refs/remotes/origin/main", "HEAD"}, code);
        } else if (action == "ds-store") {
            for (const QString& place : {"", "/game", "/framework", "/framework/mac32", "/newly-opened"})
                TestFolders::writeFile(code + place + "/.DS_Store", "Finder");
        } else if (action == "delete") {
            QVERIFY(QFile::remove(code + "/game/hle.txt"));
        } else if (action == "modify") {
            TestFolders::writeFile(code + "/game/hle.txt", "0x1234 my_own_stub\n");
        } else if (action == "untracked") {
            TestFolders::writeFile(code + "/notes.txt", "mine\n");
        } else if (action == "untracked-folder") {
            TestFolders::writeFile(code + "/mods/a/mod.c", "mine\n");
        } else if (action == "staged") {
            TestFolders::writeFile(code + "/game/extra.c", "mine\n");
            mustRun({"git", "add", "game/extra.c"}, code);
        } else if (action == "stash") {
            TestFolders::writeFile(code + "/game/hle.txt", "0x1234 my_own_stub\n");
            mustRun({"git", "stash", "-q"}, code);
        } else if (action == "framework-modify") {
            TestFolders::writeFile(code + "/framework/README.md", "mine\n");
        } else if (action == "framework-untracked") {
            TestFolders::writeFile(code + "/framework/mac32/tools/mine.py", "mine\n");
        } else if (action == "framework-moved") {
            commit(code + "/framework", "newer.txt");
            mustRun({"git", "update-ref", "refs/remotes/origin/main", "HEAD"}, code + "/framework");
        } else if (action == "commit") {
            commit(code, "mine.txt");
        } else if (action == "push") {
            mustRun({"git", "push", "-q", "origin", "HEAD:refs/heads/mine"}, code);
        } else if (action == "branch") {
            mustRun({"git", "checkout", "-q", "-b", "mine"}, code);
            commit(code, "mine.txt");
            mustRun({"git", "checkout", "-q", "main"}, code);
        } else if (action == "no-git") {
            mustRun({"rm", "-rf", code + "/.git", code + "/framework/.git"});
        } else if (action == "enclose") {
            mustRun({"git", "init", "-q"}, folder);
            mustRun({"git", "add", "-A", "."}, folder);
            mustRun({"git", "commit", "-q", "-m", "Everything"}, folder);
        } else if (action == "other") {
            code = folder + "/other";
            TestFolders::writeFile(code + "/Makefile", "all:\n");
            TestFolders::writeFile(code + "/thesis.tex", "mine\n");
        } else if (action == "link") {
            QVERIFY(QFile::link(code, folder + "/link"));
            code = folder + "/link";
        } else {
            QFAIL(qPrintable("unknown change " + action));
        }
    }

    const QList<Removal::Item> items = Removal::plan({}, code, "file://" + m_port, {});
    QCOMPARE(items.size(), 1);
    const Removal::Item& item = items.first();
    QCOMPARE(item.kind, Removal::Kind::codeFolder);
    QCOMPARE(item.path, code);
    QVERIFY2(item.kept == kept, qPrintable(item.detail));
    if (kept == Kept::no) {
        QVERIFY(item.detail.isEmpty());
        QCOMPARE(item.bytes, std::optional<qint64>(du(code)));
    } else {
        QVERIFY(!item.detail.isEmpty());
        QCOMPARE(item.bytes, std::nullopt);
    }
}

void ChecksReturningTest::app_data()
{
    QTest::addColumn<QString>("app");      // what is at the app's place; see below
    QTest::addColumn<QString>("code");     // "clean", "changed" or "none"
    QTest::addColumn<QStringList>("listed");  // "app", "code", "code kept"

    QTest::newRow("the app in Applications and the code folder") << "copied" << "clean" << QStringList{"app", "code"};
    QTest::newRow("the app alone") << "copied" << "none" << QStringList{"app"};
    QTest::newRow("no app there") << "missing" << "clean" << QStringList{"code"};
    QTest::newRow("nothing there at all") << "missing" << "none" << QStringList{};
    QTest::newRow("a folder named like the app, no bundle") << "not-a-bundle" << "clean" << QStringList{"code"};
    QTest::newRow("another app") << "other-name" << "clean" << QStringList{"code"};
    QTest::newRow("a link to the app") << "link" << "clean" << QStringList{"code"};
    QTest::newRow("the app in the build folder goes with it") << "in-build" << "clean" << QStringList{"code"};
    QTest::newRow("the app in the build folder of a kept checkout") << "in-build" << "changed"
                                                                    << QStringList{"app", "code kept"};
    QTest::newRow("the app in Applications, the checkout kept") << "copied" << "changed"
                                                                 << QStringList{"app", "code kept"};
}

void ChecksReturningTest::app()
{
    QFETCH(QString, app);
    QFETCH(QString, code);
    QFETCH(QStringList, listed);

    const QString folder = freshFolder();
    QString codeDir = folder + "/code";
    if (code != "none")
        builtCopy(folder);
    if (code == "changed")
        TestFolders::writeFile(codeDir + "/notes.txt", "mine\n");
    const QString built = codeDir + "/build/GalvorinEverlineRecomp.app";
    QString appPath = folder + "/Applications/GalvorinEverlineRecomp.app";
    QDir().mkpath(folder + "/Applications");
    if (app == "copied") {
        mustRun({"cp", "-R", m_built + "/build/GalvorinEverlineRecomp.app", appPath});
    } else if (app == "not-a-bundle") {
        TestFolders::writeFile(appPath + "/notes.txt", "mine\n");
    } else if (app == "other-name") {
        appPath = folder + "/Applications/Other.app";
        mustRun({"cp", "-R", m_built + "/build/GalvorinEverlineRecomp.app", appPath});
    } else if (app == "link") {
        QVERIFY(QFile::link(m_built + "/build/GalvorinEverlineRecomp.app", appPath));
    } else if (app == "in-build") {
        appPath = built;
    } else {
        QCOMPARE(app, QString("missing"));
    }

    const QList<Removal::Item> items = Removal::plan(appPath, codeDir, "file://" + m_port, {});
    QStringList seen;
    for (const Removal::Item& item : items) {
        if (item.kind == Removal::Kind::app) {
            seen << "app";
            QCOMPARE(item.path, appPath);
            QCOMPARE(item.kept, Kept::no);
            QCOMPARE(item.bytes, std::optional<qint64>(du(appPath)));
        } else {
            seen << (item.kept == Kept::no ? "code" : "code kept");
            QCOMPARE(item.path, codeDir);
        }
    }
    QCOMPARE(seen, listed);
}

void ChecksReturningTest::sizes_data()
{
    QTest::addColumn<QString>("tree");  // see below
    QTest::newRow("files of known sizes") << "files";
    QTest::newRow("a link to a big file is the link alone") << "link";
    QTest::newRow("a hard-linked file counts once") << "hardlink";
    QTest::newRow("a folder that can't be read counts as itself") << "unreadable";
}

void ChecksReturningTest::sizes()
{
    QFETCH(QString, tree);

    const QString folder = freshFolder();
    const QString measured = folder + "/tree";
    const qint64 mebibyte = 1 << 20;
    mustBash("mkdir -p \"$1/sub/deeper\" && : > \"$1/empty\" && printf x > \"$1/sub/one\" && "
             "head -c 4096 /dev/urandom > \"$1/sub/page\" && head -c 100000 /dev/urandom > \"$1/sub/deeper/odd\" && "
             "head -c 1048576 /dev/urandom > \"$1/big\"",
             {measured});
    const qint64 known = mebibyte + 100000 + 4096 + 1;
    qint64 expected = 0;
    if (tree == "files") {
        expected = du(measured);
        QVERIFY(expected >= known);
    } else if (tree == "link") {
        mustBash("head -c 4194304 /dev/urandom > \"$1/outside\" && ln -s \"$1/outside\" \"$1/tree/outside\"", {folder});
        expected = du(measured);
        QVERIFY(expected < 4 * mebibyte);
    } else if (tree == "hardlink") {
        QVERIFY(QFile::link(measured + "/big", measured + "/unused"));  // a soft one too, counted as a link
        mustRun({"ln", measured + "/big", measured + "/sub/same"});
        expected = du(measured);
        QVERIFY(expected < known + mebibyte);
    } else {
        expected = du(measured) - du(measured + "/sub/deeper");
        mustRun({"chmod", "0", measured + "/sub/deeper"});
        // What a folder of its own is on this disk.
        QDir().mkpath(folder + "/lone");
        expected += du(folder + "/lone");
    }

    std::optional<qint64> bytes;
    // Root reads past the folder's mode; the walk runs on a thread that gives that up.
    bool refused = false;
    std::thread walker([&] {
        refused = tree != "unreadable" || refuseReadingPastModes();
        bytes = Removal::allocatedSize(measured);
    });
    walker.join();
    mustRun({"chmod", "-R", "u+rwx", measured});
    if (!refused)
        QSKIP("this process can't give up reading past a folder's mode");
    QVERIFY(bytes);
    QCOMPARE(*bytes, expected);

    Cancellation::Source stopped;
    stopped.requestStop();
    QCOMPARE(Removal::allocatedSize(measured, stopped.token()), std::nullopt);
    QCOMPARE(Removal::allocatedSize(folder + "/nothing"), std::nullopt);
}

QTEST_GUILESS_MAIN(ChecksReturningTest)
#include "tst_checks_returning.moc"
