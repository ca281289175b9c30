// The installer from the Terminal: the real program, run as the user runs it with no display, in the
// rehearsal's sandbox: an install of the sample port, Control-C in the compile, a wrong game, the
// requirements and the command line's own answers.
#include "TestFolders.h"

#include "App/TerminationSignal.h"
#include "Installer/InstallRun.h"
#include "Shell/ProcessTable.h"
#include "Shell/Shell.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <csignal>

Q_DECLARE_METATYPE(QList<int>)

namespace {

const QString appName = QStringLiteral("GalvorinEverlineRecomp.app");
const QString steamGame =
    QStringLiteral("/home/Library/Application Support/Steam/steamapps/common/Galvorin Everline/Galvorin3.app");

QStringList linesOf(const QString& path)
{
    return QString::fromUtf8(TestFolders::readFile(path)).split('\n', Qt::SkipEmptyParts);
}

// A python3 program that runs its arguments with the standard output on a terminal of COLUMNS
// columns (a pseudo-terminal; a Mac has python3 but no `script` that both systems call alike) and
// copies what the terminal showed to its own standard output.
constexpr char onATerminal[] = R"(
import fcntl, os, struct, subprocess, sys, termios
master, slave = os.openpty()
fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, int(os.environ["COLUMNS"]), 0, 0))
program = subprocess.Popen(sys.argv[1:], stdout=slave)
os.close(slave)
while True:
    try:
        chunk = os.read(master, 65536)
    except OSError:
        break
    if not chunk:
        break
    sys.stdout.buffer.write(chunk)
sys.exit(program.wait())
)";

// What a finished run of the program said.
struct Ran {
    int status = -1;
    QString out;
    QString err;
};

}  // namespace

class AppTerminalTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void installsTheSamplePort_data();
    void installsTheSamplePort();
    void progressInPlaceOnATerminal();
    void signalsStopTheCompile_data();
    void signalsStopTheCompile();
    void refusedBeforeTheInstall_data();
    void refusedBeforeTheInstall();
    void requirements_data();
    void requirements();
    void commandLine_data();
    void commandLine();
    void checkForUpdates_data();
    void checkForUpdates();
    void remove_data();
    void remove();

private:
    // The program in the sandbox as ./run starts it, with no display and the test's stubs first on
    // PATH; every process it starts carries the test's mark.
    void start(QProcess& program, const QStringList& arguments, const QStringList& moreEnvironment = {},
               const QStringList& before = {});
    Ran run(const QStringList& arguments, const QStringList& moreEnvironment = {});
    // With `typed` on its standard input, which then ends.
    Ran runAnswering(const QStringList& arguments, const QByteArray& typed);
    static Ran ended(QProcess& program);
    // A compiler that says when the first of the game's files has come to it ("held" among the
    // signals), then holds it; the other compiles, the system check's included, are the real one's.
    void holdTheCompile(bool ignoringSigterm) const;
    QList<ProcessEntry> leftRunning() const { return ProcessTable::read(m_mark.toUtf8()).marked(); }
    QString logFile() const { return m_sandbox + "/home/Library/Logs/Galvorin Mac Installer.log"; }

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_sandbox;
    QString m_stubs;
    QString m_signals;
    QString m_mark;
};

void AppTerminalTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_sandbox = m_root->path() + "/sandbox";
    const CommandResult made = TestFolders::run(
        {"bash", QDir::cleanPath(TestFolders::fixtures() + "/../../../tools/make-rehearsal-sandbox.sh"), m_sandbox});
    QVERIFY2(made.status == 0, qPrintable(made.output));
    m_stubs = m_root->path() + "/stubs";
    m_signals = m_root->path() + "/signals";
    QVERIFY(QDir().mkpath(m_stubs) && QDir().mkpath(m_signals));
    m_mark = "GALVORIN_TERMINAL_TEST=" + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void AppTerminalTest::cleanup()
{
    // What a test left on purpose, or by a fault, ends with it.
    for (const ProcessEntry& entry : leftRunning())
        ::kill(pid_t(entry.pid), SIGKILL);
    m_root.reset();
}

