// The step work without the sample port: the parse callbacks fed line by line, sh's contract, the
// steps' work around their scripts, the conversion's freshness and the count of files to compile.
#include "InstallerProbe.h"
#include "FakePlatform.h"
#include "StepProbe.h"
#include "TestFolders.h"

#include "Installer/Installer.h"
#include "Installer/Steps/code/CodeStep.h"
#include "Installer/Steps/compile/CompileStep.h"
#include "Installer/Steps/ffmpeg/FfmpegStep.h"

#include <QCryptographicHash>
#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using Change = std::function<void(const QString& codeDir)>;
// Registering the type with Qt's meta-object system lets a data table store such a function
// through addColumn and hand it back through QFETCH.
Q_DECLARE_METATYPE(Change)
using Setup = std::function<void(Installer&, FakePlatform&, const QString& codeDir)>;
// A row's setup gets both the installer and the fake platform, so it can spoil either of them
// before the step is started.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Step::Kind)

namespace {

// Sets a file's modification time without touching its contents. Call it after the last write to
// the file, since writing renews the time. The QVERIFYs return from this helper alone: on failure
// the test is marked as failed, but the caller runs on.
void setModified(const QString& path, const QDateTime& when)
{
    // QFile sets times only on an open file. ReadWrite keeps what is in it, where WriteOnly would
    // truncate it, but it also creates a file that is missing, so a mistyped path gives an empty
    // file and not a failure.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadWrite), qPrintable(path));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// Only the kind and a fixed title are set, the rest keeps its defaults. Two calls with the same
// kind must give equal steps: shDoesNotParseForAStepThatIsGone compares a step with a fresh one to
// prove that nothing changed it.
Step stepOf(Step::Kind kind)
{
    Step step;
    step.kind = kind;
    step.title = QStringLiteral("A step");
    return step;
}

}  // namespace

// Qt Test runs init() and cleanup() around each row of a table, so no row sees the files, log or
// steps of another. Work that ends later reports through a callback into a std::optional<bool>:
// empty means not answered yet, which a plain bool could not tell from a failure.
class StepsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void downloadNotes_data();
    void downloadNotes();
    void homebrewNotes_data();
    void homebrewNotes();
    void compileCounting_data();
    void compileCounting();

    void shReportsTheStatus_data();
    void shReportsTheStatus();
    void shKeepsTheParseCallbackStateAcrossBatches();
    void shDoesNotParseForAStepThatIsGone();

    void stepsThatRunNothing_data();
    void stepsThatRunNothing();
    void appStepNeedsTheBundle_data();
    void appStepNeedsTheBundle();

    void objectsToBuild();
    void conversionIsCurrent_data();
    void conversionIsCurrent();
    void conversionIsSkippedWhenCurrent();
    void aGameThatChangesDuringTheConversionIsNotStamped();
    void copyKeepsTheOlderAppInTheTrash_data();
    void copyKeepsTheOlderAppInTheTrash();

private:
    // The members are declared in the order they depend on each other: the platform is built on
    // the folder's path and the installer on the platform. Keep that order, since destruction runs
    // the other way round.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<Installer> m_installer;
    QString m_codeDir;
};

// Builds a new temporary folder, platform and installer for the coming row, and leaves the
// installer with a code folder that exists but is empty. Tests add just the files they need.
void StepsTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_platform = std::make_unique<FakePlatform>(m_root->path());
    Settings settings = Settings::compiled();
    // Sixty-four letters, as long as a SHA-256 in hex. conversionIsCurrent expects this very text
    // after the executable's path in the stamp, so the two places must change together.
    settings.gameDigest = QString(64, 'a');
    m_installer = std::make_unique<Installer>(*m_platform, settings);
    m_codeDir = m_root->path() + "/code/galvorin-everline-recomp";
    QVERIFY(QDir().mkpath(m_codeDir));
    m_installer->choices().setCodeDir(m_codeDir);
}

// The same test object serves all rows, so the members have to be emptied here and not left to its
// destructor. The installer goes before the platform it was given, and the folder is deleted last.
void StepsTest::cleanup()
{
    m_installer.reset();
    m_platform.reset();
    m_root.reset();
}

// Each row feeds whole lines to one parser and gives the note that stands after the last of them.
// Where "earlier note" is expected, the lines must leave the step's note alone.
void StepsTest::downloadNotes_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("note");

    // The number wanted is the one before the per-cent sign, 45, and not the counts in the
    // brackets or the transfer rate behind them.
    QTest::newRow("git's receiving line")
        << QStringList{"Receiving objects:  45% (1234/2742), 1.20 MiB | 2.39 MiB/s"}
        << "Downloading the port: 45%";
    QTest::newRow("the final resolving line")
        << QStringList{"Resolving deltas: 100% (1/1), done."} << "Unpacking the port: 100%";
    // 99.9 becomes 99, not 100: rounding would announce the end while objects are still missing.
    // The tab after the colon has to be skipped like a space.
    QTest::newRow("a fraction is cut toward zero")
        << QStringList{"Receiving objects:\t 99.9% (999/1000)"} << "Downloading the port: 99%";
    // The "Cloning into" line changes no percentage itself; it sets what the later lines are
    // about. The parser therefore has to remember it from one call to the next.
    QTest::newRow("the submodule's clone names the game engine")
        << QStringList{"Cloning into '/Users/me/galvorin-everline-recomp/framework'...",
                       "Resolving deltas: 100% (3/3), done."}
        << "Unpacking the game engine: 100%";
    QTest::newRow("a trailing slash and no closing quote")
        << QStringList{"Cloning into 'code/framework/", "Receiving objects: 7% (1/14)"}
        << "Downloading the game engine: 7%";
    // Two rules in one row: a new clone replaces the remembered one, and the last folder must be
    // exactly "framework". A test for the beginning of the name would take "frameworks" for the
    // engine and fail here.
    QTest::newRow("another clone names the port again")
        << QStringList{"Cloning into 'framework'...", "Cloning into '/tmp/frameworks'...",
                       "Receiving objects: 10% (1/10)"}
        << "Downloading the port: 10%";
    QTest::newRow("no number before the per-cent sign") << QStringList{"Receiving objects: abc"}
                                                        << "earlier note";
    QTest::newRow("nothing after the prefix") << QStringList{"Resolving deltas:"} << "earlier note";
    QTest::newRow("only a per-cent sign") << QStringList{"Receiving objects: %%"} << "earlier note";
    // The prefix counts at the start of a line alone. A search anywhere in the line would find it
    // behind "remote: " and report 50%.
    QTest::newRow("a counting line of the remote is not ours")
        << QStringList{"remote: Receiving objects: 50% (1/2)"} << "earlier note";
    QTest::newRow("a number that is no percentage")
        << QStringList{"Receiving objects: inf%"} << "earlier note";
}

