// Each step's script run by real bash, as the installer runs it, against a table of folder states;
// the rows check the files it leaves, its exit status and its last lines. Each row makes its state
// with a few lines of bash in a folder of its own; ORIGIN is the sample port, PORT_URL its address.
#include "TestFolders.h"

#include "Checks/CodeFolder.h"
#include "Checks/FileLocation.h"
#include "Installer/Steps/StepList.h"
#include "Installer/Steps/app/AppStep.h"
#include "Installer/Steps/code/CodeStep.h"
#include "Installer/Steps/compile/CompileStep.h"
#include "Installer/Steps/config/ConfigStep.h"
#include "Installer/Steps/copy/CopyStep.h"
#include "Installer/Steps/python/PythonStep.h"
#include "Installer/Steps/convert/ConvertStep.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Ran {
    int status = -1;
    QStringList lines;
};

// Runs a bash text in `folder` with the test's environment and the given additions.
Ran runBash(const QString& text, const QStringList& arguments, const QList<std::pair<QString, QString>>& environment,
            const QString& folder)
{
    QProcessEnvironment variables = Shell::environment();
    for (const auto& [name, value] : environment)
        variables.insert(name, value);
    QProcess bash;
    bash.setProcessEnvironment(variables);
    bash.setWorkingDirectory(folder);
    bash.setProcessChannelMode(QProcess::MergedChannels);
    bash.start("/bin/bash", QStringList{"-c", text} + arguments);
    if (!bash.waitForFinished(120000))
        return {};
    Ran ran;
    ran.status = bash.exitStatus() == QProcess::NormalExit ? bash.exitCode() : -1;
    ran.lines = QString::fromUtf8(bash.readAll()).split('\n', Qt::SkipEmptyParts);
    return ran;
}

// A step's script as the installer runs it: its file's text, its name as $0.
Ran runStep(const StepScript& script, const QString& folder,
            const QList<std::pair<QString, QString>>& more = {})
{
    return runBash(script.text(), QStringList{script.file.section('/', -1)} + script.arguments,
                   script.environment + more, folder);
}

}  // namespace

class StepScriptsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void everyStepHasItsScript();
    void download_data();
    void download();
    void downloadLeavesOutOldFiles_data();
    void downloadLeavesOutOldFiles();
    void buildTools_data();
    void buildTools();
    void connectGame_data();
    void connectGame();
    void convert_data();
    void convert();
    void compileRunsMakeWithTheEnvironmentsTools();
    void bundle_data();
    void bundle();
    void copy_data();
    void copy();

private:
    // Runs the row's set-up in its folder; fails the test when it fails.
    void setUp(const QString& lines);
    // Whether the row's check holds, run in its folder.
    void check(const QString& lines);

    QTemporaryDir m_origin;
    std::unique_ptr<QTemporaryDir> m_row;
    QString m_home;
};

void StepScriptsTest::initTestCase()
{
    QVERIFY(m_origin.isValid());
    m_home = m_origin.path() + "/home";
    TestFolders::isolateTools(m_home);
    const CommandResult made = TestFolders::makeSamplePort(m_origin.path() + "/origin");
    QVERIFY2(made.status == 0, qPrintable(made.output));
}

void StepScriptsTest::init()
{
    m_row = std::make_unique<QTemporaryDir>();
    QVERIFY(m_row->isValid());
}

void StepScriptsTest::setUp(const QString& lines)
{
    const Ran ran = runBash("set -e\n" + lines, {"setup"},
                            {{"ORIGIN", m_origin.path() + "/origin/port"},
                             {"PORT_URL", "file://" + m_origin.path() + "/origin/port"},
                             {"GALVORIN_SHIM_STATE", m_row->path() + "/shims"}},
                            m_row->path());
    QVERIFY2(ran.status == 0, qPrintable(ran.lines.join('\n')));
}

void StepScriptsTest::check(const QString& lines)
{
    if (lines.isEmpty())
        return;
    const Ran ran = runBash("set -e\n" + lines, {"check"}, {{"GALVORIN_SHIM_STATE", m_row->path() + "/shims"}},
                            m_row->path());
    QVERIFY2(ran.status == 0, qPrintable("the folder is not as it should be:\n" + lines + "\n" + ran.lines.join('\n')));
}