void AppTerminalTest::start(QProcess& program, const QStringList& arguments, const QStringList& moreEnvironment,
                            const QStringList& before)
{
    const QString home = m_sandbox + "/home";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "GIT_CONFIG_GLOBAL"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("XDG_CACHE_HOME", home + "/.cache");
    environment.insert("XDG_DATA_HOME", home + "/.local/share");
    environment.insert("XDG_STATE_HOME", home + "/.local/state");
    environment.insert("PATH", m_stubs + ':' + m_sandbox + "/bin:" + environment.value("PATH"));
    environment.insert("GALVORIN_SHIM_STATE", m_sandbox + "/shim-state");
    environment.insert("TMPDIR", m_sandbox + "/tmp");
    QVERIFY(QDir().mkpath(m_sandbox + "/tmp") && QDir().mkpath(home + "/.local/share"));
    environment.insert("LANGUAGE", "en");
    environment.insert(m_mark.section('=', 0, 0), m_mark.section('=', 1));
    for (const QString& setting : moreEnvironment)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    program.setProcessEnvironment(environment);
    const QStringList command = before + QStringList{QStringLiteral(GALVORIN_INSTALLER), "--rehearsal", m_sandbox} + arguments;
    program.start(command.first(), command.mid(1));
    QVERIFY(program.waitForStarted());
}

Ran AppTerminalTest::ended(QProcess& program)
{
    Ran ran;
    if (!program.waitForFinished(180000) || program.exitStatus() != QProcess::NormalExit)
        return ran;
    ran.status = program.exitCode();
    ran.out = QString::fromUtf8(program.readAllStandardOutput());
    ran.err = QString::fromUtf8(program.readAllStandardError());
    return ran;
}

Ran AppTerminalTest::run(const QStringList& arguments, const QStringList& moreEnvironment)
{
    QProcess program;
    start(program, arguments, moreEnvironment);
    return ended(program);
}

Ran AppTerminalTest::runAnswering(const QStringList& arguments, const QByteArray& typed)
{
    QProcess program;
    start(program, arguments);
    program.write(typed);
    program.closeWriteChannel();
    return ended(program);
}

void AppTerminalTest::holdTheCompile(bool ignoringSigterm) const
{
    const QString realCC = QStandardPaths::findExecutable("cc");
    QVERIFY(!realCC.isEmpty());
    TestFolders::makeExecutable(
        m_stubs + "/cc",
        ("#!/bin/sh\n" + QString(ignoringSigterm ? "trap '' TERM\n" : "") +
         "for a; do case \"$a\" in gen2/*.c)\n"
         "  touch " + Shell::quoted(m_signals + "/held") + "\n"
         "  while :; do sleep 0.02; done;;\n"
         "esac; done\n"
         "exec " + Shell::quoted(realCC) + " \"$@\"\n").toUtf8());
}

void AppTerminalTest::installsTheSamplePort_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("app");  // where the app is, in the sandbox
    QTest::addColumn<bool>("ffmpeg");
    QTest::newRow("as the window's pages offer it") << QStringList() << "Applications/" + appName << true;
    QTest::newRow("a code folder of its own, no FFmpeg, the app left where it was built")
        << QStringList{"--code-folder", "CODE", "--no-ffmpeg", "--keep-in-build-folder"} << "code/build/" + appName
        << false;
}