// One parser object sees all lines of a row in order, as its memory of the last clone is part of
// what is tested.
void StepsTest::downloadNotes()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, note);
    Step step = stepOf(Step::Kind::code);
    // Starting from a text of its own lets the test tell a line that was ignored from one that
    // cleared the note.
    step.note = "earlier note";
    StepParsers::DownloadProgress parse;
    for (const QString& line : lines)
        parse(line, step);
    QCOMPARE(step.note, note);
    // The percentage goes into the note alone; the step's progress stays unset, even after a line
    // that says 100%.
    QVERIFY(!step.progress);
}

// Homebrew's lines give no total, so the expected notes name an activity or a running count and
// never a share of the whole.
void StepsTest::homebrewNotes_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("note");

    QTest::newRow("fetching") << QStringList{"==> Fetching dependencies for ffmpeg: aom, dav1d and x264",
                                             "==> Fetching aom", "==> Downloading https://ghcr.io/v2/homebrew/aom"}
                              << "Downloading Homebrew packages…";
    // The count goes by the "Pouring" lines. aom shows up in four lines here and dav1d in two, but
    // each is poured once, which makes 2.
    QTest::newRow("each bottle poured is one package")
        << QStringList{"==> Fetching aom", "==> Installing ffmpeg dependency: aom",
                       "==> Pouring aom--3.9.1.arm64_sequoia.bottle.tar.gz", "🍺  /opt/homebrew/Cellar/aom/3.9.1",
                       "==> Installing ffmpeg dependency: dav1d", "==> Pouring dav1d--1.4.3.arm64_sequoia.bottle.tar.gz"}
        << "Homebrew packages installed: 2";
    // Once a package is counted, a later fetch must not put the note back to "Downloading", or the
    // user would see the count vanish.
    QTest::newRow("a fetch after the first package keeps the count")
        << QStringList{"==> Pouring aom--3.9.1.arm64_sequoia.bottle.tar.gz", "==> Fetching pkg-config"}
        << "Homebrew packages installed: 1";
    // The second line holds "==> Fetching" but does not begin with it, so it must be ignored like
    // the summary and the warning.
    QTest::newRow("other Homebrew lines") << QStringList{"==> Summary", "x ==> Fetching ffmpeg", "Warning: x"}
                                          << "earlier note";
}

void StepsTest::homebrewNotes()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, note);
    Step step = stepOf(Step::Kind::ffmpeg);
    step.note = "earlier note";
    StepParsers::HomebrewProgress parse;
    for (const QString& line : lines)
        parse(line, step);
    QCOMPARE(step.note, note);
    QVERIFY(!step.progress);
}

// The total is what the parser is told before the build starts, the lines are what make prints.
// Progress is the count divided by that total.
void StepsTest::compileCounting_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("note");
    QTest::addColumn<double>("progress");  // negative: none

    // arg() replaces both %1 in the text, so compiler.arg(2) names u2.c as the source and u2.o as
    // the object.
    const QString compiler = "cc -O0 -c gen2/u%1.c -o build/gen2/u%1.o";
    // 3 / 1200 = 0.0025.
    QTest::newRow("the third of 1200") << 1200
                                       << QStringList{compiler.arg(1), compiler.arg(2), compiler.arg(3)}
                                       << "3 of 1200 files" << 0.0025;
    // Three sources against a total of 2: the count stops at 2, so the note never says "3 of 2"
    // and progress never passes 1.0.
    QTest::newRow("more compiler lines than counted stay at the total")
        << 2 << QStringList{compiler.arg(1), compiler.arg(2), compiler.arg(3)} << "2 of 2 files" << 1.0;
    // Lines are counted, not the sources in them: one line out of 4 gives 1 / 4 = 0.25.
    QTest::newRow("a line naming gen2 twice counts once")
        << 4 << QStringList{"cc -c gen2/a.c -c gen2/b.c"} << "1 of 4 files" << 0.25;
    // The link line names gen2 too, but an object and not a source, and game32.c is a source
    // outside gen2. Looking for "gen2" or for "-c" alone would count one of them.
    QTest::newRow("link and bundle lines are not counted")
        << 4
        << QStringList{"cc -o build/GalvorinEverline build/gen2/u1.o build/game32.o",
                       "cc -O0 -c game/game32.c -o build/game32.o", "bundle: made build/x.app"}
        << "" << -1.0;
    // With a total of 0 there is no share to work out, as the division would be by zero. Note and
    // progress both stay as they were.
    QTest::newRow("nothing to compile: every line is ignored")
        << 0 << QStringList{compiler.arg(1), compiler.arg(2)} << "" << -1.0;
}

