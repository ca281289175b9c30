// The window frame: the bottom bar's rules, Return and the default button, the sidebar, the logo,
// the reading width and the rebuilding of a page each time it is entered.

#include "InstallerProbe.h"
#include "ViewsFixture.h"

#include "Icon/LogoIcon.h"
#include "Views/Pages/BottomBar.h"
#include "Views/Controls/Button.h"
#include "Views/Pages/ContentView.h"
#include "Views/Pages/InstallPage.h"
#include "Views/Pages/OptionsPage.h"
#include "Views/Controls/Disclosure.h"
#include "Views/Pages/Sidebar.h"
#include "Views/Controls/Style.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using Page = Wizard::Page;

namespace {

// The states of the installer that put() can bring about. They travel through the data tables as
// int and are cast back in the test.
enum class Setup {
    welcome,
    requirementsEmpty,
    requirementsMissing,
    requirementsWarningsOnly,
    gameNone,
    gameRight,
    gameRightButChecking,
    gameNotFound,
    gameDifferent,
    optionsGood,
    optionsProblem,
    installRunning,
    installFailed,
    installIdle,
    finish,
};

// Derives title and detail from the kind's name, so that only kind and state matter to a test.
Requirement requirement(Requirement::Kind kind, Requirement::State state)
{
    const QString name = Requirement::name(kind);
    return {kind, name + " title", name + " detail", state};
}

// A verdict made up for the test; no file needs to exist at this path. Not found is (false,
// false), another version is (true, false), the right copy is (true, true).
GameReport report(bool found, bool matches)
{
    return {QStringLiteral("/games/Galvorin3.app/Contents/MacOS/Galvorin3"), found, matches};
}

// A code folder with something in it: the Install button must stay disabled.
QString occupiedFolder(ViewsFixture& f)
{
    const QString folder = f.path("occupied");
    TestFolders::writeFile(folder + "/notes.txt", "mine");
    return folder;
}

// The order matters. takeGame() starts a real check of the path, and settle() lets it finish; only
// then are the wanted report and the checking flag put in. Set any earlier, they could be
// overwritten when the real result lands.
void chooseGame(ViewsFixture& f, std::optional<GameReport> game, bool inspecting)
{
    f.installer.takeGame(f.path("games/Galvorin3.app"));
    f.settle();
    InstallerProbe::setGame(f.installer, game);
    InstallerProbe::setInspecting(f.installer, inspecting);
}

// Sets the model first and shows the page last, so that the page is entered in the state under
// test. Tests call it before they build the bar or the view, which then have to read that state
// when they are made.
void put(ViewsFixture& f, Setup setup)
{
    Installer& m = f.installer;
    switch (setup) {
    case Setup::welcome: InstallerProbe::showPage(m, Page::welcome); break;
    case Setup::requirementsEmpty: InstallerProbe::showPage(m, Page::requirements); break;
    // The met requirement stands beside the missing one to show that a single missing one is
    // enough to hold Continue back. In the next case a warning takes its place and doesn't.
    case Setup::requirementsMissing:
        InstallerProbe::setRequirements(m, {requirement(Requirement::Kind::mac, Requirement::State::ok), requirement(Requirement::Kind::clt, Requirement::State::missing)});
        InstallerProbe::showPage(m, Page::requirements);
        break;
    case Setup::requirementsWarningsOnly:
        InstallerProbe::setRequirements(m, {requirement(Requirement::Kind::mac, Requirement::State::ok), requirement(Requirement::Kind::ffmpeg, Requirement::State::warning)});
        InstallerProbe::showPage(m, Page::requirements);
        break;
    case Setup::gameNone: InstallerProbe::showPage(m, Page::game); break;
    case Setup::gameRight: chooseGame(f, report(true, true), false); InstallerProbe::showPage(m, Page::game); break;
    case Setup::gameRightButChecking: chooseGame(f, report(true, true), true); InstallerProbe::showPage(m, Page::game); break;
    case Setup::gameNotFound: chooseGame(f, report(false, false), false); InstallerProbe::showPage(m, Page::game); break;
    case Setup::gameDifferent: chooseGame(f, report(true, false), false); InstallerProbe::showPage(m, Page::game); break;
    case Setup::optionsGood: m.choices().setCodeDir(f.path("code")); InstallerProbe::showPage(m, Page::options); break;
    case Setup::optionsProblem: m.choices().setCodeDir(occupiedFolder(f)); InstallerProbe::showPage(m, Page::options); break;
    // Sets only the flag and starts no command; a test that needs something to stop has to start
    // it itself.
    case Setup::installRunning: InstallerProbe::setRunning(m, true); InstallerProbe::showPage(m, Page::install); break;
    case Setup::installFailed: InstallerProbe::setFailure(m, QStringLiteral("It broke.")); InstallerProbe::showPage(m, Page::install); break;
    case Setup::installIdle: InstallerProbe::showPage(m, Page::install); break;
    case Setup::finish: InstallerProbe::showPage(m, Page::finish); break;
    }
}

// The bar's buttons that are shown, from left to right.
QStringList shownButtons(const QWidget& bar)
{
    // A child counts as visible only when its parent is shown too, so the bar must be shown before
    // this is called, or the list is empty.
    QList<QPushButton*> buttons = bar.findChildren<QPushButton*>();
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return !b->isVisible(); }),
                  buttons.end());
    // findChildren() doesn't go by position, so the buttons are sorted by x. That is meaningful
    // only after the layout has placed them, which is why the caller gives the bar a turn first.
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    QStringList names;
    for (QPushButton* button : buttons)
        names << button->objectName() + (button->isEnabled() ? "" : " (disabled)");
    return names;
}

