/*
 * Checks the installer's model without a window: the wizard's page rules, the requirements, the
 * log on screen and in the file, the diagnosis of a failed step, the progress figure and the
 * running of a script. A test builds its model on a fake platform in a temporary folder, puts
 * state into it through the probes, and reads the result back through the model's public getters.
 * Tables feed most of the tests, one row a case. Log tests open the file before they append,
 * because the run header and the lines after it are compared as one text. Tests with background
 * work wait for its end before they compare the outcome.
 */
#include "InstallerProbe.h"
#include "FakePlatform.h"
#include "InstallLogProbe.h"
#include "Installer/Installer.h"
#include "Installer/Steps/StepList.h"
#include "TestFolders.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>
#include <ctime>

namespace {

// A model on a simulated Mac whose home lies in a temporary folder.
struct Fixture {
    // The order of these members matters: the platform needs the folder's path and the model needs
    // the platform. They are destroyed in reverse, so the model is gone before its folder is
    // deleted.
    QTemporaryDir dir;
    FakePlatform platform{dir.path()};
    Installer model{platform};

    QString logPath() const { return platform.home + "/Library/Logs/Galvorin Mac Installer.log"; }
};

// Lines as the tables write them: a progress line carries its carriage return.
void appendAll(Installer& model, const QStringList& lines)
{
    // The carriage return only marks the kind of line here. It is cut off and becomes the true
    // argument, so "5%\r" is appended as the progress line "5%".
    for (const QString& line : lines) {
        if (line.endsWith('\r'))
            InstallerProbe::log(model).append(line.chopped(1), true);
        else
            InstallerProbe::log(model).append(line);
    }
}

QStringList numbered(int from, int to)
{
    QStringList lines;
    for (int i = from; i <= to; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    return lines;
}

// The zone is part of the pattern, so a header stamped +0900 does not match. Nothing anchors the
// pattern to the start of the text; linesAfterHeader checks the position itself.
const QRegularExpression headerPattern(QStringLiteral("\n---- (\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}) \\+0000 ----\n"));

// The file's lines after its one header.
QStringList linesAfterHeader(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const QRegularExpressionMatch header = headerPattern.match(text);
    // A header further down does not count, since something would stand before it. The text
    // returned instead equals no expected list, so the comparison fails and prints the reason.
    if (!header.hasMatch() || header.capturedStart() != 0)
        return {"<no header at the start>"};
    // The split keeps the empty piece after the last line feed: "a\nb\n" gives "a", "b" and "".
    // Callers therefore add an empty string to what they expect, and a missing final line feed
    // shows as a difference.
    return text.mid(header.capturedEnd()).split('\n');
}

// The title stays unset. Tests of a diagnosis must fill it in, because the general message and the
// search for the step's header depend on it.
Step step(Step::Kind kind, Step::State state = Step::State::waiting, std::optional<double> progress = {})
{
    Step result;
    result.kind = kind;
    result.state = state;
    result.progress = progress;
    return result;
}

// The messages are compared whole, so a change of wording in the installer has to be made here as
// well.
const QString internet = "Couldn't reach the internet. Check your Wi-Fi, then click Try Again.";
const QString storage =
    "Your Mac ran out of storage space. Free up some space (about 4 GB), then click Try Again.";
const QString tools =
    "Apple's developer tools aren't working. Go back to Requirements and install them again.";
const QString version =
    "Your copy of the game is a different version from the one this port was made for. Go back to Your "
    "Game and choose the Steam copy of Galvorin Everline for Mac.";

// The title comes with a small first letter, as it stands inside the sentence: a step titled "Make
// the app" is expected as "make the app".
QString general(const QString& lowerTitle)
{
    return "Something went wrong while doing \"" + lowerTitle +
           "\". Click Try Again. If it fails again, click Copy Details and send them to whoever is "
           "helping you, or post them in an issue on the project's GitHub page.";
}

}  // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data has filled in.
// The fixtures are local to the test functions, so no row sees the log or the steps of another.
class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStart();
    void wizardRules_data();
    void wizardRules();
    void requirementsMet_data();
    void requirementsMet();
    void screenLog_data();
    void screenLog();
    void logFileAcrossTwoRuns();
    void screenLogTrimmedInOneRemoval();
    void unavailableLogFile_data();
    void unavailableLogFile();
    void copyDetails_data();
    void copyDetails();
    void diagnose_data();
    void diagnose();
    void diagnosisWindow_data();
    void diagnosisWindow();
    void overallProgress_data();
    void overallProgress();
    void overallProgressOfOneStep_data();
    void overallProgressOfOneStep();
    void shAppliesEveryLineBeforeItsEnd_data();
    void shAppliesEveryLineBeforeItsEnd();
};