void StepScriptsTest::everyStepHasItsScript()
{
    // A script file begins by saying what it expects and what it leaves.
    for (const InstallStep* step : installSteps()) {
        const QString name = stepName(step->kind());
        const StepScript script{name + '/' + name + ".sh", {}, {}};
        const QString text = script.text();
        QVERIFY2(text.contains("\n# Expects") && text.contains("\n# Leaves"), qPrintable(name));
    }
}

void StepScriptsTest::download_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("embedded");  // the installer runs from inside this checkout
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lastLines");
    QTest::addColumn<QString>("after");

    // A clone whose origin has one commit more, adding new.txt.
    const QString behind = "git clone -q \"$ORIGIN\" upstream\n"
                           "(cd upstream && echo new > new.txt && git add new.txt && git commit -qm new)\n"
                           "git clone -q --recurse-submodules \"$ORIGIN\" code\n"
                           "git -C code remote set-url origin \"$PWD/upstream\"\n";
    const QString whole = "[ -f code/Makefile ] && [ -e code/framework/.git ] && [ ! -e 'code (unfinished download)' ]\n";
    const QString done = "The code is in place.";

    QTest::newRow("no folder yet: cloned") << "" << false << 0 << QStringList{done} << whole;
    QTest::newRow("an empty folder: cloned") << "mkdir code" << false << 0 << QStringList{done} << whole;
    QTest::newRow("only .DS_Store: cloned")
        << "mkdir code && echo x > code/.DS_Store" << false << 0 << QStringList{done}
        << whole + "[ ! -e code/.DS_Store ]";
    QTest::newRow("a half download of an earlier run is made again")
        << "mkdir -p 'code (unfinished download)/junk'" << false << 0 << QStringList{done}
        << whole + "[ ! -e code/junk ]";
    QTest::newRow("a fresh checkout: up to date")
        << "git clone -q --recurse-submodules \"$ORIGIN\" code" << false << 0
        << QStringList{"The code is up to date (" /* a short commit name follows */, done} << whole;
    QTest::newRow("behind origin: fast-forwarded")
        << behind << false << 0 << QStringList{"Updated the code from", done} << whole + "[ -f code/new.txt ]";
    QTest::newRow("the user's edit: kept, not updated")
        << behind + "echo mine >> code/Makefile" << false << 0
        << QStringList{"Not updating the code: it has changes of its own.", done}
        << "tail -n 1 code/Makefile | grep -qx mine && [ ! -e code/new.txt ]";
    QTest::newRow("a detached head: not updated")
        << behind + "git -C code checkout -q --detach" << false << 0
        << QStringList{"Not updating the code: it's on a detached commit, not main.", done} << "[ ! -e code/new.txt ]";
    QTest::newRow("another branch: not updated")
        << behind + "git -C code checkout -q -b mine" << false << 0
        << QStringList{"Not updating the code: it's on mine, not main.", done} << "[ ! -e code/new.txt ]";
    QTest::newRow("an untracked file in the way: kept, not updated")
        << behind + "echo mine > code/new.txt" << false << 0
        << QStringList{"Not updating the code: it would replace a file of your own (new.txt).", done}
        << "grep -qx mine code/new.txt";
    // The framework of its own origin has a commit more, and upstream records it; the code folder
    // was fast-forwarded to upstream and then cut short before its framework followed.
    const QString engineBehind =
        "cp -R \"$ORIGIN/../framework\" fw && (cd fw && echo new > engine.txt && git add engine.txt && git commit -qm engine)\n"
        "git clone -q \"$ORIGIN\" upstream && git -C upstream submodule update -q --init\n"
        "git -C upstream/framework fetch -q \"$PWD/fw\" main && git -C upstream/framework checkout -q FETCH_HEAD\n"
        "git -C upstream add framework && git -C upstream commit -qm 'new engine'\n"
        "git clone -q \"$ORIGIN\" code && git -C code submodule init -q && git -C code config submodule.framework.url \"$PWD/fw\"\n"
        "git -C code submodule update -q && git -C code remote set-url origin \"$PWD/upstream\"\n"
        "git -C code fetch -q origin main && git -C code merge -q --ff-only FETCH_HEAD\n";
    const QString engineFollows =
        "[ \"$(git -C code/framework rev-parse HEAD)\" = \"$(git -C code rev-parse HEAD:framework)\" ] && "
        "[ -f code/framework/engine.txt ]";
    QTest::newRow("an update cut short before the framework followed: the framework follows")
        << engineBehind << false << 0 << QStringList{"The code is up to date (", done} << whole + engineFollows;
    QTest::newRow("the same with a newer port still to come: both follow")
        << engineBehind + "(cd upstream && echo later > later.txt && git add later.txt && git commit -qm later)"
        << false << 0 << QStringList{"Updated the code from", done}
        << whole + engineFollows + " && [ -f code/later.txt ]";
    QTest::newRow("a framework left behind with edits of its own: kept as it is")
        << engineBehind + "echo mine >> code/framework/README.md" << false << 0
        << QStringList{"Not updating the game engine: it has changes of its own.",
                       "Not updating the code: it has changes of its own.", done}
        << "tail -n 1 code/framework/README.md | grep -qx mine && [ ! -e code/framework/engine.txt ]";
    // A checkout of the newer engine cut short: it wrote engine.txt and stopped before the rest.
    QTest::newRow("the newer engine's files half checked out: the framework follows")
        << engineBehind + "echo new > code/framework/engine.txt" << false << 0
        << QStringList{"The code is up to date (", done} << whole + engineFollows;
    QTest::newRow("a file of the user's where the newer engine has one: kept")
        << engineBehind + "echo mine > code/framework/engine.txt" << false << 0
        << QStringList{"Not updating the game engine: it would replace a file of your own (framework/engine.txt).",
                       "Not updating the code: it has changes of its own.", done}
        << "grep -qx mine code/framework/engine.txt";
    QTest::newRow("the locks of a killed git: taken away")
        << engineBehind + "touch code/.git/index.lock code/.git/modules/framework/index.lock" << false << 0
        << QStringList{"The code is up to date (", done}
        << whole + engineFollows + " && [ ! -e code/.git/index.lock ] && [ ! -e code/.git/modules/framework/index.lock ]";
    QTest::newRow("a framework with commits of its own: kept as it is")
        << engineBehind + "(cd code/framework && echo mine > mine.txt && git add mine.txt && git commit -qm mine)" << false << 0
        << QStringList{"Not updating the game engine: it has commits of its own.",
                       "Not updating the code: it has changes of its own.", done}
        << "[ -f code/framework/mine.txt ] && [ ! -e code/framework/engine.txt ]";
    QTest::newRow("a deleted file: put back")
        << "git clone -q --recurse-submodules \"$ORIGIN\" code && rm code/README.md code/framework/README.md" << false
        << 0 << QStringList{"Putting back 1 missing files in the port", "Putting back 1 missing files in the framework",
                            "The code is up to date (", done}
        << whole + "[ -f code/README.md ] && [ -f code/framework/README.md ]";
    // Clones of an earlier download that left out the files of old commits.
    const QString partial = "git clone -q --filter=blob:none \"$PORT_URL\" code\n"
                            "git -C code submodule update -q --init --filter=blob:none\n";
    QTest::newRow("a clone without old files behind origin: fast-forwarded")
        << partial + "git clone -q \"$ORIGIN\" upstream\n"
                     "(cd upstream && echo new > new.txt && git add new.txt && git commit -qm new)\n"
                     "git -C code remote set-url origin \"file://$PWD/upstream\"\n"
        << false << 0 << QStringList{"Updated the code from", done} << whole + "[ -f code/new.txt ]";
    QTest::newRow("a clone without old files with deleted ones: put back")
        << partial + "rm code/README.md code/framework/README.md" << false << 0
        << QStringList{"Putting back 1 missing files in the port", "Putting back 1 missing files in the framework",
                       "The code is up to date (", done}
        << whole + "[ -f code/README.md ] && [ -f code/framework/README.md ]";
    QTest::newRow("the framework not checked out: checked out")
        << "git clone -q \"$ORIGIN\" code" << false << 0 << QStringList{done} << whole;
    QTest::newRow("no origin to reach: built as it is")
        << "git clone -q --recurse-submodules \"$ORIGIN\" code && git -C code remote set-url origin \"$PWD/gone\""
        << false << 0 << QStringList{"Couldn't check for a newer version of the code: building the one that's here.", done}
        << whole;
    QTest::newRow("the installer's own checkout: used as it is")
        << behind << true << 0 << QStringList{done} << whole + "[ ! -e code/new.txt ]";
    QTest::newRow("the port's files without their history: refused")
        << "git clone -q \"$ORIGIN\" code && rm -rf code/.git" << false << 1
        << QStringList{CodeStep::noHistorySentence()} << "[ ! -e code/.git ]";
    QTest::newRow("a history that can't be read: refused")
        << "git clone -q \"$ORIGIN\" code && rm -rf code/.git && echo 'gitdir: nowhere' > code/.git" << false << 1
        << QStringList{CodeStep::unreadableHistorySentence()} << "";
    QTest::newRow("inside another git project: refused, the project untouched")
        << "git init -q outer && git clone -q \"$ORIGIN\" outer/code && rm -rf outer/code/.git\n"
           "git -C outer add -A && git -C outer commit -qm outer && ln -s outer/code code"
        << false << 1 << QStringList{CodeStep::anotherProjectSentence()}
        << "[ -z \"$(git -C outer status --porcelain)\" ]";
}