// Feeds one CompileProgress with the row's lines. Its count lives in the object, so a new object
// for each line would never get past 1.
void StepsTest::compileCounting()
{
    QFETCH(int, total);
    QFETCH(QStringList, lines);
    QFETCH(QString, note);
    QFETCH(double, progress);
    Step step = stepOf(Step::Kind::compile);
    StepParsers::CompileProgress parse(total);
    for (const QString& line : lines)
        parse(line, step);
    QCOMPARE(step.note, note);
    // The progress is an optional and the column a plain double, so a negative number in the table
    // means unset. In the other branch value_or(-1) turns a missing progress into a failed
    // comparison instead of a read of an empty optional.
    if (progress < 0)
        QVERIFY(!step.progress);
    else
        QCOMPARE(step.progress.value_or(-1), progress);
}

// The log column is the complete log, not an excerpt. A failing script adds a line with its status
// after its own output; a successful one adds nothing.
void StepsTest::shReportsTheStatus_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("silent success adds nothing") << "exit 0" << "" << true << QStringList{};
    QTest::newRow("status 3") << "echo trying; exit 3" << "" << false
                              << QStringList{"trying", "(exit status 3)"};
    // $$ is the shell's own process id, so the shell ends itself with SIGTERM. The signal's
    // number, 15, is reported in the same words as an ordinary exit status.
    QTest::newRow("a signal") << "kill -TERM $$" << "" << false << QStringList{"(exit status 15)"};
    // The quote and the space would break a folder name pasted bare into a shell command.
    // "<folder>" is filled in by the test, as the temporary path is not known when the table is
    // made.
    QTest::newRow("a folder with a quote")
        << "pwd" << "it's here" << true << QStringList{"<folder>"};
}

// Runs one script for no step at all and checks both the answer and the log.
void StepsTest::shReportsTheStatus()
{
    QFETCH(QString, script);
    QFETCH(QString, folder);
    QFETCH(bool, ok);
    QFETCH(QStringList, log);
    const QString workingFolder = m_root->path() + '/' + folder;
    QVERIFY(QDir().mkpath(workingFolder));
    // pwd may print the path with symbolic links resolved, and on macOS the temporary folder lies
    // behind one (/var leads to /private/var). The expected text is resolved in the same way.
    log.replaceInStrings("<folder>", QDir(workingFolder).canonicalPath());

    std::optional<bool> result;
    // Index -1 with a null parse callback means that the output goes to the log alone. The
    // callback writes to a local variable by reference, so the wait below has to come before the
    // test looks at it.
    InstallerProbe::sh(*m_installer, script, workingFolder, -1, nullptr, [&](bool r) { result = r; });
    QVERIFY(TestFolders::waitFor([&] { return result.has_value(); }));
    QCOMPARE(*result, ok);
    QCOMPARE(m_installer->log().lines(), log);
}

// sh gets the parser by value and has to keep using one copy for the whole run. If it started from
// a new copy for each batch, the lines here would each count as the first and the note would end
// at "1 of 5 files".
void StepsTest::shKeepsTheParseCallbackStateAcrossBatches()
{
    // The steps are put in place first, as the 0 given to sh below is an index into this list.
    InstallerProbe::setSteps(*m_installer, {stepOf(Step::Kind::compile)});
    // Pauses between the lines make the job hand them over in separate batches.
    const QString script = "for i in 1 2 3 4 5; do echo \"cc -c gen2/u$i.c\"; sleep 0.05; done";
    std::optional<bool> result;
    InstallerProbe::sh(*m_installer, script, m_codeDir, 0, StepParsers::CompileProgress(5), [&](bool r) { result = r; });
    QVERIFY(TestFolders::waitFor([&] { return result.has_value(); }));
    QVERIFY(*result);
    QCOMPARE(m_installer->log().lines().size(), 5);
    QCOMPARE(m_installer->installRun().steps()[0].note, QStringLiteral("5 of 5 files"));
    QCOMPARE(m_installer->installRun().steps()[0].progress.value_or(0), 1.0);
}

// The list holds one step, so index 1 points past its end, as when the steps were replaced while a
// script was still running. The output must still be logged and the result given, but the parser
// must not run, having no step to write to.
void StepsTest::shDoesNotParseForAStepThatIsGone()
{
    InstallerProbe::setSteps(*m_installer, {stepOf(Step::Kind::compile)});
    std::optional<bool> result;
    int parsed = 0;
    InstallerProbe::sh(*m_installer, "echo one; echo two", m_codeDir, 1, [&](const QString&, Step&) { ++parsed; },
                    [&](bool r) { result = r; });
    QVERIFY(TestFolders::waitFor([&] { return result.has_value(); }));
    QCOMPARE(m_installer->log().lines(), (QStringList{"one", "two"}));
    QCOMPARE(parsed, 0);
    // Compares the whole step, so a stray write to its state, note or progress would show as well.
    QCOMPARE(m_installer->installRun().steps()[0], stepOf(Step::Kind::compile));
}