// Gives null for a name that isn't there. Hidden and disabled buttons are found too, so finding
// one says nothing about whether the user can press it.
QPushButton* button(const QWidget& parent, const char* name)
{
    return parent.findChild<QPushButton*>(name);
}

// Qt hands keys and shortcuts to the active window, so the tests of Return go through here, while
// those that only click or look just show their widget.
void activate(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

// Every test builds its own ViewsFixture and so starts from a fresh installer. Those on the
// buttons' rules use a BottomBar by itself; those on Return, quitting and the page's place or
// lifetime need the whole ContentView.
class ViewsFrameTest : public QObject {
    Q_OBJECT

private slots:
    void bottomBarShowsThePagesButtons_data();
    void bottomBarShowsThePagesButtons();
    void bottomBarFollowsTheModelOnTheNextTurn();
    void backAndContinueMoveBetweenPages();
    void installStartsOnlyWithoutAFolderProblem();
    void stopStopsTheRunningJob();
    void copyDetailsAndTryAgain();
    void quitAsksTheApplication();
    void returnPressesOnlyAnEnabledDefaultButton();
    void returnDoesNotAskForTheDeveloperTools();
    void returnPlaysOnTheFinishPage();
    void sidebarRowStyles_data();
    void sidebarRowStyles();
    void logoWithoutResourceIsATealCloud();
    void pageKeepsItsReadingWidthAtTheLeft_data();
    void pageKeepsItsReadingWidthAtTheLeft();
    void enteringAPageBuildsItAfresh();
};

void ViewsFrameTest::bottomBarShowsThePagesButtons_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QStringList>("buttons");
    const QString back = "backButton";
    const QString next = "continueButton";
    // Must be the same text that shownButtons() appends to a disabled button's name.
    const QString off = " (disabled)";
    QTest::newRow("welcome") << int(Setup::welcome) << QStringList{next};
    // An empty list has no missing requirement in it, yet must not pass for one that is met.
    QTest::newRow("requirements, none checked yet") << int(Setup::requirementsEmpty) << QStringList{back, next + off};
    QTest::newRow("requirements, one missing") << int(Setup::requirementsMissing) << QStringList{back, next + off};
    QTest::newRow("requirements, warnings only") << int(Setup::requirementsWarningsOnly) << QStringList{back, next};
    QTest::newRow("game, none") << int(Setup::gameNone) << QStringList{back, next + off};
    QTest::newRow("game, right") << int(Setup::gameRight) << QStringList{back, next};
    // The report is the same as in the row above; the running check alone disables Continue.
    QTest::newRow("game, right but checking again") << int(Setup::gameRightButChecking) << QStringList{back, next + off};
    QTest::newRow("game, not found") << int(Setup::gameNotFound) << QStringList{back, next + off};
    QTest::newRow("game, different version") << int(Setup::gameDifferent) << QStringList{back, next + off};
    QTest::newRow("options, good folder") << int(Setup::optionsGood) << QStringList{back, "installButton"};
    QTest::newRow("options, folder problem") << int(Setup::optionsProblem) << QStringList{back, "installButton" + off};
    QTest::newRow("install, running") << int(Setup::installRunning) << QStringList{"stopButton"};
    QTest::newRow("install, failed") << int(Setup::installFailed)
                                     << QStringList{back, "copyDetailsButton", "tryAgainButton"};
    // Neither running nor failed: there is nothing to stop, copy or try again, so Back is the only
    // way on.
    QTest::newRow("install, neither") << int(Setup::installIdle) << QStringList{back};
    QTest::newRow("finish") << int(Setup::finish) << QStringList{"quitButton"};
}