void StepScriptsTest::download()
{
    QFETCH(QString, state);
    QFETCH(bool, embedded);
    QFETCH(int, status);
    QFETCH(QStringList, lastLines);
    QFETCH(QString, after);
    setUp(state);
    const QString codeDir = m_row->path() + "/code";

    // The plan as the step makes it, from the folder as it is now.
    CodeStep::Plan plan;
    plan.portURL = "file://" + m_origin.path() + "/origin/port";
    plan.codeDir = codeDir;
    plan.isCheckout = isCheckout(codeDir);
    plan.embedded = embedded;
    plan.hasFramework = FileLocation::exists(codeDir + "/framework/.git");
    const Ran ran = runStep(CodeStep::script(plan), "/");
    QVERIFY2(ran.status == status, qPrintable(QString("status %1:\n").arg(ran.status) + ran.lines.join('\n')));
    const QStringList last = ran.lines.mid(ran.lines.size() - lastLines.size());
    for (qsizetype i = 0; i < lastLines.size(); ++i)
        QVERIFY2(last.value(i).startsWith(lastLines[i]), qPrintable(ran.lines.join('\n')));
    check(after);
}

void StepScriptsTest::downloadLeavesOutOldFiles_data()
{
    QTest::addColumn<bool>("serverFilters");
    QTest::newRow("a server that leaves them out") << true;
    QTest::newRow("a server that cannot: everything, and it still installs") << false;
}