// Each setup takes away something its step needs. An empty failure column means that the step just
// answers false, without a sentence of its own for the user.
void StepsTest::stepsThatRunNothing_data()
{
    QTest::addColumn<Step::Kind>("kind");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("failure");  // empty: none of the step's own

    // A single file that is not part of the port is enough to refuse the folder, so nothing of the
    // user's gets mixed with the download.
    QTest::newRow("a download into a folder with other things")
        << Step::Kind::code
        << Setup([](Installer&, FakePlatform&, const QString& codeDir) {
               TestFolders::writeFile(codeDir + "/notes.txt", "mine\n");
           })
        << "This folder has other things in it. Choose an empty folder, or a new one.";
    // The platform's one candidate is a path where no file exists, so the step finds no Python to
    // build the tools with.
    QTest::newRow("build tools without a Python")
        << Step::Kind::python
        << Setup([](Installer&, FakePlatform& platform, const QString& codeDir) {
               platform.pythons = {codeDir + "/no-python/python3"};
           })
        << "Apple's developer tools are missing. Go back to Requirements and install them.";
    QTest::newRow("connecting without a game")
        << Step::Kind::config
        << Setup([](Installer& installer, FakePlatform&, const QString&) { installer.takeGame(std::nullopt); })
        << "";
    QTest::newRow("copying without an app")
        << Step::Kind::copy
        << Setup([](Installer& installer, FakePlatform&, const QString&) {
               InstallerProbe::setBuiltApp(installer, std::nullopt);
           })
        << "";
}

// Sets up the fault, performs the step and checks that it gave up before starting anything.
void StepsTest::stepsThatRunNothing()
{
    QFETCH(Step::Kind, kind);
    QFETCH(Setup, setup);
    QFETCH(QString, failure);
    setup(*m_installer, *m_platform, m_codeDir);
    InstallerProbe::setSteps(*m_installer, {stepOf(kind)});

    std::optional<bool> result;
    InstallerProbe::perform(*m_installer, 0, [&](bool ok) { result = ok; });
    // There is no waitFor here on purpose: the answer has to be there when perform returns. With a
    // wait, a step that started a process and failed later could pass this line.
    QVERIFY(result.has_value());  // answered at once
    QVERIFY(!*result);
    QCOMPARE(m_installer->installRun().failure().value_or(QString()), failure);
    QVERIFY(!InstallerProbe::job(*m_installer));
    QVERIFY(m_installer->log().lines().isEmpty());
}

// The rows vary three things: what the port's bundle script does, whether the platform is a Mac,
// and which codesign call fails. The lastLine column is compared for failing rows alone, as the
// test returns earlier on success.
void StepsTest::appStepNeedsTheBundle_data()
{
    QTest::addColumn<QByteArray>("bundleScript");
    QTest::addColumn<bool>("mac");
    QTest::addColumn<QString>("codesignFails");  // the shim's failing call: "sign", "verify" or none
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<QStringList>("codesign");  // its calls

    // The path is relative, so the app lands in the right place only if the step runs the script
    // with the code folder as its working folder.
    const QByteArray makes = "mkdir -p build/GalvorinEverlineRecomp.app/Contents/MacOS\n";
    // The shim's log is compared with these texts, so they have to match the step's command lines
    // to the letter. "--sign -" asks for an ad hoc signature, which needs no certificate.
    const QString sign = "codesign --force --deep --sign - build/GalvorinEverlineRecomp.app";
    const QString verify = "codesign --verify --deep --strict build/GalvorinEverlineRecomp.app";
    QTest::newRow("the app is made and signed")
        << makes << true << QString() << true << "" << QStringList{sign, verify};
    QTest::newRow("the app is made off a Mac: nothing to sign") << makes << false << QString() << true << ""
                                                                  << QStringList{};
    // Once signing fails the check must not run, so the log holds one call and not two.
    QTest::newRow("the signing fails") << makes << true << "sign" << false << "(exit status 1)"
                                       << QStringList{sign};
    QTest::newRow("the signature fails its check")
        << makes << true << "verify" << false << "(exit status 1)" << QStringList{sign, verify};
    // The script ends with status 0 but makes no app. The step has to look for the app itself, and
    // must fail without calling codesign.
    QTest::newRow("success without the app")
        << QByteArray("echo 'all fine, says the port'\n") << true << QString() << false << "(exit status 1)"
        << QStringList{};
    // The script's own status is 4, yet the last line says 1: the step's command ends with a
    // status of its own when the app is not made.
    QTest::newRow("the bundling fails") << QByteArray("echo broken; exit 4\n") << true << QString() << false
                                        << "(exit status 1)" << QStringList{};
}