void ModelTest::initTestCase()
{
    // Far from UTC, so that a header written in local time shows.
    qputenv("TZ", "JST-9");
    // The C library takes up the changed variable here. The sign in a POSIX zone is reversed:
    // JST-9 lies nine hours east of UTC, so noon UTC reads 21:00 in local time.
    tzset();
}

// What a user meets at the first start: the Welcome page, the game looked for in the background, the
// code folder in the home folder, every option on but the conversion again, and no run yet.
void ModelTest::firstStart()
{
    Fixture f;
    const Installer& m = f.model;
    QCOMPARE(m.wizard().page(), Wizard::Page::welcome);
    QVERIFY(m.checks().requirements().isEmpty() && !m.checks().checking());
    // Start-up looks for the game in the background, with nothing to find here.
    QVERIFY(!m.choices().gameApp() && !m.checks().game() && m.checks().inspecting());
    // The values after the search are the same as before it. Only the wait tells "looked and found
    // nothing" from "not looked yet", so the next check must stay behind it.
    QVERIFY(TestFolders::waitFor([&] { return !m.checks().inspecting(); }));
    QVERIFY(!m.choices().gameApp() && !m.checks().game());
    QVERIFY(!m.choices().embeddedCheckout());
    QCOMPARE(m.choices().codeDir(), f.platform.home + "/galvorin-everline-recomp");
    QVERIFY(m.choices().installFFmpeg() && m.choices().copyToApplications() && !m.choices().convertAgain());
    QVERIFY(m.installRun().steps().isEmpty() && m.log().lines().isEmpty());
    QVERIFY(!m.installRun().running() && !m.installRun().failure() && !m.installRun().installedApp());
    QVERIFY(!InstallerProbe::job(m) && !InstallLogProbe::lastWasProgress(m.log()) && !InstallLogProbe::fileIsOpen(m.log()));
    // The path is known although no file is open yet, as the check above shows.
    QCOMPARE(m.log().fileURL(), f.logPath());
}

void ModelTest::wizardRules_data()
{
    using P = Wizard::Page;
    QTest::addColumn<P>("page");
    QTest::addColumn<bool>("met");      // the requirements
    QTest::addColumn<bool>("ready");    // the game
    QTest::addColumn<bool>("running");  // an install
    QTest::addColumn<std::optional<P>>("next");  // where Continue leads; none: it is not allowed
    QTest::addColumn<std::optional<P>>("back");

    // The value needs the column's exact type, because Qt Test compares the type of each value
    // with that of its column. A bare std::nullopt would not fit.
    const std::optional<P> none;
    QTest::newRow("welcome") << P::welcome << false << false << false << std::optional(P::requirements) << none;
    QTest::newRow("requirements met")
        << P::requirements << true << false << false << std::optional(P::game) << std::optional(P::welcome);
    // The game is ready here and Continue is still closed: the page asks for its own condition,
    // not for that of a later page.
    QTest::newRow("requirements missing")
        << P::requirements << false << true << false << none << std::optional(P::welcome);
    QTest::newRow("game ready") << P::game << true << true << false << std::optional(P::options)
                                << std::optional(P::requirements);
    QTest::newRow("game not ready") << P::game << true << false << false << none << std::optional(P::requirements);
    QTest::newRow("options: Install, not Continue")
        << P::options << true << true << false << none << std::optional(P::game);
    // This row and the next differ only in whether an install runs. The way back to the options is
    // closed during the run and opens when it ends.
    QTest::newRow("install, running") << P::install << true << true << true << none << none;
    QTest::newRow("install, ended") << P::install << true << true << false << none << std::optional(P::options);
    QTest::newRow("finish") << P::finish << true << true << false << none << none;
}