void ViewsFrameTest::bottomBarShowsThePagesButtons()
{
    QFETCH(int, setup);
    QFETCH(QStringList, buttons);
    ViewsFixture f;
    // The state is set before the bar exists, so this covers how the bar is built. Changes under
    // an existing bar are covered by the next test.
    put(f, static_cast<Setup>(setup));
    BottomBar bar(f.installer);
    bar.resize(580, 56);
    bar.show();
    f.turn();
    QCOMPARE(shownButtons(bar), buttons);
}

void ViewsFrameTest::bottomBarFollowsTheModelOnTheNextTurn()
{
    ViewsFixture f;
    put(f, Setup::requirementsMissing);
    BottomBar bar(f.installer);
    bar.show();
    // Needs no turn, as the bar was built after the state was set. The later checks do, because
    // the bar takes up a change of the model on the next turn.
    QVERIFY(!button(bar, "continueButton")->isEnabled());
    InstallerProbe::setRequirements(f.installer, {requirement(Requirement::Kind::mac, Requirement::State::ok)});
    f.turn();
    QVERIFY(button(bar, "continueButton")->isEnabled());

    // Back on the game page: a new check hides a verdict that had been good.
    chooseGame(f, report(true, true), false);
    InstallerProbe::showPage(f.installer, Page::game);
    f.turn();
    QVERIFY(button(bar, "continueButton")->isEnabled());
    // The good report stays in place and only the flag changes, so Continue has to depend on both.
    InstallerProbe::setInspecting(f.installer, true);
    f.turn();
    QVERIFY(!button(bar, "continueButton")->isEnabled());
}

void ViewsFrameTest::backAndContinueMoveBetweenPages()
{
    ViewsFixture f;
    BottomBar bar(f.installer);
    bar.show();
    // The fixture starts on the welcome page, where nothing needs to be met. The wizard has moved
    // by the time click() returns; only the bar's redrawing waits for the turn.
    button(bar, "continueButton")->click();
    QCOMPARE(f.installer.wizard().page(), Page::requirements);
    f.turn();
    // Not met: a click does nothing, even one that comes before the bar is redrawn.
    button(bar, "continueButton")->click();
    QCOMPARE(f.installer.wizard().page(), Page::requirements);
    // Replaces the whole list, so this one met requirement is all there is to satisfy.
    InstallerProbe::setRequirements(f.installer, {requirement(Requirement::Kind::mac, Requirement::State::ok)});
    f.turn();
    button(bar, "continueButton")->click();
    QCOMPARE(f.installer.wizard().page(), Page::game);
    f.turn();
    button(bar, "backButton")->click();
    QCOMPARE(f.installer.wizard().page(), Page::requirements);
    f.turn();
    button(bar, "backButton")->click();
    QCOMPARE(f.installer.wizard().page(), Page::welcome);

    // From a finished or stopped install, Back leads to the options.
    InstallerProbe::setFailure(f.installer, QStringLiteral("It broke."));
    // The page is set directly, without passing the options, so Back can't simply return to the
    // page shown before.
    InstallerProbe::showPage(f.installer, Page::install);
    f.turn();
    button(bar, "backButton")->click();
    QCOMPARE(f.installer.wizard().page(), Page::options);
}