// Performs the app step with a bundle script of the row's choosing and with shims in front of the
// system's tools, then compares the codesign calls, the result and what the user is told.
void StepsTest::appStepNeedsTheBundle()
{
    QFETCH(QByteArray, bundleScript);
    QFETCH(bool, mac);
    QFETCH(QString, codesignFails);
    QFETCH(bool, ok);
    QFETCH(QString, lastLine);
    QFETCH(QStringList, codesign);
    TestFolders::writeFile(m_codeDir + "/scripts/bundle.sh", bundleScript);
    // Without a macOS version the platform counts as no Mac, which is how the row without codesign
    // calls comes about.
    if (!mac)
        m_platform->macOSVersion = std::nullopt;
    const QByteArray savedPath = qgetenv("PATH");
    const QString shims = m_root->path() + "/shims";
    // The fixtures' folder comes first in PATH, so a plain "codesign" finds the shim and not the
    // system's tool. The old PATH stays behind it for mkdir and the rest.
    qputenv("PATH", QFile::encodeName(TestFolders::fixtures() + "/Shims:") + savedPath);
    qputenv("GALVORIN_SHIM_STATE", QFile::encodeName(shims));
    qputenv("GALVORIN_SHIM_CODESIGN_FAILS", codesignFails.toUtf8());
    // The environment belongs to the whole process, and a failing QVERIFY or QCOMPARE leaves by
    // return. The guard puts PATH back on those ways out too, so later tests don't run with the
    // shims.
    const auto restore = qScopeGuard([&] {
        qputenv("PATH", savedPath);
        qunsetenv("GALVORIN_SHIM_CODESIGN_FAILS");
    });
    InstallerProbe::setSteps(*m_installer, {stepOf(Step::Kind::app)});

    std::optional<bool> result;
    InstallerProbe::perform(*m_installer, 0, [&](bool r) { result = r; });
    QVERIFY(TestFolders::waitFor([&] { return result.has_value(); }));
    QCOMPARE(*result, ok);
    // Skipping empty parts drops the end of the last line, and makes an empty log an empty list
    // and not a list with one empty text.
    QCOMPARE(QString::fromUtf8(TestFolders::readFile(shims + "/calls.log")).split('\n', Qt::SkipEmptyParts), codesign);
    if (ok) {
        QCOMPARE(m_installer->installRun().installedApp(), m_codeDir + "/build/GalvorinEverlineRecomp.app");
        QVERIFY(!m_installer->installRun().failure());
        return;
    }
    // A failed step must not offer the app, even where the folder was made and just the signature
    // was refused.
    QVERIFY(!m_installer->installRun().installedApp());
    const QStringList log = m_installer->log().lines();
    QCOMPARE(log.last(), lastLine);
    // Here the app itself is missing. The log's last line but one names the place to look, and the
    // step leaves the failure unset. value() gives an empty text for an index out of range, so a
    // log that is too short fails the comparison and doesn't crash.
    if (codesignFails.isEmpty()) {
        QCOMPARE(log.value(log.size() - 2), QStringLiteral("the app was not made: see logs/bundle.log"));
        QVERIFY(!m_installer->installRun().failure());
        return;
    }
    // Its own sentence: a general one would have the user try again and again in vain.
    QCOMPARE(m_installer->installRun().failure().value_or(QString()),
             QStringLiteral("The app was made, but macOS wouldn't accept its signature, so it wouldn't open. "
                            "Click Try Again. If it fails again, click Copy Details and send them to whoever is "
                            "helping you, or post them in an issue on the project's GitHub page."));
}

// A source in gen2 counts as to be built when build/gen2 has no object of the same base name, or
// an older one. The result is the total that compile progress is measured against.
void StepsTest::objectsToBuild()
{
    QCOMPARE(StepProbe::objectsToBuild(*m_installer), 0);  // no gen2 at all

    // An hour back leaves room: objects written later in this test without a set time are newer
    // than their sources for certain.
    const QDateTime then = QDateTime::currentDateTime().addSecs(-3600);
    const QString gen2 = m_codeDir + "/gen2/";
    const QString objects = m_codeDir + "/build/gen2/";
    for (const char* name : {"new.c", "older.c", "same.c", "newer.c", "tables.c", "notes.txt"})
        TestFolders::writeFile(gen2 + name, "int x;\n");
    for (const char* name : {"older.o", "same.o", "newer.o", "notes.o"})
        TestFolders::writeFile(objects + name, "object");
    for (const char* name : {"new.c", "older.c", "same.c", "newer.c", "tables.c", "notes.txt"})
        setModified(gen2 + name, then);
    // One second either side of the source's time, and the same time exactly. The tie counts as
    // built, so of these three just older.c is to be compiled.
    setModified(objects + "older.o", then.addSecs(-1));
    setModified(objects + "same.o", then);
    setModified(objects + "newer.o", then.addSecs(1));
    // new.c and tables.c have no object; older.c's object is older; notes.txt is no source.
    QCOMPARE(StepProbe::objectsToBuild(*m_installer), 3);

    // Written now, and so an hour newer than the sources, these three cover new.c, tables.c and
    // older.c, and the count drops from 3 to 0.
    TestFolders::writeFile(objects + "tables.o", "object");
    TestFolders::writeFile(objects + "new.o", "object");
    TestFolders::writeFile(objects + "older.o", "object");
    QCOMPARE(StepProbe::objectsToBuild(*m_installer), 0);
}