void ModelTest::wizardRules()
{
    QFETCH(Wizard::Page, page);
    QFETCH(bool, met);
    QFETCH(bool, ready);
    QFETCH(bool, running);
    QFETCH(std::optional<Wizard::Page>, next);
    QFETCH(std::optional<Wizard::Page>, back);
    // The wizard asks these functions whenever it needs an answer, in the order requirements,
    // game, install. They refer to the locals above, which have to outlive it. No Installer is
    // needed for its rules.
    Wizard wizard({[&] { return met; }, [&] { return ready; }, [&] { return running; }});
    wizard.setPage(page);
    QCOMPARE(wizard.canContinue(), next.has_value());
    QCOMPARE(wizard.backPage(), back);
    QCOMPARE(wizard.canGoBack(), back.has_value());

    // A move that is not allowed must leave the page as it is, hence value_or(page). On the
    // options page, for instance, goOn() changes nothing.
    wizard.goOn();
    QCOMPARE(wizard.page(), next.value_or(page));
    // The call above may have moved on, so the page is set again before the way back is tried.
    // From Welcome, goOn() leads to the requirements, and goBack() would then be tested from
    // there.
    wizard.setPage(page);
    wizard.goBack();
    QCOMPARE(wizard.page(), back.value_or(page));
}

void ModelTest::requirementsMet_data()
{
    using S = Requirement::State;
    QTest::addColumn<QList<Requirement::State>>("states");
    QTest::addColumn<bool>("met");
    // An empty list means that nothing has been checked. It must not pass for "nothing is
    // missing", or Continue would open before the first check.
    QTest::newRow("no check yet") << QList<S>{} << false;
    QTest::newRow("all ok") << QList<S>{S::ok, S::ok, S::ok, S::ok, S::ok} << true;
    QTest::newRow("warnings do not count") << QList<S>{S::ok, S::warning, S::ok, S::warning} << true;
    QTest::newRow("one missing") << QList<S>{S::ok, S::ok, S::missing, S::warning} << false;
    QTest::newRow("only missing") << QList<S>{S::missing} << false;
}

void ModelTest::requirementsMet()
{
    QFETCH(QList<Requirement::State>, states);
    QFETCH(bool, met);
    Fixture f;
    QList<Requirement> list;
    // The size before each append serves as the kind, so the entries get 0, 1, 2 and so on, and
    // the remainder keeps the number below 5. The kind has no part in the expected result.
    for (const Requirement::State state : states)
        list.append({Requirement::Kind(list.size() % 5), "title", "detail", state});
    InstallerProbe::setRequirements(f.model, list);
    QCOMPARE(f.model.checks().requirementsMet(), met);
}

void ModelTest::screenLog_data()
{
    QTest::addColumn<QStringList>("appended");  // a progress line ends in "\r"
    QTest::addColumn<QStringList>("screen");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<bool>("lastWasProgress");

    QStringList tenThenOne;
    // Gives "10%\r" to "100%\r". Each takes the place of the one before, and "done" takes the
    // place of the last, so one line is left of eleven.
    for (int i = 1; i <= 10; ++i)
        tenThenOne.append(QStringLiteral("%1%\r").arg(i * 10));
    tenThenOne.append("done");
    QTest::newRow("ten progress lines, then an ordinary one")
        << tenThenOne << QStringList{"done"} << QStringList{"done"} << false;
    // With no line before it there is nothing to replace, so the progress line is added. It shows
    // on screen but does not reach the file.
    QTest::newRow("progress first in an empty log is added")
        << QStringList{"5%\r"} << QStringList{"5%"} << QStringList{} << true;
    // What decides about replacing a line is whether the last one was progress, not whether the
    // texts are equal.
    QTest::newRow("identical ordinary lines are both added")
        << QStringList{"same", "same"} << QStringList{"same", "same"} << QStringList{"same", "same"} << false;
    // "1/9" is added because "compiling" is an ordinary line and must stay; "2/9" then replaces
    // "1/9". The file has "compiling" alone.
    QTest::newRow("progress after an ordinary line is added")
        << QStringList{"compiling", "1/9\r", "2/9\r"} << QStringList{"compiling", "2/9"}
        << QStringList{"compiling"} << true;
    // "b" replaces "2%", which had replaced "1%". "c" follows an ordinary line and is added, so a
    // run of progress costs no more than its own place.
    QTest::newRow("the line after a run of progress takes its place")
        << QStringList{"a", "1%\r", "2%\r", "b", "c"} << QStringList{"a", "b", "c"}
        << QStringList{"a", "b", "c"} << false;
    QTest::newRow("UTF-8 in the file") << QStringList{QStringLiteral("caf\u00e9 \u2713")}
                                       << QStringList{QStringLiteral("caf\u00e9 \u2713")}
                                       << QStringList{QStringLiteral("caf\u00e9 \u2713")} << false;
}

