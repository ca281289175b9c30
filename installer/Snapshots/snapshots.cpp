// Renders every page of the window in its main states, in light and in dark appearance, to PNG
// files: snapshots OUTDIR [SCALE] [--language NAME], in English or in the language named. The model
// is put into each state through its own setters, on a simulated Mac whose files live in a
// temporary folder.

#include "FakePlatform.h"
#include "TestFolders.h"

#include "App/Language.h"
#include "Installer/Installer.h"
#include "Installer/Steps/StepList.h"
#include "Views/Controls/Style.h"
#include "Views/Pages/ContentView.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <functional>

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
    const bool compiling = compile == Step::State::running || compile == Step::State::failed;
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
    installer.append("==> Download the port");
    installer.append("Cloning into '/Users/alex/galvorin-everline-recomp'...");
    installer.append("Submodule 'framework' registered for path 'framework'");
    installer.append("==> Set up the build tools");
    installer.append("Python 3.12 at /opt/homebrew/bin/python3");
    installer.append("Requirement already satisfied: pyelftools in ./.venv/lib/python3.12/site-packages");
    installer.append("==> Connect to your game");
    installer.append("Galvorin3: version check passed");
    installer.append("==> Convert the game");
    installer.append("recomp32: reading orig.bin (14.2 MB)");
    installer.append("recomp32: wrote gen2/tables.c and 1024 source files");
    installer.append("==> Build the game (the longest step)");
    for (int i = 1; i <= 40; ++i)
        installer.append(QString("cc -O2 -arch arm64 -Iframework/include -c gen2/func_%1.c -o build/gen2/func_%1.o")
                             .arg(i * 7, 4, 10, QChar('0')));
    if (failing) {
        installer.append("gen2/func_0287.c:1412:9: error: use of undeclared identifier 'ctx_r14'");
        installer.append("1 error generated.");
        installer.append("make: *** [Makefile:58: build/gen2/func_0287.o] Error 1");
        installer.append("The script ended with status 2.");
    } else {
        installer.append("[412/1024] compiling", true);
    }
}

struct Shot {
    QString name;
    std::function<void(Installer&, FakePlatform&)> before;  // before the window is made
    std::function<void(Installer&, ContentView&)> after;    // once it is shown
    std::function<void(const QString&)> prepare = {};      // the simulated Mac's files, before the model
};

// The installer's own folder is a checkout of the port, converted before.
void insideAConvertedCheckout(const QString& root)
{
    for (const char* mark : {"Makefile", "game/game32.c", "build_app.sh", "gen2/tables.c"})
        TestFolders::writeFile(root + "/Installer/" + QString::fromLatin1(mark), "");
}

void settle(Installer& installer)
{
    TestFolders::waitFor([&] { return !installer.inspecting() && !installer.checking(); }, 10000);
    QApplication::processEvents();
}

void chooseGame(Installer& installer, const std::optional<GameReport>& report, bool inspecting)
{
    installer.setGameApp(gameBundle);
    settle(installer);
    installer.setGame(report);
    installer.setInspecting(inspecting);
}

void click(ContentView& view, const char* name)
{
    if (auto* button = view.findChild<QAbstractButton*>(name))
        button->click();
    else
        QTextStream(stderr) << "no button " << name << "\n";
}