void AppTerminalTest::installsTheSamplePort()
{
    QFETCH(QStringList, options);
    QFETCH(QString, app);
    QFETCH(bool, ffmpeg);
    options.replaceInStrings("CODE", m_sandbox + "/code");

    const Ran ran = run(QStringList{"--install"} + options);
    QVERIFY2(ran.status == 0, qPrintable(ran.out + ran.err));
    QVERIFY2(ran.err.isEmpty(), qPrintable(ran.err));

    // The requirements, the game, then each step's start and end with its time.
    const QStringList out = ran.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(out.value(0).startsWith("Met: A Mac with an Apple chip. "), qPrintable(ran.out));
    QVERIFY(out.contains("Found it! This is the right version of the game."));
    QVERIFY(out.contains(m_sandbox + steamGame));
    const QRegularExpression start("^\\d\\d:\\d\\d:\\d\\d  Started: Build the game \\(the longest step\\)$");
    const QRegularExpression end("^\\d\\d:\\d\\d:\\d\\d  Done: Build the game \\(the longest step\\) \\(\\d+:\\d\\d\\)$");
    const qsizetype started = out.indexOf(start);
    const qsizetype done = out.indexOf(end);
    QVERIFY2(started >= 0 && done > started, qPrintable(ran.out));
    QCOMPARE(out.value(done + 1), QStringLiteral("          301 of 301 files"));
    QCOMPARE(out.filter(QRegularExpression("  Started: ")).size(), out.filter(QRegularExpression("  Done: ")).size());
    QCOMPARE(!out.filter("Started: Install FFmpeg, for the videos").isEmpty(), ffmpeg);
    // Into a pipe, the progress comes in plain lines, and nothing draws in place.
    QVERIFY2(!out.filter(QRegularExpression("^\\d+% · Build the game \\(the longest step\\) · \\d+ of 301 files$")).isEmpty(),
             qPrintable(ran.out));
    QVERIFY(!ran.out.contains('\r') && !ran.out.contains('\033'));
    QCOMPARE(out.last(), "The install is done: the app is at " + m_sandbox + '/' + app + '.');

    // The app runs, and is where the options put it.
    const QString program = m_sandbox + '/' + app + "/Contents/MacOS/GalvorinEverlineRecomp";
    const CommandResult launched = TestFolders::run({program});
    QCOMPARE(launched.status, 0);
    QVERIFY2(launched.output.startsWith("Galvorin Everline (sample port): 300 units"), qPrintable(launched.output));
    QCOMPARE(QFile::exists(m_sandbox + "/Applications/" + appName), app.startsWith("Applications/"));
    QCOMPARE(linesOf(m_sandbox + "/shim-state/calls.log").contains("brew install ffmpeg pkg-config"), ffmpeg);

    // The window's log file and saved choices.
    QCOMPARE(linesOf(logFile()).last(), "The install is done: the app is at " + m_sandbox + '/' + app + '.');
    const QString defaults = QString::fromUtf8(TestFolders::readFile(m_sandbox + "/home/Library/Preferences/GalvorinInstaller.ini"));
    QVERIFY2(defaults.contains("codeDir=" + (options.isEmpty() ? m_sandbox + "/home/galvorin-everline-recomp" : m_sandbox + "/code")),
             qPrintable(defaults));
    QVERIFY(leftRunning().isEmpty());
}