void ModelTest::screenLog()
{
    QFETCH(QStringList, appended);
    QFETCH(QStringList, screen);
    QFETCH(QStringList, file);
    QFETCH(bool, lastWasProgress);
    Fixture f;
    // Opening writes the run's header, which linesAfterHeader demands. The file is read below
    // while it is still open, so appended lines may not wait in a buffer.
    InstallerProbe::log(f.model).openFile();
    QVERIFY(InstallLogProbe::fileIsOpen(f.model.log()));
    appendAll(f.model, appended);
    QCOMPARE(f.model.log().lines(), screen);
    QCOMPARE(InstallLogProbe::lastWasProgress(f.model.log()), lastWasProgress);
    // Every line is in the file at once, each followed by a line feed.
    QCOMPARE(linesAfterHeader(TestFolders::readFile(f.logPath())), file + QStringList{""});
}

void ModelTest::logFileAcrossTwoRuns()
{
    Fixture f;
    // The folder for the log does not exist at first, so opening the file has to create it.
    QVERIFY(!QFileInfo::exists(f.platform.home + "/Library"));
    // A stamp holds whole seconds: a run begun at 12:00:00.7 is stamped 12:00:00, which is earlier
    // than the true start. The margin allows for that.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);

    InstallerProbe::log(f.model).openFile();
    appendAll(f.model, {"==> Download the port", "Receiving objects: 50%\r", "Receiving objects: 100%", "done"});
    // A second opening adds a header below the first run's lines. It must not empty the file, or
    // the output of the failed attempt would be lost.
    InstallerProbe::log(f.model).openFile();  // Try Again
    appendAll(f.model, {"==> Set up the build tools", "ok"});
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

    const QString text = QString::fromUtf8(TestFolders::readFile(f.logPath()));
    // Anchored at the start, so the file must begin with the blank line that precedes a header.
    // The line with 50% is absent, since it was progress.
    const QRegularExpression whole(
        "^\n---- (\\S+ \\S+) \\+0000 ----\n"
        "==> Download the port\nReceiving objects: 100%\ndone\n"
        "\n---- (\\S+ \\S+) \\+0000 ----\n"
        "==> Set up the build tools\nok\n$");
    const QRegularExpressionMatch match = whole.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    for (const int run : {1, 2}) {
        const QString stamp = match.captured(run);
        QVERIFY2(QRegularExpression("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$").match(stamp).hasMatch(),
                 qPrintable(stamp));
        QDateTime time = QDateTime::fromString(stamp, "yyyy-MM-dd HH:mm:ss");
        // The parsed text counts as local time at first. setTimeZone keeps the clock reading and
        // changes only the zone: 12:00 in JST becomes 12:00 UTC, not 03:00. Without it the times
        // would be nine hours off.
        time.setTimeZone(QTimeZone::utc());
        QVERIFY2(time >= before.addSecs(-1) && time <= after, qPrintable(stamp));
    }
    // The screen keeps both runs, without headers.
    QCOMPARE(f.model.log().lines(), (QStringList{"==> Download the port", "Receiving objects: 100%", "done",
                                        "==> Set up the build tools", "ok"}));
}

void ModelTest::screenLogTrimmedInOneRemoval()
{
    Fixture f;
    appendAll(f.model, numbered(1, 4000));
    QCOMPARE(f.model.log().lines().size(), 4000);
    QCOMPARE(f.model.log().lines().first(), "line 1");

    InstallerProbe::log(f.model).append("line 4001");
    QCOMPARE(f.model.log().lines(), numbered(1002, 4001));
    QCOMPARE(f.model.log().firstSerial(), 1001u);

    // Not trimmed again until it passes 4000 once more.
    appendAll(f.model, numbered(4002, 5001));
    // 3000 lines and 1000 new ones make exactly 4000, which is still allowed. The next append
    // removes 1001 again and leaves 2003 to 5002.
    QCOMPARE(f.model.log().lines().size(), 4000);
    InstallerProbe::log(f.model).append("line 5002");
    QCOMPARE(f.model.log().lines(), numbered(2003, 5002));
}