void StepScriptsTest::downloadLeavesOutOldFiles()
{
    // The served port has a file in its history that no commit checked out holds any more.
    QFETCH(bool, serverFilters);
    setUp(QStringLiteral("git clone -q \"$ORIGIN\" work\n"
                         "(cd work && head -c 100000 /dev/urandom > old.bin && git add old.bin && git commit -qm old\n"
                         " git hash-object old.bin > ../old-blob && git rm -q old.bin && git commit -qm gone)\n"
                         "git clone -q --bare work served.git\n"
                         "git -C served.git config uploadpack.allowFilter %1\n")
              .arg(serverFilters ? "true" : "false"));
    const QString codeDir = m_row->path() + "/code";
    CodeStep::Plan plan;
    plan.portURL = "file://" + m_row->path() + "/served.git";
    plan.codeDir = codeDir;
    const Ran ran = runStep(CodeStep::script(plan), "/");
    QVERIFY2(ran.status == 0 && ran.lines.last() == "The code is in place.", qPrintable(ran.lines.join('\n')));
    // Only what is here counts: asking git for one object would fetch it.
    const QString here = "git -C code cat-file --batch-all-objects --batch-check | grep -q \"^$(cat old-blob) \"";
    check("[ -f code/Makefile ] && [ -e code/framework/.git ] && [ ! -e code/old.bin ]\n" +
          (serverFilters ? "! " + here : here));
    QCOMPARE(!ran.lines.filter("filtering not recognized by server").isEmpty(), !serverFilters);
}