void ViewsFrameTest::installStartsOnlyWithoutAFolderProblem()
{
    ViewsFixture f;
    // A game is already chosen, as it would be for a user who has come as far as the options.
    f.installer.takeGame(f.path("games/Galvorin3.app"));
    f.settle();
    put(f, Setup::optionsProblem);
    BottomBar bar(f.installer);
    bar.show();
    button(bar, "installButton")->click();
    QCOMPARE(f.installer.wizard().page(), Page::options);
    // The page alone wouldn't prove it: a run could have begun without leaving the options. No
    // steps means that none was prepared.
    QVERIFY(f.installer.installRun().steps().isEmpty());

    f.installer.choices().setCodeDir(f.path("code"));
    f.turn();
    button(bar, "installButton")->click();
    QCOMPARE(f.installer.wizard().page(), Page::install);
    QVERIFY(!f.installer.installRun().steps().isEmpty());
    // Lets the run end before the bar and the fixture are destroyed. Whether it succeeded is not
    // looked at here.
    QVERIFY(TestFolders::waitFor([&] { return !f.installer.installRun().running(); }));
}

void ViewsFrameTest::stopStopsTheRunningJob()
{
    ViewsFixture f;
    // Puts together by hand what a run would have set up: a running step, the flag and the page.
    // The command is then started separately through the probe.
    Step step;
    step.title = "Wait";
    step.state = Step::State::running;
    InstallerProbe::setSteps(f.installer, {step});
    InstallerProbe::setRunning(f.installer, true);
    InstallerProbe::showPage(f.installer, Page::install);
    bool ended = false;
    // Left alone, the command would end after 30 seconds. The callback ignores its argument and
    // only notes the end; stopped() on the job then tells that the button caused it.
    InstallerProbe::sh(f.installer, "sleep 30", f.dir.path(), 0, {}, [&](bool) { ended = true; });
    BottomBar bar(f.installer);
    bar.show();
    f.turn();
    QVERIFY(shown(button(bar, "stopButton")));
    button(bar, "stopButton")->click();
    QVERIFY(TestFolders::waitFor([&] { return ended; }, 10000));
    QVERIFY(InstallerProbe::job(f.installer)->stopped());
    // The bar changes nothing itself: the driver turns the stop into the failure.
    QVERIFY(f.installer.installRun().running());
    QVERIFY(!f.installer.installRun().failure());
}

void ViewsFrameTest::copyDetailsAndTryAgain()
{
    ViewsFixture f;
    // The log is filled before the failure is set and the bar built. The copied details must hold
    // both the message and the log, and they land in the fake platform's clipboard, not in the
    // system's.
    InstallerProbe::log(f.installer).append("cc: error: something");
    put(f, Setup::installFailed);
    BottomBar bar(f.installer);
    bar.show();
    button(bar, "copyDetailsButton")->click();
    QVERIFY(f.platform.clipboard.contains("It broke."));
    QVERIFY(f.platform.clipboard.contains("cc: error: something"));

    // Every step is done already, so the run ends at once, without a failure, on the Finish page.
    Step done;
    // Replaces the steps with a single finished one, so trying again has no command to run.
    done.state = Step::State::done;
    InstallerProbe::setSteps(f.installer, {done});
    button(bar, "tryAgainButton")->click();
    // The run counts as running right after the click and the old failure is gone at once, though
    // no work is left. Its end, and with it the Finish page, comes only while the event loop
    // turns.
    QVERIFY(f.installer.installRun().running());
    QVERIFY(!f.installer.installRun().failure());
    QVERIFY(TestFolders::waitFor([&] { return f.installer.wizard().page() == Page::finish; }));
}

void ViewsFrameTest::quitAsksTheApplication()
{
    ViewsFixture f;
    put(f, Setup::finish);
    // The whole view is needed because the signal is its own: the click on the bar's button has to
    // be passed on. Nothing quits here; the spy only counts the requests.
    ContentView view(f.installer);
    QSignalSpy quit(&view, &ContentView::quitRequested);
    button(view, "quitButton")->click();
    QCOMPARE(quit.count(), 1);
}