void ModelTest::unavailableLogFile_data()
{
    QTest::addColumn<QString>("obstacle");  // what stands where the log would go
    QTest::newRow("Logs is a file") << "Library/Logs";
    QTest::newRow("the log's place is a folder") << "Library/Logs/Galvorin Mac Installer.log";
}

void ModelTest::unavailableLogFile()
{
    QFETCH(QString, obstacle);
    Fixture f;
    const QString path = f.platform.home + "/" + obstacle;
    // The file name itself is blocked by a folder. The other row puts a plain file where the Logs
    // folder should be, so that the folder cannot be created.
    if (obstacle.endsWith(".log")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        TestFolders::writeFile(path, "not a folder\n");
    }

    // A log file that cannot be opened must not stop an install: the call returns, the file counts
    // as closed, and the lines below still reach the screen by the usual rules.
    InstallerProbe::log(f.model).openFile();
    QVERIFY(!InstallLogProbe::fileIsOpen(f.model.log()));
    appendAll(f.model, {"==> Download the port", "50%\r", "done"});
    QCOMPARE(f.model.log().lines(), (QStringList{"==> Download the port", "done"}));
    // Whatever stood in the way belongs to the user. It is neither deleted nor written to, so the
    // folder is still empty or the file still has its text.
    if (obstacle.endsWith(".log"))
        QVERIFY(QDir(path).isEmpty());
    else
        QCOMPARE(TestFolders::readFile(path), "not a folder\n");
}

void ModelTest::copyDetails_data()
{
    QTest::addColumn<std::optional<QString>>("failure");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("clipboard");
    // With no failure and no lines the frame remains: the name, an empty message and the blank
    // line.
    QTest::newRow("nothing yet") << std::optional<QString>() << QStringList{} << "Galvorin Mac Installer: \n\n";
    QTest::newRow("a failure and a short log")
        << std::optional<QString>("It broke.") << QStringList{"a", "b", "c"}
        << "Galvorin Mac Installer: It broke.\n\na\nb\nc";
    QTest::newRow("the last 200 lines of 250")
        << std::optional<QString>("It broke.") << numbered(1, 250)
        << "Galvorin Mac Installer: It broke.\n\n" + numbered(51, 250).join('\n');
}

void ModelTest::copyDetails()
{
    QFETCH(std::optional<QString>, failure);
    QFETCH(QStringList, log);
    QFETCH(QString, clipboard);
    Fixture f;
    appendAll(f.model, log);
    InstallerProbe::setFailure(f.model, failure);
    f.model.copyDetails();
    // The fake platform keeps the text in a field, so the test neither needs nor changes the real
    // clipboard.
    QCOMPARE(f.platform.clipboard, clipboard);
}