void StepScriptsTest::buildTools_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("after");

    // A Python whose path and version would run commands if bash read them as script; it makes an
    // environment whose python3 answers every import.
    const QString python = "mkdir -p 'py $(touch canary) `touch canary2` \"it'\\''s\"'\n"
                           "cat > 'py $(touch canary) `touch canary2` \"it'\\''s\"/python3' <<'EOF'\n"
                           "#!/bin/sh\necho \"venv made with $*\"\nmkdir -p .venv/bin\n"
                           "printf '#!/bin/sh\\nexit 0\\n' > .venv/bin/python3; chmod +x .venv/bin/python3\nEOF\n"
                           "chmod +x py*/python3\n";
    const QString made = "venv made with -m venv --clear .venv";
    const QString installed = "capstone and lief are installed";
    const QString noCanary = "[ ! -e canary ] && [ ! -e canary2 ] && [ ! -e canary3 ] && [ -e .venv/installer-finished ]";

    QTest::newRow("no environment: made")
        << python << 0 << QStringList{"Making .venv from <python> (Python 3.$(touch canary3))", made, installed}
        << noCanary;
    QTest::newRow("a whole one: used as it is")
        << python + "mkdir -p .venv/bin && printf '#!/bin/sh\\nexit 0\\n' > .venv/bin/python3 && chmod +x .venv/bin/python3"
                    " && touch .venv/installer-finished"
        << 0 << QStringList{installed} << noCanary;
    QTest::newRow("one whose making was stopped: made again")
        << python + "mkdir -p .venv/bin && printf '#!/bin/sh\\nexit 0\\n' > .venv/bin/python3 && chmod +x .venv/bin/python3"
        << 0 << QStringList{"Making .venv from <python> (Python 3.$(touch canary3))", made, installed} << noCanary;
    QTest::newRow("unfinished, without pip: made again")
        << python + "mkdir -p .venv/bin && printf '#!/bin/sh\\nexit 1\\n' > .venv/bin/python3 && chmod +x .venv/bin/python3"
        << 0 << QStringList{"Making .venv from <python> (Python 3.$(touch canary3))", made, installed} << noCanary;
    QTest::newRow("finished, without pip: used as it is, pip's failure is the step's")
        << python + "mkdir -p .venv/bin && printf '#!/bin/sh\\necho no module >&2; exit 1\\n' > .venv/bin/python3 && "
                    "chmod +x .venv/bin/python3 && touch .venv/installer-finished"
        << 1 << QStringList{"no module"} << "[ ! -e .venv/installer-finished ]";
}

void StepScriptsTest::buildTools()
{
    QFETCH(QString, state);
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    QFETCH(QString, after);
    setUp(state);
    const QString python = m_row->path() + "/py $(touch canary) `touch canary2` \"it's\"/python3";
    lines.replaceInStrings("<python>", python);
    const Ran ran = runStep(PythonStep::script({python, "3.$(touch canary3)"}), m_row->path());
    QVERIFY2(ran.lines == lines, qPrintable(ran.lines.join('\n')));
    QVERIFY2(ran.status == status, qPrintable(QString("status %1:\n").arg(ran.status) + ran.lines.join('\n')));
    check(after);
}

void StepScriptsTest::connectGame_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("check");  // the port's check_game_binary
    QTest::addColumn<int>("status");

    const QString passes = "check_game_binary() { [ -e orig.bin ] && echo 'orig.bin is the supported game'; }";
    const QString fails = "check_game_binary() { echo 'version check failed'; return 1; }";
    QTest::newRow("a plain path") << "Games/Galvorin3.app" << passes << 0;
    QTest::newRow("spaces, quotes and dollars")
        << "My \"Games\" it's $HOME $(touch canary)/Galvorin3.app" << passes << 0;
    QTest::newRow("another version of the game") << "Games/Galvorin3.app" << fails << 1;
}

void StepScriptsTest::connectGame()
{
    QFETCH(QString, game);
    QFETCH(QString, check);
    QFETCH(int, status);
    const QString bundle = m_row->path() + '/' + game;
    const QString executable = ConfigStep::gameExecutable(bundle);
    TestFolders::writeFile(executable, "game");
    TestFolders::writeFile(m_row->path() + "/scripts/_common.sh", check.toUtf8() + '\n');
    // An older link is replaced in place, not followed.
    QVERIFY(QDir().mkpath(m_row->path() + "/elsewhere"));
    QVERIFY(QFile::link(m_row->path() + "/elsewhere", m_row->path() + "/orig.bin"));

    const Ran ran = runStep(ConfigStep::script(bundle), m_row->path(),
                            {{"GALVORIN_SHIM_STATE", m_row->path() + "/shims"},
                             {"PATH", TestFolders::fixtures() + "/Shims:" + qEnvironmentVariable("PATH")}});
    QVERIFY2(ran.status == status, qPrintable(QString("status %1:\n").arg(ran.status) + ran.lines.join('\n')));
    QCOMPARE(ran.lines.value(0), "orig.bin -> " + executable);
    QCOMPARE(QFileInfo(m_row->path() + "/orig.bin").symLinkTarget(), executable);
    QVERIFY(QDir(m_row->path() + "/elsewhere").isEmpty());
    QVERIFY(!QFile::exists(m_row->path() + "/canary"));
    const QString stored = m_row->path() + "/shims/defaults/local.recomp.galvorineverline/GamePath";
    if (status == 0)
        QCOMPARE(QString::fromUtf8(TestFolders::readFile(stored)), bundle);
    else
        QVERIFY(!QFile::exists(stored));
}