QList<Shot> shots()
{
    const GameReport right{gameBundle + "/Contents/MacOS/Galvorin3", true, true};
    const GameReport different{gameBundle + "/Contents/MacOS/Galvorin3", true, false};
    const GameReport notMac{gameBundle + "/Contents/MacOS/Galvorin3", false, false};
    const QString failure = "Something went wrong while doing \"build the game (the longest step)\". Click Try "
                            "Again. If it fails again, click Copy Details and send them to whoever is helping you, "
                            "or post them in an issue on the project's GitHub page.";
    using Page = Wizard::Page;
    auto on = [](Page page) { return [page](Installer& installer, FakePlatform&) { installer.wizard().setPage(page); }; };
    auto nothing = [](Installer&, ContentView&) {};
    return {
        {"welcome", on(Page::welcome), nothing},
        {"requirements-checking", on(Page::requirements),
         [](Installer& installer, ContentView&) {
             settle(installer);
             installer.setRequirements({});
         }},
        {"requirements-tools-missing", on(Page::requirements),
         [](Installer& installer, ContentView&) {
             settle(installer);
             installer.setRequirements(requirements(true));
         }},
        {"requirements-tools-help", on(Page::requirements),
         [](Installer& installer, ContentView& view) {
             settle(installer);
             installer.setRequirements(requirements(true));
             QApplication::processEvents();
             click(view, "installToolsButton");
         }},
        {"requirements-ready", on(Page::requirements),
         [](Installer& installer, ContentView&) {
             settle(installer);
             installer.setRequirements(requirements(false));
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
             installer.setCodeDir("/Users/alex/galvorin-everline-recomp");
             installer.setRequirements(requirements(false));
             installer.wizard().setPage(Page::options);
         },
         nothing},
        {"options-code-folder-problem",
         [](Installer& installer, FakePlatform&) {
             installer.setCodeDir("/Users/alex/Library/Mobile Documents/com~apple~CloudDocs/My Games/"
                                  "Galvorin Everline/galvorin-everline-recomp");
             installer.setRequirements(requirements(false));
             installer.wizard().setPage(Page::options);
         },
         nothing},
        {"options-convert-again",
         [](Installer& installer, FakePlatform& platform) {
             // A checkout of the port, converted before.
             const QString code = QFileInfo(platform.home).path() + "/galvorin-everline-recomp";
             for (const char* file : {"Makefile", "game/game32.c", "build_app.sh", "gen2/tables.c"})
                 TestFolders::writeFile(code + "/" + QString::fromLatin1(file), "");
             installer.setCodeDir(code);
             installer.setRequirements(requirements(false));
             installer.wizard().setPage(Page::options);
         },
         [](Installer&, ContentView& view) { click(view, "advancedToggle"); }},
        {"options-inside-a-checkout",
         [](Installer& installer, FakePlatform&) {
             installer.setRequirements(requirements(false));
             installer.wizard().setPage(Page::options);
         },
         [](Installer&, ContentView& view) { click(view, "advancedToggle"); }, insideAConvertedCheckout},
        {"options-keyboard-focus",
         [](Installer& installer, FakePlatform&) {
             installer.setCodeDir("/Users/alex/galvorin-everline-recomp");
             installer.setRequirements(requirements(false));
             installer.wizard().setPage(Page::options);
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
             installer.setSteps(steps(installer, Step::State::running, Step::State::waiting));
             installer.setRunning(true);
             appendLog(installer, false);
             installer.wizard().setPage(Page::install);
         },
         nothing},
        {"install-running-details",
         [](Installer& installer, FakePlatform&) {
             installer.setSteps(steps(installer, Step::State::done, Step::State::running));
             installer.setRunning(true);
             appendLog(installer, false);
             installer.wizard().setPage(Page::install);
         },
         [](Installer&, ContentView& view) { click(view, "detailsToggle"); }},
        {"install-failed-details",
         [failure](Installer& installer, FakePlatform&) {
             installer.setSteps(steps(installer, Step::State::done, Step::State::failed));
             appendLog(installer, true);
             installer.setFailure(failure);
             installer.wizard().setPage(Page::install);
         },
         [](Installer&, ContentView& view) { click(view, "detailsToggle"); }},
        {"install-stopping",
         [](Installer& installer, FakePlatform&) {
             installer.setSteps(steps(installer, Step::State::done, Step::State::running));
             installer.setRunning(true);
             installer.setStopping(true);
             appendLog(installer, false);
             installer.wizard().setPage(Page::install);
         },
         nothing},
        {"install-failed-copied",
         [failure](Installer& installer, FakePlatform&) {
             installer.setSteps(steps(installer, Step::State::done, Step::State::failed));
             appendLog(installer, true);
             installer.setFailure(failure);
             installer.wizard().setPage(Page::install);
         },
         [](Installer&, ContentView& view) { click(view, "copyDetailsButton"); }},
        {"finish",
         [](Installer& installer, FakePlatform&) {
             installer.setAppInApplications("/Applications/GalvorinEverlineRecomp.app");
             installer.wizard().setPage(Page::finish);
         },
         nothing},
    };
}

// Answers for the commands a page may run, so that nothing on this machine is asked to install.
void shimCommands(const QString& folder)
{
    TestFolders::makeExecutable(folder + "/xcode-select", "#!/bin/sh\nexit 0\n");
    qputenv("PATH", (folder + ":" + qEnvironmentVariable("PATH")).toLocal8Bit());
}

}  // namespace

int main(int argc, char** argv)
{
    // Pictures need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    // --language NAME: a shipped language ("de", "pt_BR") or the pseudo-language ("pseudo").
    const qsizetype option = arguments.indexOf("--language");
    if (option >= 0) {
        const QString language = arguments.value(option + 1);
        if (!Language::use(language)) {
            QTextStream(stderr) << "snapshots: no language " << language << "; there are "
                                << Language::shipped().join(' ') << " and " << Language::pseudo << "\n";
            return 2;
        }
        arguments.remove(option, std::min<qsizetype>(2, arguments.size() - option));
    } else {
        Language::useEnglish();
    }
    if (arguments.size() < 2 || arguments.size() > 3) {
        QTextStream(stderr) << "usage: snapshots OUTDIR [SCALE] [--language NAME]\n";
        return 2;
    }
    const QString out = arguments[1];
    const qreal scale = arguments.size() == 3 ? arguments[2].toDouble() : 1.0;
    if (!(scale > 0) || !QDir().mkpath(out)) {
        QTextStream(stderr) << "snapshots: cannot write to " << out << "\n";
        return 1;
    }
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    QTemporaryDir shims;
    shimCommands(shims.path());

    int written = 0;
    for (const auto& [appearance, palette] :
         {std::pair{QStringLiteral("light"), Style::palette(Style::Appearance::light)},
          std::pair{QStringLiteral("dark"), Style::palette(Style::Appearance::dark)}}) {
        QApplication::setPalette(palette);
        for (const Shot& shot : shots()) {
            QTemporaryDir root;
            if (shot.prepare)
                shot.prepare(root.path());
            FakePlatform platform(root.path());
            Installer installer(platform);
            settle(installer);
            shot.before(installer, platform);

            ContentView view(installer);
            view.resize(780, 540);
            view.show();
            QApplication::processEvents();
            shot.after(installer, view);
            // Long enough for the details switch's growth to end.
            TestFolders::waitFor([] { return false; }, 250);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();

            QPixmap picture(view.size() * scale);
            picture.setDevicePixelRatio(scale);
            // Drawn twice: text laid out lazily settles its scroll range on the first drawing.
            for (int pass = 0; pass < 2; ++pass) {
                picture.fill(palette.color(QPalette::Window));
                view.render(&picture);
                QApplication::processEvents();
            }
            const QString file = QDir(out).filePath(appearance + "-" + shot.name + ".png");
            if (!picture.save(file)) {
                QTextStream(stderr) << "snapshots: cannot write " << file << "\n";
                return 1;
            }
            ++written;
        }
    }
    QTextStream(stdout) << written << " pictures in " << out << "\n";
    return 0;
}