void ModelTest::diagnose_data()
{
    using K = Step::Kind;
    QTest::addColumn<Step::Kind>("kind");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("message");

    // 79 harmless lines, so that one line before them is the 80th from the end and two lines
    // before them make 81.
    const QStringList filler(79, QStringLiteral("cc -c file.c"));
    QTest::newRow("host not resolved, any letter case")
        << K::compile << QStringList{"fatal: unable to access 'https://x/': Could Not RESOLVE host: x", "more"}
        << internet;
    QTest::newRow("failed to connect") << K::app << QStringList{"curl: (7) Failed to connect to x"} << internet;
    QTest::newRow("network is unreachable") << K::convert << QStringList{"Network is unreachable"} << internet;
    // The bare word "connection" counts as a network failure in the steps that download: the code,
    // the build tools and FFmpeg.
    QTest::newRow("connection during the download") << K::code << QStringList{"Connection reset"} << internet;
    QTest::newRow("connection during the build tools") << K::python << QStringList{"connection timed out"} << internet;
    QTest::newRow("connection during FFmpeg") << K::ffmpeg << QStringList{"connection refused"} << internet;
    // A compiler names source files, and one called connection.c says nothing about the network.
    // The bare word is therefore ignored in this step and in the making of the app.
    QTest::newRow("connection during the build")
        << K::compile << QStringList{"src/connection.c:1: error"} << general("build the game (the longest step)");
    QTest::newRow("connection while making the app")
        << K::app << QStringList{"connection"} << general("make the app");
    QTest::newRow("no space left") << K::compile << QStringList{"write error: No space left on device"} << storage;
    // The order of the rules decides, not that of the lines: the storage message comes first in
    // the log, and the internet still wins.
    QTest::newRow("rule order: internet before storage")
        << K::compile << QStringList{"No space left on device", "Failed to connect"} << internet;
    QTest::newRow("rule order: storage before tools")
        << K::compile << QStringList{"xcrun: error: nope", "no space left"} << storage;
    QTest::newRow("xcrun error") << K::compile << QStringList{"xcrun: error: invalid SDK"} << tools;
    QTest::newRow("invalid developer path")
        << K::python << QStringList{"xcode-select: error: invalid active developer path"} << tools;
    // Every developer tool refuses so while Xcode's license is not agreed to, xcrun in words of an error.
    const QString license = "Apple's license for the developer tools isn't accepted yet. Open Xcode once and "
                            "agree to it, or run sudo xcodebuild -license accept in Terminal, then click Try Again.";
    QTest::newRow("git, before the license is agreed to")
        << K::code
        << QStringList{"You have not agreed to the Xcode license agreements. Please run 'sudo xcodebuild -license' "
                       "from within a Terminal window to review and agree to the Xcode and Apple SDKs license.",
                       "(exit status 69)"}
        << license;
    // This text also begins with "xcrun: error", which otherwise gives the advice to install the
    // tools again. The license has to be looked for first.
    QTest::newRow("xcrun, before the license is agreed to")
        << K::compile
        << QStringList{"xcrun: error: Agreeing to the Xcode/iOS license requires admin privileges, please run "
                       "\u201csudo xcodebuild -license\u201d and then retry this command."}
        << license;
    QTest::newRow("version check failed") << K::config << QStringList{"Version check failed: wrong game"} << version;
    QTest::newRow("cause 80 lines from the end") << K::compile << QStringList{"No space left"} + filler << storage;
    QTest::newRow("cause 81 lines from the end")
        << K::compile << QStringList{"No space left", "x"} + filler << general("build the game (the longest step)");
    QTest::newRow("empty log") << K::compile << QStringList{} << general("build the game (the longest step)");
}

void ModelTest::diagnose()
{
    QFETCH(Step::Kind, kind);
    QFETCH(QStringList, log);
    QFETCH(QString, message);
    Fixture f;
    appendAll(f.model, log);
    Step failed = step(kind, Step::State::failed);
    // Takes the title from the real step, so the general messages in the table also check the
    // titles in the step list.
    failed.title = installStep(kind).title(StepContext(f.model));
    QCOMPARE(f.model.log().diagnose(failed, f.model.choices().codeDir()), message);
    // A diagnosis only reads the log. The lines must be there unchanged for Copy Details.
    QCOMPARE(f.model.log().lines(), log);
}

void ModelTest::diagnosisWindow_data()
{
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("message");

    const QString appFailure = general("make the app");
    const QString header = QStringLiteral("==> Make the app");
    const QStringList filler(79, QStringLiteral("bundle: copying"));
    // The search starts at the failed step's own header. The trouble above it belongs to an
    // earlier step, which did not end the run.
    QTest::newRow("a cause before the step's header")
        << QStringList{"==> Download the rest of the port", "Could not resolve host: x", header, "broken"}
        << appFailure;
    QTest::newRow("a cause after it") << QStringList{"Could not resolve host: x", header, "No space left on device"}
                                      << storage;
    // With the same header twice, the last one counts. Otherwise Try Again would go on blaming the
    // network after it had come back.
    QTest::newRow("the first attempt's cause, after Try Again")
        << QStringList{header, "Failed to connect to x", "(exit status 1)", header, "broken"}
        << appFailure;
    QTest::newRow("the header is itself no cause") << QStringList{header} << appFailure;
    // One line and 79 of filler make 80. Without a header, as after a trim of the screen log,
    // those 80 lines are searched, and the first of them is the cause.
    QTest::newRow("no header left on screen: the last 80 lines")
        << QStringList{"Failed to connect to x"} + filler << internet;
    // 82 lines in all: the header is number 82 from the end and the cause number 81. The search
    // does not stretch back to the header, so the cause stays out.
    QTest::newRow("the header more than 80 lines back: the last 80 lines still")
        << QStringList{header, "Failed to connect to x", "x"} + filler << appFailure;
}