void StepScriptsTest::convert_data()
{
    QTest::addColumn<QString>("recompiler");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines");

    const QString writes = "mkdir -p gen2 && echo 'int t;' > gen2/tables.c\n";
    QTest::newRow("converted")
        << writes + "echo \"recompiling $* with $RECOMP_EXTRA_STARTS\"\necho 'UNSUPPORTED op'" << 0
        << QStringList{"recompiling orig.bin 2cd0 13ec120 gen2 --hle game/hle.txt with game/starts.txt"};
    QTest::newRow("nothing printed but what grep holds back") << writes + "echo 'UNSUPPORTED op'" << 0 << QStringList{};
    QTest::newRow("a failure after writing tables.c")
        << writes + "echo broken; exit 3" << 3
        << QStringList{"broken", "conversion failed: the recompiler ended with status 3"};
    QTest::newRow("no tables.c") << QString("echo nothing made") << 1
                                 << QStringList{"nothing made", "conversion failed: gen2/tables.c was not produced"};
    // Steam updating the game while the recompiler reads it: what it read is not the game checked.
    QTest::newRow("the game changes while it is read")
        << writes + "echo 'other bytes' > game/Galvorin3" << 1
        << QStringList{"conversion failed: the game changed while it was being converted"};
    QTest::newRow("the game changed before")
        << "[ \"$(cat game/Galvorin3)\" = game ] || echo 'read other bytes'\n" + writes << 1
        << QStringList{"conversion failed: the game changed while it was being converted"};
}

void StepScriptsTest::convert()
{
    QFETCH(QString, recompiler);
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    const QString root = m_row->path();
    TestFolders::makeExecutable(root + "/.venv/bin/python3", "#!/usr/bin/env bash\nshift\n" + recompiler.toUtf8() + '\n');
    // orig.bin is a link to the game, as the connect step leaves it.
    TestFolders::writeFile(root + "/game/Galvorin3", "game");
    QVERIFY(QFile::link(root + "/game/Galvorin3", root + "/orig.bin"));
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash("game", QCryptographicHash::Sha256).toHex());
    if (QTest::currentDataTag() == QByteArray("the game changed before"))
        TestFolders::writeFile(root + "/game/Galvorin3", "other");
    for (const char* old : {"gen2/old.c", "build/gen2/old.o", "build/installer-translated.stamp"})
        TestFolders::writeFile(root + '/' + old, "old");
    const Ran ran = runStep(ConvertStep::script(root + "/build/installer-translated.stamp", digest), root);
    if (lines.join('\n').contains("the game changed"))
        QVERIFY2(!QFile::exists(root + "/gen2/tables.c"), "the other bytes' conversion is left to build from");
    QVERIFY2(ran.lines == lines, qPrintable(ran.lines.join('\n')));
    QVERIFY2(ran.status == status, qPrintable(QString("status %1:\n").arg(ran.status) + ran.lines.join('\n')));
    // Nothing of an earlier conversion is left to pass for this one.
    for (const char* old : {"gen2/old.c", "build/gen2/old.o", "build/installer-translated.stamp"})
        QVERIFY2(!QFile::exists(root + '/' + old), old);
}

void StepScriptsTest::compileRunsMakeWithTheEnvironmentsTools()
{
    const QString root = m_row->path();
    TestFolders::writeFile(root + "/Makefile", "app:\n\t@echo \"first in PATH: $$(echo $$PATH | cut -d: -f1)\"\n"
                                               "other:\n\t@echo wrong target\n");
    const Ran ran = runStep(CompileStep::script(3), root);
    QCOMPARE(ran.status, 0);
    QCOMPARE(ran.lines, QStringList{"first in PATH: " + QDir(root).canonicalPath() + "/.venv/bin"});
}