void AppTerminalTest::progressInPlaceOnATerminal()
{
    const int columns = 40;
    QProcess program;
    start(program, {"--install"}, {"TERM=xterm", "COLUMNS=" + QString::number(columns)},
          {"python3", "-c", QString::fromLatin1(onATerminal)});
    const Ran ran = ended(program);
    QVERIFY2(ran.status == 0, qPrintable(ran.out + ran.err));

    // The terminal ends its lines with a carriage return. A line's own text comes after its last
    // clearing; what came between two clearings was a progress line drawn there and cleared.
    const QString clear = QStringLiteral("\r\033[2K");
    QStringList drawn;
    QStringList lines;
    for (const QString& line : ran.out.split("\r\n")) {
        const QStringList pieces = line.split(clear);
        drawn += pieces.mid(1, pieces.size() - 2).filter(QRegularExpression("."));
        lines.append(pieces.last());
    }
    QVERIFY2(!drawn.filter(QRegularExpression("^\\d+% · Build the game")).isEmpty(), qPrintable(drawn.join('\n')));
    // Every drawing fits in the line, with a column to spare, so that the next one replaces it.
    for (const QString& progress : drawn)
        QVERIFY2(progress.size() <= columns - 1, qPrintable(progress));
    // No step's line is drawn over, and none is left with a progress line on it.
    QVERIFY(lines.indexOf(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d  Done: Build the game \\(the longest step\\) \\(\\d+:\\d\\d\\)$")) >= 0);
    QCOMPARE(lines.filter(QRegularExpression("%")).filter(QRegularExpression("^\\d\\d:")).size(), 0);
    QCOMPARE(lines.filter(QRegularExpression(".")).last(),
             "The install is done: the app is at " + m_sandbox + "/Applications/" + appName + '.');
}

void AppTerminalTest::signalsStopTheCompile_data()
{
    QTest::addColumn<QList<int>>("sent");  // sent in turn, each once the one before is heard
    QTest::addColumn<bool>("ignoresTerm");    // the compiler
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");  // the log's line before the stop's, if any
    QTest::newRow("Control-C") << QList<int>{SIGINT} << false << 130 << QString();
    QTest::newRow("Control-C, to a compiler that ignores SIGTERM until it is killed")
        << QList<int>{SIGINT} << true << 130 << QString();
    QTest::newRow("Control-C twice, while the compiler ignores the first: the program ends at once")
        << QList<int>{SIGINT, SIGINT} << true << 130 << QString();
    QTest::newRow("SIGTERM, as the window takes it") << QList<int>{SIGTERM} << false << 143
                                                     << TerminationSignal::sigtermReason;
}

void AppTerminalTest::signalsStopTheCompile()
{
    QFETCH(QList<int>, sent);
    QFETCH(bool, ignoresTerm);
    QFETCH(int, status);
    QFETCH(QString, reason);
    holdTheCompile(ignoresTerm);
    QProcess program;
    start(program, {"--install"});
    QVERIFY(TestFolders::waitFor([&] { return QFile::exists(m_signals + "/held"); }, 120000));
    QCOMPARE(::kill(pid_t(program.processId()), sent[0]), 0);
    if (sent.size() == 2) {
        QVERIFY(TestFolders::waitFor([&] { return program.readAllStandardError().contains("Stopping the install"); }));
        QCOMPARE(::kill(pid_t(program.processId()), sent[1]), 0);
    }
    const Ran ran = ended(program);
    QCOMPARE(ran.status, status);
    if (sent[0] == SIGINT) {
        QVERIFY2(ran.err.endsWith("You stopped the install. Run the same command again to pick up where it left off.\n"),
                 qPrintable(ran.err));
    }
    QVERIFY2(!ran.out.split('\n').filter(QRegularExpression("  Started: Build the game")).isEmpty(), qPrintable(ran.out));

    // The window's Stop, and its line in the log file: last, after a Stop; at once after SIGTERM
    // has said why, when the program's end could not wait for the script's last lines.
    const QStringList log = linesOf(logFile());
    if (reason.isEmpty()) {
        QCOMPARE(log.last(), InstallRun::stopMessage);
    } else {
        const qsizetype said = log.indexOf(reason);
        QVERIFY2(said >= 0 && log.value(said + 1) == InstallRun::stopMessage, qPrintable(log.join('\n')));
    }
    if (sent.size() == 1) {
        QVERIFY2(!ran.out.split('\n').filter(QRegularExpression("  Stopped: Build the game \\(the longest step\\) \\(\\d+:\\d\\d\\)$")).isEmpty(),
                 qPrintable(ran.out));
        // The run ended once its scripts had: nothing of it is left.
        QVERIFY(leftRunning().isEmpty());
    }
    QVERIFY(!QFile::exists(m_sandbox + "/Applications/" + appName));
}

void AppTerminalTest::refusedBeforeTheInstall_data()
{
    QTest::addColumn<QString>("setting");  // what stands in the install's way
    QTest::addColumn<QString>("sentence");
    QTest::newRow("another version of the game") << "other version" << "This is a different version of the game.";
    QTest::newRow("a game with no program inside") << "no program" << "That isn't the Mac version of Galvorin Everline.";
    QTest::newRow("no game in Steam's libraries, and none named")
        << "no game" << "There's no copy of Galvorin Everline in your Steam libraries. Name the game with --game PATH.";
    QTest::newRow("a code folder whose path has spaces")
        << "spaces" << "The build can't work in a folder whose path has spaces in it. Choose another folder.";
    QTest::newRow("another install in the same folder, the window's lock held")
        << "locked" << "Another installer is working in this folder.";
}

void AppTerminalTest::refusedBeforeTheInstall()
{
    QFETCH(QString, setting);
    QFETCH(QString, sentence);
    QStringList options{"--install"};
    QProcess first;
    if (setting == "no game") {
        QVERIFY(QDir(m_sandbox + steamGame).removeRecursively());
    } else if (setting == "spaces") {
        options << "--code-folder" << m_sandbox + "/my code";
    } else if (setting == "locked") {
        // An install that holds the code folder, its compile waiting.
        holdTheCompile(false);
        start(first, {"--install"});
        QVERIFY(TestFolders::waitFor([&] { return QFile::exists(m_signals + "/held"); }, 120000));
    } else {
        const QString copy = m_root->path() + "/copy/Galvorin3.app";
        QVERIFY(QDir().mkpath(copy + "/Contents/MacOS"));
        if (setting == "other version")
            TestFolders::writeFile(copy + "/Contents/MacOS/Galvorin3", "another build\n");
        options << "--game" << copy;
    }

    const Ran ran = run(options);
    QCOMPARE(ran.status, 1);
    QVERIFY2(ran.err.startsWith(sentence + '\n'), qPrintable(ran.err));
    if (setting == "locked") {
        // The first goes on, and ends as it would have.
        QCOMPARE(::kill(pid_t(first.processId()), SIGINT), 0);
        QCOMPARE(ended(first).status, 130);
        return;
    }
    // Nothing was installed, nor the choices saved.
    QVERIFY(!QFile::exists(logFile()));
    QVERIFY(!QFile::exists(m_sandbox + "/home/galvorin-everline-recomp"));
    QVERIFY(!QFile::exists(m_sandbox + "/home/Library/Preferences/GalvorinInstaller.ini"));
}

void AppTerminalTest::requirements_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("met");
    QTest::newRow("--check, met") << "--check" << true;
    QTest::newRow("--check, no developer tools") << "--check" << false;
    QTest::newRow("--install, no developer tools") << "--install" << false;
}

void AppTerminalTest::requirements()
{
    QFETCH(QString, command);
    QFETCH(bool, met);
    const Ran ran = run({command}, met ? QStringList() : QStringList{"GALVORIN_SHIM_NO_DEVELOPER_TOOLS=1"});
    QCOMPARE(ran.status, met ? 0 : 3);
    const QStringList out = ran.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(out.size(), 5);
    QCOMPARE(out.value(0), "Met: A Mac with an Apple chip. Yours has one.");
    QCOMPARE(out.value(1), "Met: macOS 14 Sonoma or newer. You have macOS 15.");
    QCOMPARE(out.value(2), met ? QStringLiteral("Met: Apple's developer tools. Installed. Your Mac uses these to build the game.")
                               : QStringLiteral("Missing: Apple's developer tools. Free from Apple. Your Mac uses them to build the game."));
    QVERIFY(out.value(3).startsWith("Warning: FFmpeg, for the game's videos. "));
    QVERIFY(out.value(4).startsWith("Met: Storage space. "));
    QCOMPARE(ran.err, met ? QString() : QStringLiteral("This Mac doesn't meet the requirements above yet.\n"));
    QVERIFY(!QFile::exists(logFile()));
}

void AppTerminalTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("out");  // lines that begin so
    QTest::addColumn<QString>("reason");   // the first line of the standard error
    QTest::newRow("--help")
        << QStringList{"--help"} << 0
        << QStringList{"Usage: ", "  --install ", "  --check ", "  --game <PATH> ", "  --code-folder <PATH> ",
                       "  --no-ffmpeg ", "  --keep-in-build-folder ", "  --rehearsal <SANDBOX> ", "  -v, --version "}
        << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringList{"GalvorinInstaller 1."} << QString();
    QTest::newRow("an unknown option") << QStringList{"--install", "--fast"} << 2 << QStringList()
                                       << "Unknown option 'fast'.";
    QTest::newRow("an option without its value") << QStringList{"--install", "--game"} << 2 << QStringList()
                                                  << "Missing value after '--game'.";
    QTest::newRow("both commands") << QStringList{"--install", "--check"} << 2 << QStringList()
                                   << "Choose one of --install, --check, --check-for-updates and --remove.";
    QTest::newRow("an install's option with --check") << QStringList{"--check", "--no-ffmpeg"} << 2 << QStringList()
                                                      << "--no-ffmpeg goes with --install.";
    QTest::newRow("an argument") << QStringList{"--install", "now"} << 2 << QStringList()
                                 << "Unexpected argument: now";
}

void AppTerminalTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, out);
    QFETCH(QString, reason);
    const Ran ran = run(arguments);
    QCOMPARE(ran.status, status);
    const QStringList lines = ran.out.split('\n');
    for (const QString& begins : out) {
        QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.startsWith(begins); }),
                 qPrintable(begins + "\n" + ran.out));
    }
    if (reason.isEmpty()) {
        QCOMPARE(ran.err, QString());
    } else {
        QCOMPARE(ran.err, reason + "\nRun GalvorinInstaller --help to see the options.\n");
        QCOMPARE(ran.out, QString());
    }
    QVERIFY(!QFile::exists(logFile()));
}

void AppTerminalTest::checkForUpdates_data()
{
    QTest::addColumn<QString>("upstream");  // none: no install yet
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("not installed") << QString() << 1 << QString()
                                   << "Galvorin Everline isn't installed here yet: install it with --install.";
    QTest::newRow("the same main") << "same" << 0 << "You have the latest version" << QString();
    QTest::newRow("a newer main") << "newer" << 0 << "An update is available" << QString();
    QTest::newRow("no connection") << "gone" << 1 << QString()
                                   << "Couldn't check for updates. Check your internet connection.";
}

void AppTerminalTest::checkForUpdates()
{
    QFETCH(QString, upstream);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const QString port = m_sandbox + "/sample/port";
    if (!upstream.isEmpty()) {
        const Ran installed = run({"--install", "--no-ffmpeg"});
        QVERIFY2(installed.status == 0, qPrintable(installed.out + installed.err));
    }
    if (upstream == "newer") {
        TestFolders::writeFile(port + "/NEWS", "A newer version.\n");
        QCOMPARE(TestFolders::run({"git", "-C", port, "add", "NEWS"}).status, 0);
        QCOMPARE(TestFolders::run({"git", "-C", port, "-c", "user.name=Port maintainer", "-c", "user.email=maintainer@example.com",
                                  "commit", "-q", "-m", "A newer version"})
                 .status,
             0);
    } else if (upstream == "gone") {
        // The rehearsal needs its sample port: the checkout's origin is what can't be reached.
        QCOMPARE(TestFolders::run({"git", "-C", m_sandbox + "/home/galvorin-everline-recomp", "remote", "set-url",
                                   "origin", "file://" + m_sandbox + "/unreachable/port"})
                     .status,
                 0);
    }
    const Ran ran = run({"--check-for-updates"});
    QCOMPARE(ran.status, status);
    QCOMPARE(ran.out.trimmed(), out);
    QCOMPARE(ran.err.trimmed(), err);
}