void ModelTest::diagnosisWindow()
{
    QFETCH(QStringList, log);
    QFETCH(QString, message);
    Fixture f;
    appendAll(f.model, log);
    Step failed;
    failed.kind = Step::Kind::app;
    // Has to match the header in the table without its "==> ", since that is how the start of the
    // step is found.
    failed.title = QStringLiteral("Make the app");
    failed.state = Step::State::failed;
    QCOMPARE(f.model.log().diagnose(failed, f.model.choices().codeDir()), message);
}

void ModelTest::overallProgress_data()
{
    using K = Step::Kind;
    using S = Step::State;
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<double>("expected");

    // The kinds come from the installer's own list, so a step added there joins these rows without
    // a change here.
    QList<K> all;
    for (const InstallStep* step : installSteps())
        all.append(step->kind());
    // Gives every kind in the installer's order: the steps passed in as they are, the others
    // waiting. An empty map therefore means that nothing has begun.
    auto list = [&all](const QMap<K, Step>& changed) {
        QList<Step> result;
        for (const K kind : all)
            result.append(changed.value(kind, step(kind)));
        return result;
    };
    QTest::newRow("no steps") << QList<Step>{} << 0.0;
    QTest::newRow("all waiting") << list({}) << 0.0;
    QMap<K, Step> finished;
    for (const K kind : all)
        finished.insert(kind, step(kind, kind == K::ffmpeg || kind == K::convert ? S::skipped : S::done));
    QTest::newRow("all done or skipped") << list(finished) << 1.0;
    // FFmpeg is not in this list, and the figure must still reach 1. The shares are taken from the
    // steps present, not from all that exist.
    QTest::newRow("the shortest list, done") << QList<Step>{step(K::code, S::done), step(K::python, S::done),
                                                            step(K::config, S::done), step(K::convert, S::skipped),
                                                            step(K::compile, S::done), step(K::app, S::done)}
                                             << 1.0;
}

void ModelTest::overallProgress()
{
    QFETCH(QList<Step>, steps);
    QFETCH(double, expected);
    Fixture f;
    InstallerProbe::setSteps(f.model, steps);
    QCOMPARE(f.model.installRun().overallProgress(), expected);
}

void ModelTest::overallProgressOfOneStep_data()
{
    using K = Step::Kind;
    using S = Step::State;
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QList<Step>>("reference");
    QTest::addColumn<double>("ratio");  // of the steps' progress to the reference's

    // The failed step had reached 0.9, yet it counts like a waiting one, so the bar falls back to
    // what a new attempt starts from.
    QTest::newRow("a failed step counts nothing")
        << QList<Step>{step(K::code, S::done), step(K::python, S::failed, 0.9), step(K::compile)}
        << QList<Step>{step(K::code, S::done), step(K::python), step(K::compile)} << 1.0;
    QTest::newRow("a skipped step counts as done")
        << QList<Step>{step(K::convert, S::skipped), step(K::compile)}
        << QList<Step>{step(K::convert, S::done), step(K::compile)} << 1.0;
    // The waiting step adds nothing on either side. What remains is half of the compile step's
    // share against the whole of it.
    QTest::newRow("a running step's own figure is that part of its share")
        << QList<Step>{step(K::code, S::waiting), step(K::compile, S::running, 0.5)}
        << QList<Step>{step(K::code, S::waiting), step(K::compile, S::done)} << 0.5;
    // The same finished weight is divided by a smaller sum. With weights of, say, 10, 5 and 35,
    // the progress is 10/45 against 10/50, a ratio of 50/45.
    QTest::newRow("a share is of the list in hand")
        << QList<Step>{step(K::code, S::done), step(K::compile)}
        << QList<Step>{step(K::code, S::done), step(K::python), step(K::compile)}
        << double(installStep(K::code).weight() + installStep(K::python).weight() +
                  installStep(K::compile).weight()) /
               (installStep(K::code).weight() + installStep(K::compile).weight());
}