void StepScriptsTest::bundle_data()
{
    QTest::addColumn<QString>("bundling");
    QTest::addColumn<bool>("olderApp");
    QTest::addColumn<int>("status");

    QTest::newRow("the app is made") << "mkdir -p build/GalvorinEverlineRecomp.app" << false << 0;
    QTest::newRow("success without the app") << "echo 'all fine, says the port'" << false << 1;
    QTest::newRow("an older app does not pass for a new one") << "echo 'all fine, says the port'" << true << 1;
    QTest::newRow("the bundling fails") << "mkdir -p build/GalvorinEverlineRecomp.app; exit 4" << false << 1;
}

void StepScriptsTest::bundle()
{
    QFETCH(QString, bundling);
    QFETCH(bool, olderApp);
    QFETCH(int, status);
    const QString root = m_row->path();
    TestFolders::writeFile(root + "/scripts/bundle.sh", bundling.toUtf8() + '\n');
    if (olderApp)
        TestFolders::writeFile(root + "/build/GalvorinEverlineRecomp.app/Contents/Info.plist", "old");
    const Ran ran = runStep(AppStep::script(), root);
    QVERIFY2(ran.status == status, qPrintable(QString("status %1:\n").arg(ran.status) + ran.lines.join('\n')));
    if (status == 0)
        QVERIFY(QFileInfo::exists(root + "/build/GalvorinEverlineRecomp.app"));
    QVERIFY(!QFile::exists(root + "/build/GalvorinEverlineRecomp.app/Contents/Info.plist"));
    if (status != 0)
        QCOMPARE(ran.lines.value(ran.lines.size() - 1), QStringLiteral("the app was not made: see logs/bundle.log"));
}

void StepScriptsTest::copy_data()
{
    QTest::addColumn<QString>("applications");
    QTest::addColumn<QByteArray>("ditto");  // empty: the tests' own shim
    QTest::addColumn<int>("status");

    const QByteArray full = "#!/bin/sh\nmkdir -p \"$2/Contents\" && echo part > \"$2/Contents/part\"\n"
                            "echo 'ditto: No space left on device' >&2\nexit 28\n";
    QTest::newRow("a new folder") << "Applications" << QByteArray() << 0;
    QTest::newRow("a quote in the path") << "o'neil's Applications" << QByteArray() << 0;
    QTest::newRow("a full disk: no half copy") << "Applications" << full << 28;
}

void StepScriptsTest::copy()
{
    QFETCH(QString, applications);
    QFETCH(QByteArray, ditto);
    QFETCH(int, status);
    const QString root = m_row->path();
    const QString source = root + "/code/build/GalvorinEverlineRecomp.app";
    TestFolders::writeFile(source + "/Contents/MacOS/GalvorinEverlineRecomp", "new");
    const QString folder = root + '/' + applications;
    const QString target = folder + "/GalvorinEverlineRecomp.app";
    const QString copying = CopyStep::copyingPlace(target);
    QCOMPARE(copying, folder + "/.GalvorinEverlineRecomp.app.copying");
    // The older app stays as it is, and so does what a cut-short copy left.
    TestFolders::writeFile(target + "/Contents/older-only", "old");
    TestFolders::writeFile(copying + "/Contents/left-over", "cut short");
    if (!ditto.isEmpty())
        TestFolders::makeExecutable(root + "/stubs/ditto", ditto);
    const Ran ran = runStep(CopyStep::script(source, folder), root,
                            {{"GALVORIN_SHIM_STATE", root + "/shims"},
                             {"PATH", root + "/stubs:" + TestFolders::fixtures() + "/Shims:" + qEnvironmentVariable("PATH")}});
    QVERIFY2(ran.status == status, qPrintable(ran.lines.join('\n')));
    QCOMPARE(TestFolders::readFile(target + "/Contents/older-only"), QByteArray("old"));
    QVERIFY(!QFile::exists(copying + "/Contents/left-over"));
    if (status == 0)
        QCOMPARE(TestFolders::readFile(copying + "/Contents/MacOS/GalvorinEverlineRecomp"), QByteArray("new"));
    else
        QVERIFY(!QFileInfo::exists(copying));
}

QTEST_GUILESS_MAIN(StepScriptsTest)
#include "tst_step_scripts.moc"
