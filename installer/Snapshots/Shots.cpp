#include "Shots.h"
#include "InstallerProbe.h"

#include "TestFolders.h"

#include "Checks/Product.h"
#include "Installer/Steps/StepList.h"
#include "Views/Pages/ContentView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTextStream>

namespace Shots {

namespace {

const QString gameBundle = QStringLiteral(
    "/Users/alex/Library/Application Support/Steam/steamapps/common/Galvorin Everline/Galvorin3.app");

// As the system check makes them, in the window's language.
QString checkText(const char* english)
{
    return QCoreApplication::translate("Requirements", english);
}

QList<Requirement> requirements(bool toolsMissing)
{
    return {
        {Requirement::Kind::mac, checkText("A Mac with an Apple chip"), checkText("Yours has one."), Requirement::State::ok},
        {Requirement::Kind::os, checkText("macOS 14 Sonoma or newer"), checkText("You have macOS %1.").arg(15), Requirement::State::ok},
        toolsMissing
            ? Requirement{Requirement::Kind::clt, checkText("Apple's developer tools"),
                          checkText("Free from Apple. Your Mac uses them to build the game."),
                          Requirement::State::missing}
            : Requirement{Requirement::Kind::clt, checkText("Apple's developer tools"),
                          checkText("Installed. Your Mac uses these to build the game."), Requirement::State::ok},
        {Requirement::Kind::ffmpeg, checkText("FFmpeg, for the game's videos"),
         checkText("Not installed yet. The installer can add it with Homebrew (an option on a later page). Without "
                   "it the game runs, but its videos stay black and silent."),
         Requirement::State::warning},
        {Requirement::Kind::disk, checkText("Storage space"), checkText("%1 GB free. Enough.").arg(123), Requirement::State::ok},
    };
}

Step step(Step::Kind kind, const QString& title, Step::State state, const QString& note = {},
          std::optional<double> progress = std::nullopt, int startedSecondsAgo = -1)
{
    Step result;
    result.kind = kind;
    result.title = title;
    result.state = state;
    result.note = note;
    result.progress = progress;
    if (startedSecondsAgo >= 0)
        result.started = QDateTime::currentDateTime().addSecs(-startedSecondsAgo);
    return result;
}

// Every step of the list with its own title, an install half way through.
QList<Step> steps(Installer& installer, Step::State convert, Step::State compile)
{
    const bool compiling = compile == Step::State::running || compile == Step::State::failed ||
                           compile == Step::State::stopped;
    QList<Step> list;
    for (const InstallStep* each : installSteps()) {
        const QString title = each->title(StepContext(installer));
        switch (each->kind()) {
        case Step::Kind::convert:
            list.append(step(each->kind(), title, convert,
                             convert == Step::State::running ? "1,220 of 4,096 functions" : QString(), 0.3,
                             convert == Step::State::running ? 75 : -1));
            break;
        case Step::Kind::compile:
            list.append(step(each->kind(), title, compile, compiling ? Installer::tr("%1 of %n files", nullptr, 1024).arg(412) : QString(), 0.4,
                             compiling ? 263 : -1));
            break;
        case Step::Kind::ffmpeg: list.append(step(each->kind(), title, Step::State::skipped)); break;
        case Step::Kind::app:
        case Step::Kind::copy: list.append(step(each->kind(), title, Step::State::waiting)); break;
        default: list.append(step(each->kind(), title, Step::State::done)); break;
        }
    }
    return list;
}

void appendLog(Installer& installer, bool failing)
{
    InstallerProbe::log(installer).append("==> Download the port");
    InstallerProbe::log(installer).append("Cloning into '/Users/alex/galvorin-everline-recomp'...");
    InstallerProbe::log(installer).append("Submodule 'framework' registered for path 'framework'");
    InstallerProbe::log(installer).append("==> Set up the build tools");
    InstallerProbe::log(installer).append("Python 3.12 at /opt/homebrew/bin/python3");
    InstallerProbe::log(installer).append("Requirement already satisfied: pyelftools in ./.venv/lib/python3.12/site-packages");
    InstallerProbe::log(installer).append("==> Connect to your game");
    InstallerProbe::log(installer).append("Galvorin3: version check passed");
    InstallerProbe::log(installer).append("==> Convert the game");
    InstallerProbe::log(installer).append("recomp32: reading orig.bin (14.2 MB)");
    InstallerProbe::log(installer).append("recomp32: wrote gen2/tables.c and 1024 source files");
    InstallerProbe::log(installer).append("==> Build the game (the longest step)");
    for (int i = 1; i <= 40; ++i)
        InstallerProbe::log(installer).append(QString("cc -O2 -arch arm64 -Iframework/include -c gen2/func_%1.c -o build/gen2/func_%1.o")
                             .arg(i * 7, 4, 10, QChar('0')));
    if (failing) {
        InstallerProbe::log(installer).append("gen2/func_0287.c:1412:9: error: use of undeclared identifier 'ctx_r14'");
        InstallerProbe::log(installer).append("1 error generated.");
        InstallerProbe::log(installer).append("make: *** [Makefile:58: build/gen2/func_0287.o] Error 1");
        InstallerProbe::log(installer).append("The script ended with status 2.");
    } else {
        InstallerProbe::log(installer).append("[412/1024] compiling", true);
    }
}


// The installer's own folder is a checkout of the port, converted before.
void insideAConvertedCheckout(const QString& root)
{
    for (const char* mark : {"Makefile", "game/game32.c", "build_app.sh", "gen2/tables.c"})
        TestFolders::writeFile(root + "/Installer/" + QString::fromLatin1(mark), "");
}

}  // namespace

void settle(Installer& installer)
{
    TestFolders::waitFor([&] { return !installer.checks().inspecting() && !installer.checks().checking(); }, 10000);
    QApplication::processEvents();
}

namespace {

void chooseGame(Installer& installer, const std::optional<GameReport>& report, bool inspecting)
{
    installer.takeGame(gameBundle);
    settle(installer);
    InstallerProbe::setGame(installer, report);
    InstallerProbe::setInspecting(installer, inspecting);
}

void click(ContentView& view, const char* name)
{
    if (auto* button = view.findChild<QAbstractButton*>(name))
        button->click();
    else
        QTextStream(stderr) << "no button " << name << "\n";
}

}  // namespace

QList<Shot> shots()
{
    const GameReport right{gameBundle + "/Contents/MacOS/Galvorin3", true, true};
    const GameReport different{gameBundle + "/Contents/MacOS/Galvorin3", true, false};
    const GameReport notMac{gameBundle + "/Contents/MacOS/Galvorin3", false, false};
    const QString failure = "Something went wrong while doing \"build the game (the longest step)\". Click Try "
                            "Again. If it fails again, click Copy Details and send them to whoever is helping you, "
                            "or post them in an issue on the project's GitHub page.";
    using Page = Wizard::Page;
    auto on = [](Page page) { return [page](Installer& installer, FakePlatform&) { InstallerProbe::showPage(installer, page); }; };
    auto nothing = [](Installer&, ContentView&) {};
    return {
        {"welcome", on(Page::welcome), nothing},
        // A returning user: the app where the last install put it, built from the port's checkout.
        {"welcome-installed",
         [](Installer& installer, FakePlatform& platform) {
             const QString app = platform.applications + "/GalvorinEverlineRecomp.app";
             TestFolders::writeFile(app + "/Contents/Info.plist", "<plist/>\n");
             QDir().mkpath(app + "/Contents/MacOS");
             for (const QString& mark : Product::checkoutMarks)
                 TestFolders::writeFile(installer.choices().codeDir() + '/' + mark, "");
             platform.defaults.insert("installedApp", app);
             InstallerProbe::installedGame(installer).refresh();
             InstallerProbe::showPage(installer, Page::welcome);
         },
         nothing},
        {"requirements-checking", on(Page::requirements),
         [](Installer& installer, ContentView&) {
             settle(installer);
             InstallerProbe::setRequirements(installer, {});
         }},
        {"requirements-tools-missing", on(Page::requirements),
         [](Installer& installer, ContentView&) {
             settle(installer);
             InstallerProbe::setRequirements(installer, requirements(true));
         }},
        {"requirements-tools-help", on(Page::requirements),
         [](Installer& installer, ContentView& view) {
             settle(installer);
             InstallerProbe::setRequirements(installer, requirements(true));
             QApplication::processEvents();
             click(view, "installToolsButton");
         }},
        {"requirements-ready", on(Page::requirements),
         [](Installer& installer, ContentView&) {
             settle(installer);
             InstallerProbe::setRequirements(installer, requirements(false));
         }},
        {"game-none", on(Page::game), nothing},
        {"game-checking", on(Page::game),
         [right](Installer& installer, ContentView&) { chooseGame(installer, right, true); }},
        {"game-right", on(Page::game),
         [right](Installer& installer, ContentView&) { chooseGame(installer, right, false); }},
        {"game-different-version", on(Page::game),
         [different](Installer& installer, ContentView&) { chooseGame(installer, different, false); }},
        {"game-not-the-mac-version", on(Page::game),
         [notMac](Installer& installer, ContentView& view) {
             chooseGame(installer, notMac, false);
             click(view, "steamHelpToggle");
         }},
        {"options",
         [](Installer& installer, FakePlatform& platform) {
             // Homebrew is there, so FFmpeg can be offered.
             const QString brew = QFileInfo(platform.home).path() + "/homebrew/bin/brew";
             TestFolders::makeExecutable(brew, "#!/bin/sh\nexit 0\n");
             platform.brews = {brew};
             installer.choices().setCodeDir("/Users/alex/galvorin-everline-recomp");
             InstallerProbe::setRequirements(installer, requirements(false));
             InstallerProbe::showPage(installer, Page::options);
         },
         nothing},
        {"options-code-folder-problem",
         [](Installer& installer, FakePlatform&) {
             installer.choices().setCodeDir("/Users/alex/Library/Mobile Documents/com~apple~CloudDocs/My Games/"
                                  "Galvorin Everline/galvorin-everline-recomp");
             InstallerProbe::setRequirements(installer, requirements(false));
             InstallerProbe::showPage(installer, Page::options);
         },
         nothing},
        {"options-convert-again",
         [](Installer& installer, FakePlatform& platform) {
             // A checkout of the port, converted before.
             const QString code = QFileInfo(platform.home).path() + "/galvorin-everline-recomp";
             for (const char* file : {"Makefile", "game/game32.c", "build_app.sh", "gen2/tables.c"})
                 TestFolders::writeFile(code + "/" + QString::fromLatin1(file), "");
             installer.choices().setCodeDir(code);
             InstallerProbe::setRequirements(installer, requirements(false));
             InstallerProbe::showPage(installer, Page::options);
         },
         [](Installer&, ContentView& view) { click(view, "advancedToggle"); }},
        {"options-inside-a-checkout",
         [](Installer& installer, FakePlatform&) {
             InstallerProbe::setRequirements(installer, requirements(false));
             InstallerProbe::showPage(installer, Page::options);
         },
         [](Installer&, ContentView& view) { click(view, "advancedToggle"); }, insideAConvertedCheckout},
        {"options-keyboard-focus",
         [](Installer& installer, FakePlatform&) {
             installer.choices().setCodeDir("/Users/alex/galvorin-everline-recomp");
             InstallerProbe::setRequirements(installer, requirements(false));
             InstallerProbe::showPage(installer, Page::options);
         },
         [](Installer&, ContentView& view) {
             // Tab through the page to the bar's Install button.
             QApplication::setActiveWindow(&view);
             while (QWidget* focus = QApplication::focusWidget()) {
                 if (focus->objectName() == "installButton")
                     break;
                 QTest::keyClick(focus, Qt::Key_Tab);
             }
         }},
        {"install-running",
         [](Installer& installer, FakePlatform&) {
             InstallerProbe::setSteps(installer, steps(installer, Step::State::running, Step::State::waiting));
             InstallerProbe::setRunning(installer, true);
             appendLog(installer, false);
             InstallerProbe::showPage(installer, Page::install);
         },
         nothing},
        {"install-running-details",
         [](Installer& installer, FakePlatform&) {
             InstallerProbe::setSteps(installer, steps(installer, Step::State::done, Step::State::running));
             InstallerProbe::setRunning(installer, true);
             appendLog(installer, false);
             InstallerProbe::showPage(installer, Page::install);
         },
         [](Installer&, ContentView& view) { click(view, "detailsToggle"); }},
        {"install-failed-details",
         [failure](Installer& installer, FakePlatform&) {
             InstallerProbe::setSteps(installer, steps(installer, Step::State::done, Step::State::failed));
             appendLog(installer, true);
             InstallerProbe::setFailure(installer, failure);
             InstallerProbe::showPage(installer, Page::install);
         },
         [](Installer&, ContentView& view) { click(view, "detailsToggle"); }},
        {"install-stopping",
         [](Installer& installer, FakePlatform&) {
             InstallerProbe::setSteps(installer, steps(installer, Step::State::done, Step::State::running));
             InstallerProbe::setRunning(installer, true);
             InstallerProbe::setStopping(installer, true);
             appendLog(installer, false);
             InstallerProbe::showPage(installer, Page::install);
         },
         nothing},
        {"install-stopped",
         [](Installer& installer, FakePlatform&) {
             InstallerProbe::setSteps(installer, steps(installer, Step::State::done, Step::State::stopped));
             appendLog(installer, false);
             InstallerProbe::setFailure(installer, InstallRun::stopMessage);
             InstallerProbe::showPage(installer, Page::install);
         },
         nothing},
        {"install-failed-copied",
         [failure](Installer& installer, FakePlatform&) {
             InstallerProbe::setSteps(installer, steps(installer, Step::State::done, Step::State::failed));
             appendLog(installer, true);
             InstallerProbe::setFailure(installer, failure);
             InstallerProbe::showPage(installer, Page::install);
         },
         [](Installer&, ContentView& view) { click(view, "copyDetailsButton"); }},
        {"finish",
         [](Installer& installer, FakePlatform&) {
             InstallerProbe::setAppInApplications(installer, "/Applications/GalvorinEverlineRecomp.app");
             InstallerProbe::showPage(installer, Page::finish);
         },
         nothing},
    };
}

void shimCommands(const QString& folder)
{
    TestFolders::makeExecutable(folder + "/xcode-select", "#!/bin/sh\nexit 0\n");
    qputenv("PATH", (folder + ":" + qEnvironmentVariable("PATH")).toLocal8Bit());
}

}  // namespace Shots