void ViewsFrameTest::returnPressesOnlyAnEnabledDefaultButton()
{
    ViewsFixture f;
    f.installer.takeGame(f.path("games/Galvorin3.app"));
    f.settle();
    put(f, Setup::optionsProblem);
    ContentView view(f.installer);
    // The test's clock stands in for the real one, so the grace time passes by advance() and not
    // by waiting. It is set before the window is shown.
    TestClock time;
    view.setClock(time.clock());
    view.resize(780, 540);
    activate(view);

    // Lets the grace time pass before the key, so that the disabled button is the only reason left
    // for Return to do nothing. The same step precedes every key in these tests.
    time.advance(ContentView::returnGraceMs);
    QTest::keyClick(&view, Qt::Key_Return);
    // A page change that was merely queued would show after this turn, so the check below can't
    // pass just because it came too early.
    f.turn();
    QCOMPARE(f.installer.wizard().page(), Page::options);

    f.installer.choices().setCodeDir(f.path("code"));
    f.turn();
    time.advance(ContentView::returnGraceMs);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(f.installer.wizard().page(), Page::install);
    // The run must be over before the test goes on to the game page, or its end could change the
    // page in between.
    QVERIFY(TestFolders::waitFor([&] { return !f.installer.installRun().running(); }));

    // On the game page, Continue only for the right copy.
    InstallerProbe::setFailure(f.installer, std::nullopt);
    chooseGame(f, report(true, false), false);
    InstallerProbe::showPage(f.installer, Page::game);
    f.turn();
    time.advance(ContentView::returnGraceMs);
    // The keypad's Enter is another key code than Return and has to behave in the same way, here
    // and for the right copy below.
    QTest::keyClick(&view, Qt::Key_Enter);
    f.turn();
    QCOMPARE(f.installer.wizard().page(), Page::game);
    InstallerProbe::setGame(f.installer, report(true, true));
    f.turn();
    time.advance(ContentView::returnGraceMs);
    QTest::keyClick(&view, Qt::Key_Enter);
    QCOMPARE(f.installer.wizard().page(), Page::options);
}

void ViewsFrameTest::returnDoesNotAskForTheDeveloperTools()
{
    ViewsFixture f;
    // Put in place before the view exists, since the page starts its own check. It records the
    // calls, which the end of the test looks through.
    XcodeSelect xcodeSelect(f);

    put(f, Setup::requirementsMissing);
    ContentView view(f.installer);
    TestClock time;
    view.setClock(time.clock());
    view.resize(780, 540);
    activate(view);
    // The page's own check finds the tools missing.
    QVERIFY(TestFolders::waitFor([&] { return !f.installer.checks().checking(); }));
    f.settle();
    // The button has to be on the page when the key comes; without it, finding no "--install"
    // among the calls would prove nothing.
    QVERIFY(view.findChild<QPushButton*>("installToolsButton"));
    time.advance(ContentView::returnGraceMs);
    QTest::keyClick(&view, Qt::Key_Return);
    f.turn();
    QCOMPARE(f.installer.wizard().page(), Page::requirements);
    QVERIFY(!xcodeSelect.calls().contains("--install"));
}

void ViewsFrameTest::returnPlaysOnTheFinishPage()
{
    ViewsFixture f;
    // The fake platform only records what it is asked to open, so nothing is launched and the app
    // need not exist at this path.
    InstallerProbe::setAppInApplications(f.installer, QStringLiteral("/Applications/GalvorinEverlineRecomp.app"));
    put(f, Setup::finish);
    ContentView view(f.installer);
    TestClock time;
    view.setClock(time.clock());
    view.resize(780, 540);
    activate(view);
    time.advance(ContentView::returnGraceMs);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(f.platform.opened, QStringList{"/Applications/GalvorinEverlineRecomp.app"});
}

void ViewsFrameTest::sidebarRowStyles_data()
{
    QTest::addColumn<int>("current");
    // One row for each page as the current one, so every row of the sidebar is seen before, at and
    // after the current page, as far as its place allows.
    for (Page page : Wizard::allPages())
        QTest::newRow(qPrintable(Sidebar::label(page))) << int(page);
}

void ViewsFrameTest::sidebarRowStyles()
{
    QFETCH(int, current);
    ViewsFixture f;
    Sidebar sidebar(f.installer);
    // Changed after the sidebar was built, so the rows must follow the model and not merely start
    // out right.
    InstallerProbe::showPage(f.installer, static_cast<Page>(current));
    f.turn();
    const QPalette& palette = sidebar.palette();
    for (Page page : Wizard::allPages()) {
        // The page's number is compared with the current one, so the order of the enum has to be
        // that of the steps. With 2 as the current page, 0 and 1 are filled dots in the secondary
        // colour, 2 is a filled dot in the accent colour, and 3 and up are rings.
        const int position = static_cast<int>(page);
        QLabel* label = sidebar.rowLabel(page);
        const QColor text = label->palette().color(QPalette::WindowText);
        const QColor dot = sidebar.rowDot(page)->color();
        const QString row = Sidebar::label(page);
        QCOMPARE(label->text(), row);
        // Pages to come are rings, the others dots.
        QCOMPARE(sidebar.rowDot(page)->hollow(), position > current);
        if (position == current) {
            QCOMPARE(dot, Style::controlAccent(palette));
            QCOMPARE(label->font().weight(), QFont::DemiBold);
            QCOMPARE(text, Style::color(Tint::primary, palette));
        } else {
            QCOMPARE(dot, Style::color(Tint::secondary, palette));
            QCOMPARE(label->font().weight(), QFont::Normal);
            QCOMPARE(text, Style::color(Tint::secondary, palette));
        }
    }
}