// The test first builds a state that counts as current, then applies the row's change. The times
// matter: the inputs are 120 seconds old and the stamp 60, so an input is newer than the stamp
// only where a row makes it so.
void StepsTest::conversionIsCurrent_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("current");

    // Makes a change that dates an input 60 seconds ahead, well past the stamp. The inner function
    // keeps the pointer and not the text, which works because the rows pass string literals.
    const auto later = [](const char* relative) {
        return [relative](const QString& codeDir) {
            setModified(codeDir + '/' + relative, QDateTime::currentDateTime().addSecs(60));
        };
    };
    const auto removed = [](const char* relative) {
        return [relative](const QString& codeDir) { QVERIFY(QFile::remove(codeDir + '/' + relative)); };
    };
    // Writes another stamp and dates it back to 60 seconds ago. It stays newer than the inputs, so
    // the row's outcome depends on the text alone.
    const auto stampText = [](const QString& text) {
        return [text](const QString& codeDir) {
            TestFolders::writeFile(codeDir + "/build/installer-translated.stamp", text.toUtf8());
            setModified(codeDir + "/build/installer-translated.stamp",
                        QDateTime::currentDateTime().addSecs(-60));
        };
    };

    QTest::newRow("as converted") << Change([](const QString&) {}) << true;
    // Line ends after the text don't count, whether \n or \r\n, and however many.
    QTest::newRow("a stamp with more line ends") << Change(stampText("<game> <digest>\n\n\r\n")) << true;
    // The digest is right but the path is not: a stamp holds for one copy of the game in one
    // place.
    QTest::newRow("a stamp for another game")
        << Change(stampText("/elsewhere/Galvorin3.app/Contents/MacOS/Galvorin3 <digest>\n")) << false;
    QTest::newRow("a stamp for another digest") << Change(stampText("<game> " + QString(64, 'b'))) << false;
    QTest::newRow("no stamp") << Change(removed("build/installer-translated.stamp")) << false;
    QTest::newRow("no tables.c") << Change(removed("gen2/tables.c")) << false;
    QTest::newRow("hle.txt changed since") << Change(later("game/hle.txt")) << false;
    QTest::newRow("the Makefile changed since") << Change(later("Makefile")) << false;
    // The search below the tools folder has to go down through subfolders; looking at its top
    // level alone would miss this file.
    QTest::newRow("a .py two folders below the tools")
        << Change(later("framework/mac32/tools/a/b/deep.py")) << false;
    // The counterpart of the row above: a newer file there matters only if it is a .py.
    QTest::newRow("a file that is no .py below the tools")
        << Change(later("framework/mac32/tools/a/notes.txt")) << true;
    // Unlike tables.c, a missing starts.txt does not call for a new conversion: there is no time
    // to compare, so it is passed over.
    QTest::newRow("no starts.txt") << Change(removed("game/starts.txt")) << true;
    // The tie rule again: an input must be strictly newer than the stamp to outdate it.
    QTest::newRow("an input as new as the stamp") << Change([](const QString& codeDir) {
        const auto stamped =
            QFileInfo(codeDir + "/build/installer-translated.stamp").fileTime(QFileDevice::FileModificationTime);
        setModified(codeDir + "/game/starts.txt", stamped);
    }) << true;
}

// Checks the stamp's text and place, brings about a current conversion, applies the row's change
// and asks again.
void StepsTest::conversionIsCurrent()
{
    QFETCH(Change, change);
    QFETCH(bool, current);

    // The app is never created on disk here. The stamp's text comes from the chosen path and the
    // digest in the settings, not from reading the executable.
    const QString game = m_root->path() + "/Games/Galvorin3.app";
    m_installer->takeGame(game);
    const QString executable = game + "/Contents/MacOS/Galvorin3";
    QCOMPARE(StepProbe::stampContents(*m_installer), executable + ' ' + QString(64, 'a'));
    QCOMPARE(StepProbe::stampPath(*m_installer), m_codeDir + "/build/installer-translated.stamp");

    const QDateTime before = QDateTime::currentDateTime().addSecs(-120);
    for (const char* input : {"gen2/tables.c", "game/starts.txt", "game/hle.txt", "Makefile",
                              "framework/mac32/tools/recomp32.py", "framework/mac32/tools/a/b/deep.py",
                              "framework/mac32/tools/a/notes.txt"}) {
        TestFolders::writeFile(m_codeDir + '/' + input, "x\n");
        setModified(m_codeDir + '/' + input, before);
    }
    TestFolders::writeFile(StepProbe::stampPath(*m_installer), (StepProbe::stampContents(*m_installer) + '\n').toUtf8());
    setModified(StepProbe::stampPath(*m_installer), before.addSecs(60));
    // Both must hold before the change. Otherwise the rows that expect false could pass for a
    // reason that has nothing to do with their change.
    QVERIFY(m_installer->choices().hasConversion());
    QVERIFY(StepProbe::conversionIsCurrent(*m_installer));

    // The stamp texts of the table name the game and the digest by placeholder.
    const QString stamp = StepProbe::stampPath(*m_installer);
    change(m_codeDir);
    if (QFile::exists(stamp)) {
        QString text = QString::fromUtf8(TestFolders::readFile(stamp));
        // Just the table's own texts hold a '<'. Writing the file again renews its time, so the
        // time is read first and put back afterwards; without that the rows would lose the age
        // they were given.
        if (text.contains('<')) {
            const QDateTime stamped = QFileInfo(stamp).fileTime(QFileDevice::FileModificationTime);
            text.replace("<game>", executable).replace("<digest>", QString(64, 'a'));
            TestFolders::writeFile(stamp, text.toUtf8());
            setModified(stamp, stamped);
        }
    }
    QCOMPARE(StepProbe::conversionIsCurrent(*m_installer), current);
}

// With a stamp that matches, the convert step has to succeed without starting a process, and to
// say so in its state, its note and the log.
void StepsTest::conversionIsSkippedWhenCurrent()
{
    const QString game = m_root->path() + "/Games/Galvorin3.app";
    m_installer->takeGame(game);
    TestFolders::writeFile(m_codeDir + "/gen2/tables.c", "x\n");
    TestFolders::writeFile(m_codeDir + "/Makefile", "app:\n");
    // Dated back so that the stamp, written next, is newer. Written in the same moment, the two
    // would depend on the file system's resolution.
    setModified(m_codeDir + "/Makefile", QDateTime::currentDateTime().addSecs(-60));
    TestFolders::writeFile(StepProbe::stampPath(*m_installer), (StepProbe::stampContents(*m_installer) + '\n').toUtf8());

    Step step = stepOf(Step::Kind::convert);
    // The step starts as running, as it would be in a run, so the skipped state found below must
    // have been set by the step itself.
    step.state = Step::State::running;
    InstallerProbe::setSteps(*m_installer, {step});
    std::optional<bool> result;
    InstallerProbe::perform(*m_installer, 0, [&](bool ok) { result = ok; });
    QVERIFY(result.has_value());  // nothing to run: answered at once
    QVERIFY(*result);
    QCOMPARE(m_installer->installRun().steps()[0].state, Step::State::skipped);
    QCOMPARE(m_installer->installRun().steps()[0].note, QStringLiteral("Already converted from this copy of the game"));
    QCOMPARE(m_installer->log().lines(), QStringList{"The conversion is up to date: skipped."});
    QVERIFY(!InstallerProbe::job(*m_installer));
}