void ModelTest::overallProgressOfOneStep()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QList<Step>, reference);
    QFETCH(double, ratio);
    Fixture f;
    InstallerProbe::setSteps(f.model, reference);
    const double expected = f.model.installRun().overallProgress() * ratio;
    // Guards the comparison: if both figures were 0, any ratio would seem right.
    QVERIFY(expected > 0);
    Fixture g;
    InstallerProbe::setSteps(g.model, steps);
    // The two figures come from different divisions and may differ in their last digits, so they
    // are compared within a small margin.
    QVERIFY2(qAbs(g.model.installRun().overallProgress() - expected) < 1e-12,
             qPrintable(QStringLiteral("%1, not %2").arg(g.model.installRun().overallProgress()).arg(expected)));
}

void ModelTest::shAppliesEveryLineBeforeItsEnd_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("tail");  // what the log holds after the script's own lines
    QTest::newRow("success") << "exit 0" << true << QStringList{};
    QTest::newRow("failure") << "exit 3" << false << QStringList{"(exit status 3)"};
    // The shell ends itself with SIGTERM, whose number is 15. The log reports a signal's number in
    // the same words as an exit status.
    QTest::newRow("ended by a signal") << "kill -TERM $$" << false << QStringList{"(exit status 15)"};
}

void ModelTest::shAppliesEveryLineBeforeItsEnd()
{
    QFETCH(QString, ending);
    QFETCH(bool, ok);
    QFETCH(QStringList, tail);
    Fixture f;
    InstallerProbe::setSteps(f.model, {step(Step::Kind::compile, Step::State::running)});
    InstallerProbe::log(f.model).openFile();

    QStringList parsed;
    bool offThread = false;
    // A direct connection runs the function in the thread that sends the signal. A queued one
    // would run it in this object's thread and hide a signal sent from elsewhere.
    connect(&f.model.log(), &InstallLog::changed, this,
            [&] { offThread |= QThread::currentThread() != qApp->thread(); }, Qt::DirectConnection);
    // Empty until the script has ended, so the wait below can tell "not ended" from "ended in
    // failure".
    std::optional<bool> result;
    QStringList logAtEnd;
    QString noteAtEnd;
    // The shell's printf turns %% into one percent sign and \r into a carriage return, so "50%"
    // arrives as progress between ordinary lines.
    InstallerProbe::sh(f.model, "seq -f 'line %g' 1 3000; printf '50%%\\r'; echo last; " + ending, f.dir.path(), 0,
               [&](const QString& line, Step& s) {
                   offThread |= QThread::currentThread() != qApp->thread();
                   parsed.append(line);
                   s.note = line;
               },
               [&](bool success) {
                   // The state is copied at the moment the end is reported. Read after the wait,
                   // it could include lines that arrived too late, which is what this test has to
                   // notice.
                   result = success;
                   logAtEnd = f.model.log().lines();
                   noteAtEnd = f.model.installRun().steps().first().note;
               });
    // The call returns while the script still runs. Its lines and its end arrive during the wait
    // that follows.
    QVERIFY(InstallerProbe::job(f.model));
    QVERIFY(TestFolders::waitFor([&] { return result.has_value(); }));

    QCOMPARE(*result, ok);
    // The parser receives the progress line too, without its carriage return. It does not receive
    // the line about the exit status, which the rows in question expect only in the log.
    QCOMPARE(parsed, numbered(1, 3000) + QStringList({"50%", "last"}));
    QCOMPARE(noteAtEnd, "last");
    // "last" has taken the place of "50%". At most 3002 lines are on screen, below the limit of
    // 4000, so none has been trimmed.
    QCOMPARE(logAtEnd, numbered(1, 3000) + QStringList{"last"} + tail);
    QVERIFY(!offThread);
    const QStringList written = numbered(1, 3000) + QStringList{"last"} + tail + QStringList{""};
    QCOMPARE(linesAfterHeader(TestFolders::readFile(f.logPath())), written);
}

// Creates a QCoreApplication, which gives the waits an event loop but needs no screen. The moc
// file is included below because the class with Q_OBJECT is declared in this source file and not
// in a header.
QTEST_GUILESS_MAIN(ModelTest)
#include "tst_model.moc"