void AppTerminalTest::remove_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("moved");
    QTest::newRow("--yes") << QStringList{"--yes"} << QByteArray() << true;
    QTest::newRow("asked, and y typed") << QStringList() << QByteArray("y\n") << true;
    QTest::newRow("asked, and Return typed") << QStringList() << QByteArray("\n") << false;
    QTest::newRow("asked, and the input ends") << QStringList() << QByteArray() << false;
}

void AppTerminalTest::remove()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, typed);
    QFETCH(bool, moved);

    const Ran installed = run({"--install", "--no-ffmpeg"});
    QVERIFY2(installed.status == 0, qPrintable(installed.out + installed.err));
    const QString app = m_sandbox + "/Applications/" + appName;
    const QString codeDir = m_sandbox + "/home/galvorin-everline-recomp";

    const Ran ran = runAnswering(QStringList{"--remove"} + options, typed);
    QCOMPARE(ran.status, moved ? 0 : 1);
    const QStringList out = ran.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(out.value(0), "These go to the Trash:");
    QVERIFY2(out.value(1).startsWith("  The app " + appName + " ("), qPrintable(ran.out));
    QVERIFY2(out.value(2).startsWith("  The code folder galvorin-everline-recomp, with its build ("), qPrintable(ran.out));
    QCOMPARE(out.filter("Move them to the Trash? [y/N]").size(), options.isEmpty() ? 1 : 0);
    QCOMPARE(out.last().endsWith(moved ? "Your copy of the game in Steam is as it was." : "Nothing was moved."), true);
    QCOMPARE(QFile::exists(app), !moved);
    QCOMPARE(QFile::exists(codeDir), !moved);
    const QString trash = m_sandbox + "/home/.local/share/Trash/files/";
    QCOMPARE(QFile::exists(trash + appName), moved);
    QCOMPARE(QFile::exists(trash + "galvorin-everline-recomp"), moved);
    // Forgotten, or not: the next check finds the game installed only when nothing moved.
    const Ran again = run({"--check-for-updates"});
    QCOMPARE(again.status, moved ? 1 : 0);
}

QTEST_MAIN(AppTerminalTest)
#include "tst_app_terminal.moc"