// Two runs over the same folder. In the first the game changes under the conversion, and no stamp
// may remain; in the second it stays the same, and the stamp is written.
void StepsTest::aGameThatChangesDuringTheConversionIsNotStamped()
{
    // The game as checked, and a recompiler that finds other bytes: Steam replaced the executable
    // after the check, and puts the original back later.
    const QString game = m_root->path() + "/Games/Galvorin3.app";
    const QString executable = game + "/Contents/MacOS/Galvorin3";
    TestFolders::writeFile(executable, "game");
    // The installer from init() expects a digest that no file here has. This one gets the real
    // SHA-256 of the bytes "game", and needs its code folder set again, as it knows nothing of the
    // old one's choices.
    Settings settings = Settings::compiled();
    settings.gameDigest = QString::fromLatin1(QCryptographicHash::hash("game", QCryptographicHash::Sha256).toHex());
    m_installer = std::make_unique<Installer>(*m_platform, settings);
    m_installer->choices().setCodeDir(m_codeDir);
    m_installer->takeGame(game);
    // A link and not a copy, so orig.bin shows the new bytes as soon as the script below
    // overwrites the executable.
    QVERIFY(QFile::link(executable, m_codeDir + "/orig.bin"));
    // Takes the place of the Python that runs the recompiler. It writes tables.c, then replaces
    // the game, and ends with status 0, so the changed game is the one thing left to fail on. The
    // path is quoted as it is pasted into a shell script.
    TestFolders::makeExecutable(m_codeDir + "/.venv/bin/python3",
                                "#!/bin/sh\nmkdir -p gen2 && echo 'int t;' > gen2/tables.c\n"
                                "echo 'the update' > " + Shell::quoted(executable).toUtf8() + "\n");

    // Performs one conversion from a fresh running step. The failure is cleared first, or the
    // second run would start with the first one's. If the wait times out, && stops before the
    // empty result is read.
    const auto convert = [&] {
        Step step = stepOf(Step::Kind::convert);
        step.state = Step::State::running;
        InstallerProbe::setSteps(*m_installer, {step});
        InstallerProbe::setFailure(*m_installer, std::nullopt);
        std::optional<bool> result;
        InstallerProbe::perform(*m_installer, 0, [&](bool ok) { result = ok; });
        return TestFolders::waitFor([&] { return result.has_value(); }) && *result;
    };
    QVERIFY(!convert());
    QCOMPARE(m_installer->installRun().failure().value_or(QString()),
             QStringLiteral("The game changed while it was being converted; Steam may be updating it. Let Steam "
                            "finish, then click Try Again."));
    // tables.c does exist by now, but it was made from bytes nobody checked. Without a stamp the
    // folder doesn't count as converted.
    QVERIFY(!QFile::exists(StepProbe::stampPath(*m_installer)));
    QVERIFY(!m_installer->choices().hasConversion());

    // The original is back: converted again, never skipped on the strength of the failed run.
    TestFolders::writeFile(executable, "game");
    TestFolders::makeExecutable(m_codeDir + "/.venv/bin/python3", "#!/bin/sh\nmkdir -p gen2 && echo 'int t;' > gen2/tables.c\n");
    // The game's path and digest are right again and tables.c is there, so only the missing stamp
    // keeps the step from being skipped.
    QVERIFY(!StepProbe::conversionIsCurrent(*m_installer));
    QVERIFY(convert());
    // Still running and not skipped, which proves that the second run converted again.
    QCOMPARE(m_installer->installRun().steps()[0].state, Step::State::running);
    QVERIFY(StepProbe::conversionIsCurrent(*m_installer));
}

// Combines an older app in Applications or none, a copy that works or fails half way, and a Trash
// that accepts or refuses.
void StepsTest::copyKeepsTheOlderAppInTheTrash_data()
{
    QTest::addColumn<bool>("olderApp");
    QTest::addColumn<QByteArray>("ditto");  // empty: the tests' own shim
    QTest::addColumn<QString>("trashRefuses");  // empty: the Trash takes the older app
    QTest::addColumn<QString>("failure");       // empty: the diagnosis's, if any

    const QString noSpace = "Your Mac ran out of storage space.";
    const QString noTrash = "The older copy of the app couldn't be moved to the Trash. Move it to the Trash "
                            "yourself, then click Try Again.";
    QTest::newRow("no older app") << false << QByteArray() << QString() << QString();
    QTest::newRow("an older app with a file of the user's") << true << QByteArray() << QString() << QString();
    QTest::newRow("a Trash that refuses the older app")
        << true << QByteArray() << "Permission denied" << noTrash;
    // The disk fills half way through the copy.
    const QByteArray full = "#!/bin/sh\nmkdir -p \"$2/Contents\" && echo part > \"$2/Contents/part\"\n"
                            "echo \"ditto: $2/Contents/MacOS: No space left on device\" >&2\nexit 1\n";
    // The same failure with and without an older app: in one case that app has to stay as it was,
    // in the other the folder has to end up empty.
    QTest::newRow("a full disk, over an older app") << true << full << QString() << noSpace;
    QTest::newRow("a full disk, no older app") << false << full << QString() << noSpace;
}

