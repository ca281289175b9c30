// The window for the keyboard and for a screen reader: one press of Return is one action on the page
// it was meant for; Tab goes through the page's controls in reading order, then the bottom bar's, and
// the focus ring shows on each; a folder problem shows the whole path; what a screen reader hears of
// icons, the progress bar, disclosures, the sidebar and texts; Copy Details answers; bulleted tips
// wrap under their text.

#include "AccessibilityEvents.h"
#include "InstallerProbe.h"
#include "ViewsFixture.h"

#include "Icon/IconView.h"
#include "Views/Controls/BulletLine.h"
#include "Views/Controls/Disclosure.h"
#include "Views/Controls/ElidedLabel.h"
#include "Views/Controls/FocusRing.h"
#include "Views/Controls/ProgressBar.h"
#include "Views/Controls/Spinner.h"
#include "Views/Controls/Style.h"
#include "Views/Controls/TimeLabel.h"
#include "Views/Pages/ContentView.h"
#include "Views/Pages/FinishPage.h"
#include "Views/Pages/InstallPage.h"
#include "Views/Pages/OptionsPage.h"
#include "Views/Pages/Sidebar.h"
#include "Views/Pages/StepRow.h"
#include "Views/Pages/WelcomePage.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using Page = Wizard::Page;

namespace {

// Asks Qt for the object a screen reader would talk to. Qt owns it and keeps it for the widget, so
// no test deletes it; a null widget gives null, and the tests use the answer straight away, so the
// widget has to exist.
QAccessibleInterface* spoken(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// The path is the same text in every report; what a test varies is the two flags, first whether
// the game was found, then whether it matches.
GameReport report(bool found, bool matches)
{
    return {QStringLiteral("/games/Galvorin3.app/Contents/MacOS/Galvorin3"), found, matches};
}

// The order counts: the folder is taken first and its work is left to settle, then the test's own
// report goes in over whatever that led to. Set earlier, the report could be overwritten.
void chooseGame(ViewsFixture& f, const GameReport& game)
{
    f.installer.takeGame(f.path("games/Galvorin3.app"));
    f.settle();
    InstallerProbe::setGame(f.installer, game);
}

// Qt gives keyboard focus only in the active window, so a test that sends keys or asks for the
// focus widget calls this first. A QVERIFY that fails in here marks the test as failed but returns
// only from this function, not from the test.
void activate(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A press of Return as a held key sends it, again and again.
void heldReturn(QWidget* receiver)
{
    // The first true makes this a press with no release after it; the last true marks it as an
    // auto-repeat, the one thing that tells it from a fresh press. QTest::keyClick sends its
    // presses without that mark.
    QTest::simulateEvent(receiver, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
}

// Long but free of spaces, so by itself it is no folder problem: the tests add "My Games/" in
// front when they want one.
QString longFolderName()
{
    return QStringLiteral("galvorin-everline-recomp-with-a-rather-long-name-that-does-not-fit-on-one-line");
}

// The states a window can be opened in. The data tables carry them as int, which Qt can store in a
// column without registering a type, and the tests cast them back.
enum class Setup { welcome, gameNone, optionsGood, optionsProblem, installFailed, installFailedDetails, finish };

// Changes only the installer, so it runs before the view is made and the view opens on the right
// page. Choices and failures are set before the page is shown.
void put(ViewsFixture& f, Setup setup)
{
    Installer& m = f.installer;
    switch (setup) {
    case Setup::welcome: InstallerProbe::showPage(m, Page::welcome); break;
    case Setup::gameNone: InstallerProbe::showPage(m, Page::game); break;
    case Setup::optionsGood: m.choices().setCodeDir(f.path("code")); InstallerProbe::showPage(m, Page::options); break;
    // The space in "My Games" is what makes this folder a problem; the folder of the good case
    // differs only in lacking it.
    case Setup::optionsProblem: m.choices().setCodeDir(f.path("My Games/code")); InstallerProbe::showPage(m, Page::options); break;
    // Both failures are the same to the installer. The open details belong to the page, which does
    // not exist yet, so openDetails() adds them once the view is there.
    case Setup::installFailed:
    case Setup::installFailedDetails: InstallerProbe::setFailure(m, QStringLiteral("It broke.")); InstallerProbe::showPage(m, Page::install); break;
    case Setup::finish: InstallerProbe::showPage(m, Page::finish); break;
    }
}

// The palette the window takes for the appearance, for as long as it lives.
class InAppearance {
public:
    // The old palette is copied in the initialiser, before the body replaces it. An object of this
    // class has to be made before the widgets that are to take its colours.
    explicit InAppearance(Style::Appearance appearance) : m_previous(QApplication::palette())
    {
        QApplication::setPalette(Style::palette(appearance));
    }
    // The palette belongs to the whole application, so without this the next test or data row
    // would start in these colours.
    ~InAppearance() { QApplication::setPalette(m_previous); }

private:
    QPalette m_previous;
};

// The second half of put(), for the view. The cast holds because put() has shown the install page
// for this setup; for the other setups nothing happens.
void openDetails(ContentView& view, Setup setup)
{
    if (setup == Setup::installFailedDetails)
        static_cast<InstallPage*>(view.page())->setShowDetails(true);
}

// Each of red, green and blue may differ by the tolerance itself but no more: with 40, a red of
// 100 matches 140 and not 141. Alpha is not compared.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

// QtTest runs the private slots in the order they are declared, and calls a slot named with _data
// before the test of the same name, which then runs once for each row. Each test builds its own
// fixture, so none relies on the one before.
class ViewsAccessTest : public QObject {
    Q_OBJECT

private slots:
    void secondReturnSoonAfterAPageDoesNotActOnIt();
    void returnTwiceOnFinishPlaysOnce();
    void heldReturnIsOnePress();
    void returnSoonAfterTheButtonAppearsIsIgnored();
    void folderProblemShowsTheWholePath();
    void tabGoesThroughThePageThenTheBar_data();
    void tabGoesThroughThePageThenTheBar();
    void focusRingShowsAroundEveryControl_data();
    void focusRingShowsAroundEveryControl();
    void iconsAreImagesNamedByMeaning_data();
    void iconsAreImagesNamedByMeaning();
    void decorativeIconsAreHidden();
    void progressBarIsAProgressBarWithItsValue();
    void disclosuresAreButtonsThatExpand_data();
    void disclosuresAreButtonsThatExpand();
    void sidebarSaysTheCurrentPage();
    void textsPathsAndTimesAreStaticTexts();
    void aShortenedPathShowsItsUnderscores();
    void copyDetailsSaysCopiedForTwoSeconds();
    void bulletedTipsWrapUnderTheirText();
};

void ViewsAccessTest::secondReturnSoonAfterAPageDoesNotActOnIt()
{
    ViewsFixture f;
    chooseGame(f, report(true, true));
    // Return can move on from the game page only with a game, and from the options page only with
    // a good folder. Both are set here so that a press that does nothing can be put down to the
    // guard alone.
    f.installer.choices().setCodeDir(f.path("code"));
    InstallerProbe::showPage(f.installer, Page::game);
    ContentView view(f.installer);
    TestClock time;
    // The view reads the time from this clock, which moves only when the test advances it, so the
    // millisecond limits below do not depend on how fast the machine is.
    view.setClock(time.clock());
    view.resize(780, 540);
    activate(view);
    f.turn();

    // Well past the guard of the first page, so this press counts.
    time.advance(2000);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(f.installer.wizard().page(), Page::options);
    f.turn();
    // The second press of a double press, 150 ms later: the Options page stays, nothing starts.
    time.advance(150);
    QTest::keyClick(&view, Qt::Key_Return);
    f.turn();
    QCOMPARE(f.installer.wizard().page(), Page::options);
    QVERIFY(f.installer.installRun().steps().isEmpty());
    // Half a second after the page appeared, Return is the page's again.
    time.advance(ContentView::returnGraceMs - 150 - 1);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(f.installer.wizard().page(), Page::options);
    time.advance(1);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(f.installer.wizard().page(), Page::install);
    // The last press started a run. The test waits for its end so that the fixture is not taken
    // down while the run is still using it.
    QVERIFY(TestFolders::waitFor([&] { return !f.installer.installRun().running(); }));
}

void ViewsAccessTest::returnTwiceOnFinishPlaysOnce()
{
    ViewsFixture f;
    const QString app = f.path("Applications/GalvorinEverlineRecomp.app");
    // The app has to be in place before the view is made and Return pressed, as it is the path the
    // platform is asked to open.
    InstallerProbe::setAppInApplications(f.installer, app);
    InstallerProbe::showPage(f.installer, Page::finish);
    ContentView view(f.installer);
    TestClock time;
    view.setClock(time.clock());
    view.resize(780, 540);
    activate(view);
    f.turn();

    time.advance(2000);
    QTest::keyClick(&view, Qt::Key_Return);
    // The fixture's platform notes each path it is asked to open, so the length of this list is
    // the number of times Play acted.
    QCOMPARE(f.platform.opened, QStringList{app});
    // The second press of a double press: the page stays, so the guard starts again at the press.
    time.advance(150);
    QTest::keyClick(&view, Qt::Key_Return);
    f.turn();
    QCOMPARE(f.platform.opened, QStringList{app});
    // A press meant for it, later, plays again.
    time.advance(ContentView::returnGraceMs);
    QTest::keyClick(&view, Qt::Key_Return);
    // The extra brackets keep the comma inside the braces from being read as one between the
    // macro's arguments.
    QCOMPARE(f.platform.opened, (QStringList{app, app}));
}

void ViewsAccessTest::heldReturnIsOnePress()
{
    ViewsFixture f;
    ContentView view(f.installer);
    TestClock time;
    view.setClock(time.clock());
    view.resize(780, 540);
    activate(view);
    // Past the guard, so only the repeat mark can be the reason that the presses below are
    // ignored.
    time.advance(2000);
    for (int i = 0; i < 5; ++i)
        heldReturn(&view);
    f.turn();
    QCOMPARE(f.installer.wizard().page(), Page::welcome);

    // Nor when the default button itself has the focus.
    auto* next = view.findChild<QPushButton*>("continueButton");
    // With the focus on the button the key reaches the button first and not the window, a second
    // way in that has to refuse repeats as well.
    next->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i)
        heldReturn(next);
    f.turn();
    QCOMPARE(f.installer.wizard().page(), Page::welcome);

    // A fresh press still acts.
    QTest::keyClick(next, Qt::Key_Return);
    QCOMPARE(f.installer.wizard().page(), Page::requirements);
}

void ViewsAccessTest::returnSoonAfterTheButtonAppearsIsIgnored()
{
    ViewsFixture f;
    // A run with one finished step, marked as running, gives the page a state without Try Again to
    // change from.
    Step done;
    done.state = Step::State::done;
    InstallerProbe::setSteps(f.installer, {done});
    InstallerProbe::setRunning(f.installer, true);
    InstallerProbe::showPage(f.installer, Page::install);
    ContentView view(f.installer);
    TestClock time;
    view.setClock(time.clock());
    view.resize(780, 540);
    activate(view);
    f.turn();
    // The page itself is now long past its guard, so if the next Return is ignored it is because
    // the button is new.
    time.advance(5000);

    // The run stops; Try Again, the default button, appears just as Return is pressed.
    InstallerProbe::setRunning(f.installer, false);
    InstallerProbe::setFailure(f.installer, QStringLiteral("It broke."));
    // The page takes up the change on this turn of the event loop, and the button's guard counts
    // from the moment it shows.
    f.turn();
    QVERIFY(shown(view.findChild<QPushButton*>("tryAgainButton")));
    time.advance(100);
    QTest::keyClick(&view, Qt::Key_Return);
    QVERIFY(!f.installer.installRun().running());
    time.advance(ContentView::returnGraceMs);
    QTest::keyClick(&view, Qt::Key_Return);
    // The run may be so short that it is over before this line looks, and then the finish page
    // already shows. Either state proves that the press started it.
    QVERIFY(f.installer.installRun().running() || f.installer.wizard().page() == Page::finish);
    // Waiting for the finish page also makes sure the run is over before the fixture goes.
    QVERIFY(TestFolders::waitFor([&] { return f.installer.wizard().page() == Page::finish; }));
}

// One page and one label go through both cases, so the test also covers the change from a wrapped
// path back to a shortened one.
void ViewsAccessTest::folderProblemShowsTheWholePath()
{
    ViewsFixture f;
    const QString withSpace = f.path("My Games/" + longFolderName());
    f.installer.choices().setCodeDir(withSpace);
    InstallerProbe::showPage(f.installer, Page::options);
    OptionsPage page(f.installer);
    // Narrow on purpose: the long path cannot fit on one line at this width, so it must either
    // wrap or be shortened.
    page.resize(420, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    f.turn();

    auto* path = page.findChild<ElidedLabel*>("codeDirPath");
    QVERIFY(shown(page.findChild<QLabel*>("codeDirProblem")));
    QVERIFY(shown(path));
    // All of it, over several lines, inside the page.
    QCOMPARE(path->displayedText(), withSpace);
    QVERIFY2(path->height() >= 2 * path->fontMetrics().height(), qPrintable(QString::number(path->height())));
    QVERIFY(path->geometry().right() <= page.width());
    // The label's bottom edge is mapped into the page's coordinates, since the label need not be a
    // direct child of the page.
    QVERIFY(path->mapTo(&page, QPoint(0, path->height())).y() <= page.height());

    // A good folder with a long path is shortened in the middle on one line, as before.
    f.installer.choices().setCodeDir(f.path(longFolderName()));
    f.turn();
    QVERIFY(!shown(page.findChild<QLabel*>("codeDirProblem")));
    // U+2026 is the ellipsis that stands for the part left out.
    QVERIFY(path->displayedText().contains(QChar(0x2026)));
    QVERIFY(path->height() < 2 * path->fontMetrics().height());
}

// Each row names a setup and the object names of its Tab stops in order, the page's own first and
// the bar's after them. A new control that takes the focus has to be added here, or the test fails
// on its name.
void ViewsAccessTest::tabGoesThroughThePageThenTheBar_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("welcome") << int(Setup::welcome) << QStringList{"continueButton"};
    // Continue is disabled without a game: no stop.
    QTest::newRow("game") << int(Setup::gameNone)
                          << QStringList{"chooseGameButton", "steamHelpToggle", "backButton"};
    QTest::newRow("options") << int(Setup::optionsGood)
                             << QStringList{"copyToApplicationsCheck", "advancedToggle", "backButton", "installButton"};
    // The problem changes both ends of the list: changeCodeFolderButton becomes a stop and
    // installButton is one no longer.
    QTest::newRow("options, folder problem")
        << int(Setup::optionsProblem)
        << QStringList{"copyToApplicationsCheck", "advancedToggle", "changeCodeFolderButton", "backButton"};
    QTest::newRow("install, failed") << int(Setup::installFailed)
                                     << QStringList{"detailsToggle", "backButton", "copyDetailsButton", "tryAgainButton"};
    // Opening the details adds one stop, the log, right after its toggle and still before the bar.
    QTest::newRow("install, failed, details shown")
        << int(Setup::installFailedDetails)
        << QStringList{"detailsToggle", "logView", "backButton", "copyDetailsButton", "tryAgainButton"};
    QTest::newRow("finish") << int(Setup::finish)
                            << QStringList{"playButton", "showInFinderButton", "quitButton"};
}

void ViewsAccessTest::tabGoesThroughThePageThenTheBar()
{
    QFETCH(int, setup);
    QFETCH(QStringList, stops);
    ViewsFixture f;
    put(f, static_cast<Setup>(setup));
    ContentView view(f.installer);
    view.resize(780, 540);
    activate(view);
    // Needs the page, so it comes after the view is made, and before the turn that lets the layout
    // catch up.
    openDetails(view, static_cast<Setup>(setup));
    f.turn();

    // No other part of the window takes the focus from the keyboard: no invisible stops.
    for (QWidget* widget : view.findChildren<QWidget*>()) {
        // Qt::StrongFocus contains the TabFocus bit, so this catches those widgets too. Hidden and
        // disabled ones are left out because Tab skips them.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled())
            QVERIFY2(stops.contains(widget->objectName()), qPrintable(widget->objectName()));
    }

    // The page's title has the focus at first; each Tab goes one on, and past the last back to the first.
    QCOMPARE(QApplication::focusWidget(), view.pageFocus());
    QStringList forward;
    // One press more than there are stops, to see the wrap: with stops a, b, c the four presses
    // give a, b, c, a. On the Welcome page, with its single stop, both presses give
    // continueButton.
    for (int i = 0; i <= stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, stops + QStringList{stops.first()});

    QStringList backward;
    // The focus is on the first stop again, so going back starts by wrapping to the last: from a
    // the presses give c, b, a, the whole list reversed.
    for (int i = 0; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward << QApplication::focusWidget()->objectName();
    }
    QStringList reversed(stops.crbegin(), stops.crend());
    QCOMPARE(backward, reversed);
}

// Each kind of control is tried in light and in dark, because both the ring's colour and what lies
// behind it come from the palette.
void ViewsAccessTest::focusRingShowsAroundEveryControl_data()
{
    QTest::addColumn<int>("appearance");
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("control");
    for (auto [name, appearance] : {std::pair{"light", Style::Appearance::light}, std::pair{"dark", Style::Appearance::dark}}) {
        auto row = [&](const char* what, Setup setup, const char* control) {
            QTest::newRow(qPrintable(QString("%1, %2").arg(name, what))) << int(appearance) << int(setup) << control;
        };
        row("filled button", Setup::welcome, "continueButton");
        row("plain button", Setup::gameNone, "chooseGameButton");
        row("bar button", Setup::gameNone, "backButton");
        row("check box", Setup::optionsGood, "copyToApplicationsCheck");
        row("disclosure", Setup::optionsGood, "advancedToggle");
        row("borderless button", Setup::installFailed, "detailsToggle");
        row("log", Setup::installFailedDetails, "logView");
    }
}

void ViewsAccessTest::focusRingShowsAroundEveryControl()
{
    QFETCH(int, appearance);
    QFETCH(int, setup);
    QFETCH(QString, control);
    // Made before the fixture and the view, so they are created in these colours, and destroyed
    // after them.
    InAppearance colours(static_cast<Style::Appearance>(appearance));
    ViewsFixture f;
    put(f, static_cast<Setup>(setup));
    ContentView view(f.installer);
    view.resize(780, 540);
    activate(view);
    openDetails(view, static_cast<Setup>(setup));
    f.turn();
    auto* target = view.findChild<QWidget*>(control);
    QVERIFY(target);
    // At first the focus is on the page's title, and the ring does not show for that.
    QVERIFY(!view.focusRing()->isVisible());

    // Goes there by keyboard, as the ring is meant for Tab. The loop ends because each control in
    // the table is a Tab stop of its setup, which the Tab test above checks.
    while (QApplication::focusWidget() != target)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(view.focusRing()->target(), target);
    QVERIFY(view.focusRing()->isVisible());

    // The ring lies outside the control's outline, on all four sides, in the ring's colour.
    const auto* shaped = dynamic_cast<const FocusShape*>(target);
    // The outline is in the control's own coordinates and the picture is of the whole view, so it
    // is moved by the control's place in the view.
    const QRectF outline = (shaped ? shaped->focusShape().boundingRect() : QRectF(target->rect()))
                               .translated(target->mapTo(&view, QPoint()));
    const QImage picture = view.grab().toImage();
    const QColor ring = Style::focusRing(view.palette());
    // Past the gap and half way into the ring, so the points fall on the middle of its band and
    // not on an edge, where the colour blends with the background.
    const qreal reach = FocusRing::gap + FocusRing::thickness / 2;
    const QPointF middle = outline.center();
    // The middle of each side is used and not the corners, where a rounded ring would miss the
    // point.
    for (const QPointF& point : {QPointF(outline.left() - reach, middle.y()), QPointF(outline.right() + reach, middle.y()),
                                 QPointF(middle.x(), outline.top() - reach), QPointF(middle.x(), outline.bottom() + reach)}) {
        const QColor seen = picture.pixelColor(point.toPoint());
        QVERIFY2(near(seen, ring, 40), qPrintable(QString("%1 at %2,%3").arg(seen.name()).arg(point.x()).arg(point.y())));
    }

    // Gone when the focus leaves the controls.
    view.setFocus();
    QVERIFY(!view.focusRing()->isVisible());
}

void ViewsAccessTest::iconsAreImagesNamedByMeaning_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("name");
    QTest::newRow("waiting") << int(Step::State::waiting) << "Waiting";
    QTest::newRow("running") << int(Step::State::running) << "Running";
    QTest::newRow("done") << int(Step::State::done) << "Done";
    // A skipped step is heard as "Done", just like a finished one; the other states each have a
    // name of their own.
    QTest::newRow("skipped") << int(Step::State::skipped) << "Done";
    QTest::newRow("failed") << int(Step::State::failed) << "Failed";
    QTest::newRow("stopped") << int(Step::State::stopped) << "Stopped";
}

void ViewsAccessTest::iconsAreImagesNamedByMeaning()
{
    QFETCH(int, state);
    QFETCH(QString, name);
    Step step;
    step.title = QStringLiteral("Convert the game");
    step.state = static_cast<Step::State>(state);
    StepRow row(step);
    row.show();
    // A running step shows a spinner where the others show an icon. The cast is needed because the
    // two branches have unrelated pointer types and the expression must have one.
    QWidget* icon = step.state == Step::State::running ? static_cast<QWidget*>(row.findChild<Spinner*>("spinner"))
                                                       : row.findChild<IconView*>("stateIcon");
    QAccessibleInterface* heard = spoken(icon);
    QCOMPARE(heard->role(), QAccessible::Graphic);
    QCOMPARE(heard->text(QAccessible::Name), name);
    QVERIFY(!heard->state().invisible);

    // The state changes; the name follows.
    step.state = Step::State::done;
    // The same row is changed, not a new one made. For the running row this also means going from
    // the spinner to the icon.
    row.setStep(step);
    QCOMPARE(spoken(row.findChild<IconView*>("stateIcon"))->text(QAccessible::Name), QString("Done"));
}

void ViewsAccessTest::decorativeIconsAreHidden()
{
    // The pictures beside the Welcome page's needs only repeat the text: a reader passes them by.
    ViewsFixture f;
    WelcomePage page(f.installer);
    const QList<IconView*> icons = page.findChildren<IconView*>();
    // Without the count, a page with no icons at all would pass the loop below.
    QCOMPARE(icons.size(), 4);
    for (IconView* icon : icons)
        QVERIFY(spoken(icon)->state().invisible);
    // The failure's warning sign too: the sentence beside it is the first thing read after the title.
    InstallerProbe::setFailure(f.installer, QStringLiteral("It broke."));
    InstallPage install(f.installer);
    auto* warning = install.findChild<QWidget*>("failureBox")->findChild<IconView*>();
    QVERIFY(spoken(warning)->state().invisible);
}

void ViewsAccessTest::progressBarIsAProgressBarWithItsValue()
{
    ViewsFixture f;
    Step half;
    half.state = Step::State::running;
    // Starts at nothing so that the later 0.5 has to move the bar.
    half.progress = 0.0;
    InstallerProbe::setSteps(f.installer, {half});
    InstallPage page(f.installer);
    auto* bar = page.findChild<ProgressBar*>("overallProgress");
    // Asked for once, before the progress changes: the same object must give the new value later,
    // as a screen reader may hold on to it.
    QAccessibleInterface* reader = spoken(bar);
    QCOMPARE(reader->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* value = reader->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 100);

    InstallerProbe::updateStep(f.installer, 0, [](Step& step) { step.progress = 0.5; });
    f.turn();
    const int expected = ProgressBar::percent(f.installer.installRun().overallProgress());
    // Rules out a match between two zeros, which a bar that never moved would also give.
    QVERIFY(expected > 0);
    QCOMPARE(value->currentValue().toInt(), expected);
    // The number alone is in the value interface; the text adds the sign, so 40 would be heard as
    // "40%".
    QCOMPARE(reader->text(QAccessible::Value), QString("%1%").arg(expected));
}

void ViewsAccessTest::disclosuresAreButtonsThatExpand_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("toggle");
    QTest::newRow("Where does Steam put it?") << int(Setup::gameNone) << "steamHelpToggle";
    QTest::newRow("Advanced") << int(Setup::optionsGood) << "advancedToggle";
    QTest::newRow("Show details") << int(Setup::installFailed) << "detailsToggle";
}

void ViewsAccessTest::disclosuresAreButtonsThatExpand()
{
    QFETCH(int, setup);
    QFETCH(QString, toggle);
    ViewsFixture f;
    put(f, static_cast<Setup>(setup));
    // The view is never shown here. Roles, states and presses work without a visible or active
    // window.
    ContentView view(f.installer);
    auto* button = view.findChild<QAbstractButton*>(toggle);
    QAccessibleInterface* reader = spoken(button);
    QCOMPARE(reader->role(), QAccessible::Button);
    QVERIFY(!reader->text(QAccessible::Name).isEmpty());
    QAccessible::State state = reader->state();
    QVERIFY(state.expandable);
    QVERIFY(state.collapsed);
    QVERIFY(!state.expanded);
    // The open state is told as expanded or collapsed only. If it were also told as checked, a
    // reader would say the same thing twice, in two ways.
    QVERIFY(!state.checkable);
    QVERIFY(!state.checked);

    // Pressed the way a screen reader presses it; the reader is told the section opened.
    AccessibilityEvents events;
    QVERIFY(AccessibilityEvents::listening());
    QVERIFY(reader->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    state = reader->state();
    QVERIFY(state.expanded);
    QVERIFY(!state.collapsed);
    QVERIFY(!state.checked);
    // Goes through all that was heard so far about this button and keeps the changes in which
    // expanded and collapsed changed together, noting for each whether it was then open. The list
    // therefore grows: one entry after the first press, two after the second.
    auto toldOpen = [&] {
        QList<bool> told;
        for (const AccessibilityEvents::Heard& h : events.heard(QAccessible::StateChanged, button)) {
            if (h.changed.expanded && h.changed.collapsed)
                told << h.state.expanded;
        }
        return told;
    };
    QCOMPARE(toldOpen(), QList<bool>{true});
    // Closed again with a click: told once more, now collapsed.
    button->click();
    QVERIFY(!reader->state().expanded);
    // Exactly two entries: each press was told once, not twice, and in order.
    QCOMPARE(toldOpen(), (QList<bool>{true, false}));
}

void ViewsAccessTest::sidebarSaysTheCurrentPage()
{
    ViewsFixture f;
    Sidebar sidebar(f.installer);
    // The page changes after the sidebar is made, so this tests that its name follows the
    // installer and not just how it starts.
    InstallerProbe::showPage(f.installer, Page::options);
    f.turn();
    QAccessibleInterface* reader = spoken(&sidebar);
    QCOMPARE(reader->text(QAccessible::Name), QString("Options, step 4 of 6"));
    InstallerProbe::showPage(f.installer, Page::finish);
    f.turn();
    // The last page is heard as "Done", the sidebar's word for it, with the step number equal to
    // the total.
    QCOMPARE(reader->text(QAccessible::Name), QString("Done, step 6 of 6"));

    // Its labels are texts; its dots are not heard at all.
    for (Page page : Wizard::allPages()) {
        QCOMPARE(spoken(sidebar.rowLabel(page))->role(), QAccessible::StaticText);
        QVERIFY(spoken(sidebar.rowDot(page))->state().invisible);
    }
}

void ViewsAccessTest::textsPathsAndTimesAreStaticTexts()
{
    ViewsFixture f;
    // The game's path, shortened on screen, is heard whole.
    const QString game = f.path("Steam/steamapps/common/Galvorin Everline/Galvorin3.app");
    f.installer.takeGame(game);
    f.settle();
    InstallerProbe::setGame(f.installer, report(true, true));
    InstallerProbe::showPage(f.installer, Page::game);
    ContentView view(f.installer);
    view.resize(780, 540);
    view.show();
    f.turn();
    auto* path = view.findChild<ElidedLabel*>("gamePath");
    QVERIFY(path);
    QCOMPARE(spoken(path)->role(), QAccessible::StaticText);
    QCOMPARE(spoken(path)->text(QAccessible::Name), game);
    // Its tool tip, which says the same, is no description: the path is read once.
    QCOMPARE(path->toolTip(), game);
    // Qt gives the tool tip as the description when a widget has none of its own, so an empty
    // answer here does not come by itself.
    QCOMPARE(spoken(path)->text(QAccessible::Description), QString());
    QCOMPARE(spoken(view.findChild<QLabel*>("headline"))->role(), QAccessible::StaticText);

    // The elapsed time of a running step.
    Step running;
    running.state = Step::State::running;
    // 75 seconds ago is 1:15. The check below accepts 1:10 to 1:19, so up to four seconds may pass
    // before the text is made without failing the test.
    running.started = QDateTime::currentDateTime().addSecs(-75);
    StepRow row(running);
    auto* elapsed = row.findChild<TimeLabel*>("elapsed");
    QCOMPARE(spoken(elapsed)->role(), QAccessible::StaticText);
    QCOMPARE(spoken(elapsed)->text(QAccessible::Name), elapsed->text());
    QVERIFY(elapsed->text().startsWith("1:1"));
}

void ViewsAccessTest::aShortenedPathShowsItsUnderscores()
{
    // An underscore cut off at the bottom reads as a space, and a space in the code folder is a problem.
    QWidget window;
    // Dark text on a light ground whatever the system's appearance, which the count of dark pixels
    // below relies on.
    window.setPalette(Style::palette(Style::Appearance::light));
    // The text is the underscore alone, so any dark pixel found must belong to it.
    ElidedLabel path(QStringLiteral("_"), Style::font(Style::TextStyle::caption), Tint::primary, Qt::ElideMiddle,
                     &window);
    // The label gets just the size it asks for. Any extra height could hide a size hint that is
    // too low for the underscore.
    path.resize(path.sizeHint());
    const QImage picture = path.grab().toImage();
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += qGray(picture.pixel(x, y)) < 128 && qAlpha(picture.pixel(x, y)) > 0;
    QVERIFY2(inked > 0, qPrintable(QString("%1 × %2").arg(picture.width()).arg(picture.height())));
}

void ViewsAccessTest::copyDetailsSaysCopiedForTwoSeconds()
{
    ViewsFixture f;
    // The line is in the log before the failure is shown, so it is there to be copied.
    InstallerProbe::log(f.installer).append("cc: error: something");
    put(f, Setup::installFailed);
    ContentView view(f.installer);
    view.resize(780, 540);
    view.show();
    f.turn();
    auto* copy = view.findChild<QPushButton*>("copyDetailsButton");
    // Taken while the button still says "Copy Details", the longer text, to compare with its width
    // once the text has changed.
    const int width = copy->width();
    copy->click();
    QVERIFY(f.platform.clipboard.contains("cc: error: something"));
    QCOMPARE(copy->text(), QString("Copied"));
    QCOMPARE(spoken(copy)->text(QAccessible::Name), QString("Copied"));
    f.turn();
    QCOMPARE(copy->width(), width);  // the bar does not move

    // The two seconds are checked as the timer's setting and then made to pass by hand, so the
    // test need not wait. The signal goes through the meta-object because code outside QTimer
    // cannot emit it.
    auto* timer = view.findChild<QTimer*>("copiedTimer");
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 2000);
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(copy->text(), QString("Copy Details"));
    QCOMPARE(spoken(copy)->text(QAccessible::Name), QString("Copy Details"));
}

void ViewsAccessTest::bulletedTipsWrapUnderTheirText()
{
    ViewsFixture f;
    InstallerProbe::setAppInApplications(f.installer, QStringLiteral("/Applications/GalvorinEverlineRecomp.app"));
    FinishPage page(f.installer);
    // Narrow enough that each tip needs at least two lines, which the height check in the loop
    // confirms; on one line the test would say nothing about wrapping.
    page.resize(260, 900);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    f.turn();
    const QList<BulletLine*> tips = page.findChildren<BulletLine*>();
    // The number is checked first, because the loop would pass without a word if no tips were
    // found.
    QCOMPARE(tips.size(), 4);
    for (BulletLine* tip : tips) {
        QVERIFY(tip->bullet());
        // Spaces around the bullet are allowed. U+2022 is the bullet sign, and the text must not
        // begin with it too, or it would be seen twice and read out.
        QCOMPARE(tip->bullet()->text().trimmed(), QString(QChar(0x2022)));
        // The bullet is not read out; the text is.
        QVERIFY(spoken(tip->bullet())->state().invisible);
        QCOMPARE(spoken(tip->text())->role(), QAccessible::StaticText);
        QVERIFY(!spoken(tip->text())->state().invisible);
        QVERIFY(!tip->text()->text().startsWith(QChar(0x2022)));
        // Every line of the text starts right of the bullet.
        QVERIFY(tip->text()->x() >= tip->bullet()->geometry().right());
        QVERIFY2(tip->text()->height() >= 2 * tip->text()->fontMetrics().height(), qPrintable(tip->text()->text()));
    }
}

// Supplies main(), with the QApplication that widgets need. The class is declared in this source
// file and has Q_OBJECT, so the code moc makes for it is included below.
QTEST_MAIN(ViewsAccessTest)
#include "tst_views_access.moc"