void ViewsFrameTest::logoWithoutResourceIsATealCloud()
{
    ViewsFixture f;
    Sidebar sidebar(f.installer);
    // A precondition: the rest describes the fallback and holds only while this test program is
    // built without a logo resource.
    QVERIFY(!LogoIcon::hasLogo());
    auto* logo = sidebar.findChild<LogoIcon*>();
    QVERIFY(logo);
    QCOMPARE(logo->size(), QSize(84, 84));
    QCOMPARE(logo->accessibleName(), QString("teal cloud"));
    const QImage picture = logo->grab().toImage();
    const QColor teal = Style::teal(logo->palette());
    // Column 42 is the middle of the 84 wide icon, and row 50 lies a little below its middle. The
    // check allows each channel to be off by up to 7, to leave room for rounding in the drawing.
    const QColor middle = picture.pixelColor(42, 50);
    QVERIFY2(qAbs(middle.red() - teal.red()) < 8 && qAbs(middle.green() - teal.green()) < 8 &&
                 qAbs(middle.blue() - teal.blue()) < 8,
             qPrintable(middle.name()));
}

void ViewsFrameTest::pageKeepsItsReadingWidthAtTheLeft_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("pageWidth");
    // Sidebar 200, divider 1, insets 2 × 28.
    QTest::newRow("smallest window") << 780 << 780 - 200 - 1 - 56;
    // 1600 - 200 - 1 - 56 leaves 1343, more than the page may use, so its width stops at 820. The
    // smallest window leaves 523, and the page takes all of it.
    QTest::newRow("wide window") << 1600 << 820;
}

void ViewsFrameTest::pageKeepsItsReadingWidthAtTheLeft()
{
    QFETCH(int, windowWidth);
    QFETCH(int, pageWidth);
    ViewsFixture f;
    put(f, Setup::finish);
    ContentView view(f.installer);
    view.resize(windowWidth, 800);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    f.turn();
    QWidget* page = view.page();
    QCOMPARE(page->width(), pageWidth);
    // The same point, (229, 28), for both widths: what a wide window has left over stays at the
    // right. A centred page would start at about 490 in the wide one.
    QCOMPARE(page->mapTo(&view, QPoint(0, 0)), QPoint(200 + 1 + 28, 28));
}

void ViewsFrameTest::enteringAPageBuildsItAfresh()
{
    ViewsFixture f;
    put(f, Setup::installIdle);
    ContentView view(f.installer);
    auto* install = qobject_cast<InstallPage*>(view.page());
    QVERIFY(install);
    // Changes something that lives in the page itself, so that a page kept and shown again could
    // be told from a new one.
    install->findChild<QPushButton*>("detailsToggle")->click();
    QVERIFY(install->showDetails());
    // Turns null by itself when the page is deleted, where a plain pointer would be left dangling.
    QPointer<QWidget> old = install;

    InstallerProbe::showPage(f.installer, Page::options);
    QVERIFY(qobject_cast<OptionsPage*>(view.page()));
    // The old page has to be out of the view as soon as the new one is in, even though its
    // deletion may come later.
    QCOMPARE(view.findChildren<InstallPage*>().size(), 0);
    // Deferred deletions wait for the event loop, which doesn't run here, so they are carried out
    // explicitly before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);

    InstallerProbe::showPage(f.installer, Page::install);
    install = qobject_cast<InstallPage*>(view.page());
    QVERIFY(install);
    // The details were open when the page was left; closed again, they show that this is a new
    // page with nothing carried over.
    QVERIFY(!install->showDetails());
}

QTEST_MAIN(ViewsFrameTest)
#include "tst_views_frame.moc"