// The step must never lose the older app: either the new one takes its place and the old one is in
// the Trash, or the old one stays where it was.
void StepsTest::copyKeepsTheOlderAppInTheTrash()
{
    QFETCH(bool, olderApp);
    QFETCH(QByteArray, ditto);
    QFETCH(QString, trashRefuses);
    QFETCH(QString, failure);
    const QByteArray savedPath = qgetenv("PATH");
    const QString stubs = m_root->path() + "/stubs";
    if (!ditto.isEmpty())
        TestFolders::makeExecutable(stubs + "/ditto", ditto);
    // The stubs come before the shims, so a row's own ditto wins. Rows without one have no stubs
    // folder, and the search goes on to the shim.
    qputenv("PATH", QFile::encodeName(stubs + ':' + TestFolders::fixtures() + "/Shims:") + savedPath);
    qputenv("GALVORIN_SHIM_STATE", QFile::encodeName(m_root->path() + "/shims"));
    const auto restore = qScopeGuard([&] { qputenv("PATH", savedPath); });
    if (!trashRefuses.isEmpty())
        m_platform->trashRefuses = trashRefuses;

    const QString app = m_codeDir + "/build/GalvorinEverlineRecomp.app";
    TestFolders::writeFile(app + "/Contents/MacOS/GalvorinEverlineRecomp", "new");
    const QString target = m_platform->applications + "/GalvorinEverlineRecomp.app";
    QVERIFY(QDir().mkpath(m_platform->applications));
    // The second file is not part of the app. It shows later whether the older app was moved as a
    // whole, and whether the new copy was merged into it.
    if (olderApp) {
        TestFolders::writeFile(target + "/Contents/MacOS/GalvorinEverlineRecomp", "old");
        TestFolders::writeFile(target + "/Contents/Resources/my saves.dat", "the user's");
    }
    InstallerProbe::setBuiltApp(*m_installer, app);
    InstallerProbe::setSteps(*m_installer, {stepOf(Step::Kind::copy)});
    std::optional<bool> result;
    InstallerProbe::perform(*m_installer, 0, [&](bool r) { result = r; });
    QVERIFY(TestFolders::waitFor([&] { return result.has_value(); }));
    // A refusing Trash shows in the failure column and a broken ditto in its own; a row with
    // neither must succeed.
    const bool ok = failure.isEmpty() && ditto.isEmpty();
    QCOMPARE(*result, ok);

    // The platform's Trash is asked for the older app alone, and never on the GUI thread.
    const bool trashAsked = olderApp && ditto.isEmpty();
    QCOMPARE(m_platform->trashed, trashAsked ? QStringList{target} : QStringList{});
    for (const Qt::HANDLE thread : m_platform->trashThreads)
        QVERIFY(thread != QThread::currentThreadId());

    // Nothing half made is left beside the app, whatever happened.
    const QStringList left = QDir(m_platform->applications).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString trashed = m_platform->trash + "/GalvorinEverlineRecomp.app";
    if (!ok) {
        QCOMPARE(left, olderApp ? QStringList{"GalvorinEverlineRecomp.app"} : QStringList{});
        if (olderApp) {
            QCOMPARE(TestFolders::readFile(target + "/Contents/MacOS/GalvorinEverlineRecomp"), QByteArray("old"));
            QCOMPARE(TestFolders::readFile(target + "/Contents/Resources/my saves.dat"), QByteArray("the user's"));
        }
        QVERIFY(!QFile::exists(trashed));
        // After a failed copy the app to open is still the one in the build folder.
        QCOMPARE(m_installer->installRun().installedApp(), app);
        // A refused move sets a failure of its own. If a step sets none, the sentence comes from
        // the log's diagnosis of the output, such as ditto's "No space left on device". Only the
        // beginning is compared, as more text may follow.
        const QString said = m_installer->installRun().failure().value_or(m_installer->log().diagnose(m_installer->installRun().steps()[0], m_installer->choices().codeDir()));
        QVERIFY2(said.startsWith(failure), qPrintable(said));
        if (!trashRefuses.isEmpty())
            QVERIFY(m_installer->log().lines().contains("Couldn't move " + target + " to the Trash: " + trashRefuses));
        return;
    }
    QCOMPARE(left, QStringList{"GalvorinEverlineRecomp.app"});
    QCOMPARE(TestFolders::readFile(target + "/Contents/MacOS/GalvorinEverlineRecomp"), QByteArray("new"));
    // The new app replaces the older one and is not copied over it, so the user's file must not
    // turn up inside.
    QVERIFY(!QFile::exists(target + "/Contents/Resources/my saves.dat"));
    QCOMPARE(m_installer->installRun().installedApp(), target);
    QCOMPARE(m_installer->installRun().steps()[0].note, m_platform->applications);
    QCOMPARE(m_installer->log().lines().last(), "Copied to " + target);
    if (olderApp) {
        // The user's file has gone to the Trash with the older app, where it can be fetched back,
        // and the log says where that is.
        QCOMPARE(TestFolders::readFile(trashed + "/Contents/Resources/my saves.dat"), QByteArray("the user's"));
        QVERIFY(m_installer->log().lines().contains("The older copy of the app is in the Trash: " + trashed));
    } else {
        QVERIFY(!QFile::exists(trashed));
    }
}

// Gives the tests a QCoreApplication, enough for the events that processes and callbacks need,
// without a display. The moc file is included below because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(StepsTest)
#include "tst_steps.moc"
