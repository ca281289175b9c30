// The keyboard's focus and what a screen reader hears: Space pressed twice never goes back; a control
// that goes away, or a dialog that closes, leaves the focus somewhere sensible; a new page and a
// failure are told; each page reads once, top to bottom; the step rows keep their height when the
// details open.

#include "AccessibilityEvents.h"
#include "InstallerProbe.h"
#include "ViewsFixture.h"

#include "Views/Pages/ContentView.h"
#include "Views/Pages/InstallPage.h"
#include "Views/Pages/GameResult.h"
#include "Views/Pages/LogView.h"
#include "Views/Pages/RequirementsPage.h"
#include "Views/Pages/StepRow.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using Page = Wizard::Page;

namespace {

// Waits until the window is really active, since QApplication::focusWidget() is null while no
// window of the program has the keyboard. The helpers below read that widget or send keys to it,
// so a test calls this before them.
void activate(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Gives back a placeholder when no widget has the focus, so that a failed comparison prints
// something readable. The tests know controls by their objectName: renaming one in a view breaks
// the tests that look for it.
QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(nothing)");
}

// What the reader is told of the widget that has the focus.
QString focusSpoken()
{
    QWidget* focus = QApplication::focusWidget();
    // Nothing focused gives an empty string, which fails a comparison with a title instead of
    // going through a null pointer.
    if (!focus)
        return {};
    return QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name);
}

// Walks with Tab as a user would, so it also proves that the control can be reached by keyboard.
// It presses nothing if the focus is already there, and gives up after 12 presses, when the
// comparison reports where the focus stopped. Something must have the focus at the start, because
// the key goes to the focus widget.
void tabTo(const char* name)
{
    for (int i = 0; i < 12 && focusName() != QLatin1String(name); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QString::fromLatin1(name));
}

// Presses whatever has the focus at that moment, not a named button. That is what gives a second
// call its meaning: it lands wherever the first press left the focus.
void space()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
}

QList<Requirement> metRequirements()
{
    return {{Requirement::Kind::mac, "A Mac with an Apple chip", "Yours has one.", Requirement::State::ok}};
}

// Puts a made-up report in place of a real check of the game. The report is set after settle(), so
// it is the last word on the game, whatever takeGame() set going before. With matching false the
// report still says a game is there, but not the right version.
void putGame(ViewsFixture& f, bool matching)
{
    f.installer.takeGame(f.path("games/Galvorin3.app"));
    f.settle();
    InstallerProbe::setGame(f.installer, GameReport{QStringLiteral("/games/Galvorin3.app/Contents/MacOS/Galvorin3"), true, matching});
}

// Fills in what the rows need to be told apart; the note and the progress stay as Step makes them,
// and a test that wants them sets them afterwards.
Step step(Step::Kind kind, const char* title, Step::State state)
{
    Step s;
    s.kind = kind;
    s.title = QString::fromLatin1(title);
    s.state = state;
    return s;
}

// A run that stopped at the build: four steps done, one skipped, the build failed and two still
// waiting. The order matters to the tests: the build stands at index 5, which
// eachPageReadsOnceTopToBottom changes by number, and the lines expected there follow the same
// sequence.
QList<Step> eightSteps()
{
    return {step(Step::Kind::code, "Download the port", Step::State::done),
            step(Step::Kind::python, "Set up the build tools", Step::State::done),
            step(Step::Kind::ffmpeg, "Install FFmpeg, for the videos", Step::State::skipped),
            step(Step::Kind::config, "Connect to your game", Step::State::done),
            step(Step::Kind::convert, "Convert the game", Step::State::done),
            step(Step::Kind::compile, "Build the game", Step::State::failed),
            step(Step::Kind::app, "Make the app", Step::State::waiting),
            step(Step::Kind::copy, "Put it in your Applications folder", Step::State::waiting)};
}

// What a reader reads of a page, top to bottom: each thing it stops at, by its role and name.
QString roleName(QAccessible::Role role)
{
    // A role not listed here still gives a line, with its number. An unexpected kind of control
    // then shows up in the failure message by that number and isn't dropped.
    switch (role) {
    case QAccessible::StaticText: return "text";
    case QAccessible::Graphic: return "image";
    case QAccessible::Button: return "button";
    case QAccessible::CheckBox: return "check box";
    case QAccessible::ProgressBar: return "progress";
    case QAccessible::AlertMessage: return "alert";
    case QAccessible::Heading: return "heading";
    case QAccessible::List: return "list";
    case QAccessible::ListItem: return "item";
    default: return QString("role %1").arg(int(role));
    }
}

// Tells what is walked through from what the reader stops at. A widget whose role is listed here
// gets no line of its own from read(), except a list with a name; its children are read in its
// place. A role missing here turns a mere frame into a stop and upsets the expected count.
bool isContainer(QAccessibleInterface* face)
{
    const QAccessible::Role role = face->role();
    return role == QAccessible::Client || role == QAccessible::Grouping || role == QAccessible::Pane ||
           role == QAccessible::List || role == QAccessible::Section || role == QAccessible::ScrollBar;
}

// Goes depth first through the children in the order the accessibility tree gives them, and that
// order is what the test checks. Nothing is sorted here, so a page whose tree differs from its
// layout is found out by the rectangles collected in where.
void read(QAccessibleInterface* face, QStringList& said, QList<QRect>& where)
{
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        // Skipping an invisible child skips what is inside it too, so a hidden panel adds no
        // lines.
        if (!child || child->state().invisible)
            continue;
        const QString name = child->text(QAccessible::Name);
        if (isContainer(child)) {
            // The list's name goes in before its items, as a reader comes to it first. Its
            // rectangle is not added to where, which holds just the things stopped at.
            if (!name.isEmpty() && child->role() == QAccessible::List)
                said << roleName(child->role()) + ": " + name;
            read(child, said, where);
            continue;
        }
        // What isn't a container is a stop, and its children are not visited: a label inside a
        // button would otherwise be read a second time. A progress bar also gives its value, as in
        // "progress: Progress = 53%", because its name alone doesn't tell how far it is.
        QString line = roleName(child->role()) + ": " + name;
        if (child->role() == QAccessible::ProgressBar)
            line += " = " + child->text(QAccessible::Value);
        said << line;
        where << child->rect();
    }
}

}  // namespace

// Each test builds its own fixture and view, so none depends on another having run. They share a
// pattern: InstallerProbe puts the model in a state, f.turn() lets the view catch up, and then the
// focus, the announcements or the accessibility tree are compared. A check made before the turn
// would see the old page.
class ViewsReaderTest : public QObject {
    Q_OBJECT

private slots:
    void spaceTwiceNeverGoesBack_data();
    void spaceTwiceNeverGoesBack();
    void aDisabledDefaultButtonGetsTheFocusBack();
    void aControlThatGoesHandsTheFocusOn();
    void aDialogGivesTheFocusBack();
    void aNewPageIsToldByItsTitle_data();
    void aNewPageIsToldByItsTitle();
    void aFailureIsAnnounced();
    void whatComesWhileTheUserWaitsIsAnnounced_data();
    void whatComesWhileTheUserWaitsIsAnnounced();
    void eachPageReadsOnceTopToBottom_data();
    void eachPageReadsOnceTopToBottom();
    void stepRowsKeepTheirHeightWithTheDetails();
};

// Pages travel as int and are cast back in the test, as a plain int column needs no registration
// of the enum with Qt's meta types.
void ViewsReaderTest::spaceTwiceNeverGoesBack_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("button");
    QTest::newRow("welcome, then the check runs") << int(Page::welcome) << int(Page::requirements) << "continueButton";
    QTest::newRow("game, then options") << int(Page::game) << int(Page::options) << "continueButton";
    QTest::newRow("options, then install") << int(Page::options) << int(Page::install) << "installButton";
}

void ViewsReaderTest::spaceTwiceNeverGoesBack()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, button);
    ViewsFixture f;
    putGame(f, true);
    // The third row really presses Install, so the code folder is set to a path from the fixture
    // before the view is built.
    f.installer.choices().setCodeDir(f.path("code"));
    InstallerProbe::showPage(f.installer, static_cast<Page>(from));
    ContentView view(f.installer);
    view.resize(780, 540);
    activate(view);
    f.turn();

    tabTo(qPrintable(button));
    space();
    // The first press has to have worked, or the second would prove nothing: a button that ignored
    // Space would also leave the page where it was.
    QCOMPARE(f.installer.wizard().page(), static_cast<Page>(to));
    f.turn();
    // The second press finds no control that leads back.
    QVERIFY(QApplication::focusWidget());
    QVERIFY2(focusName() != "backButton", qPrintable(focusName()));
    // This press goes to whatever the new page focused. The page must be the same afterwards,
    // which rules out going back as well as skipping ahead.
    space();
    f.turn();
    QCOMPARE(f.installer.wizard().page(), static_cast<Page>(to));
    QVERIFY2(focusName() != "backButton", qPrintable(focusName()));
    // The Install row may have a run going by now. It must end before the view and the fixture are
    // destroyed at the end of the function; the other rows pass here at once if nothing runs.
    QVERIFY(TestFolders::waitFor([&] { return !f.installer.installRun().running(); }));
}

void ViewsReaderTest::aDisabledDefaultButtonGetsTheFocusBack()
{
    // The Game page's Continue has the focus; a new check of the game disables it, its verdict
    // enables it again.
    ViewsFixture f;
    putGame(f, true);
    InstallerProbe::showPage(f.installer, Page::game);
    ContentView view(f.installer);
    view.resize(780, 540);
    activate(view);
    f.turn();
    tabTo("continueButton");

    // The button that has the focus becomes disabled under the user's hand. The focus has to land
    // somewhere, but not on Back, and the Space that follows must not change the page.
    InstallerProbe::setInspecting(f.installer, true);
    f.turn();
    QVERIFY(QApplication::focusWidget());
    QVERIFY2(focusName() != "backButton", qPrintable(focusName()));
    space();
    QCOMPARE(f.installer.wizard().page(), Page::game);

    // No Tab is pressed between here and the comparison, so the focus must come back to Continue
    // by itself once the check is over.
    InstallerProbe::setInspecting(f.installer, false);
    f.turn();
    QCOMPARE(focusName(), QString("continueButton"));
}

void ViewsReaderTest::aControlThatGoesHandsTheFocusOn()
{
    ViewsFixture f;
    InstallerProbe::setSteps(f.installer, eightSteps());
    // The steps and the running state are in place before the view is built, so the page opens as
    // that of a run in progress, with Stop there to tab to.
    InstallerProbe::setRunning(f.installer, true);
    InstallerProbe::showPage(f.installer, Page::install);
    ContentView view(f.installer);
    view.resize(780, 540);
    activate(view);
    f.turn();

    // Stop goes when the run ends with a failure; Try Again, which stands in its place, takes the focus.
    tabTo("stopButton");
    // The end of the run and its failure are both set before the view gets its turn, so it is
    // checked on the finished state and not on a run that is stopped without a failure.
    InstallerProbe::setRunning(f.installer, false);
    InstallerProbe::setFailure(f.installer, QStringLiteral("It broke."));
    f.turn();
    QCOMPARE(focusName(), QString("tryAgainButton"));

    // Try Again goes when the run starts again: the focus goes to the page's title, not onto Stop,
    // which a second Space would press.
    InstallerProbe::setFailure(f.installer, std::nullopt);
    InstallerProbe::setRunning(f.installer, true);
    f.turn();
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget(), view.pageFocus());
    // The title is compared by its spoken name as well, so that it is known to have gone back from
    // the failure's wording to that of a run.
    QCOMPARE(focusSpoken(), QString("Installing…"));
}

void ViewsReaderTest::aDialogGivesTheFocusBack()
{
    ViewsFixture f;
    f.installer.choices().setCodeDir(f.path("My Games/code"));
    InstallerProbe::showPage(f.installer, Page::options);
    ContentView view(f.installer);
    view.resize(780, 540);
    activate(view);
    f.turn();
    // The panel is a real dialog of the window, closed with Escape.
    bool shownModal = false;
    // Stands in for the system's folder panel. It is called while space() is still busy with the
    // button's click and blocks there until the dialog closes, so space() returns with shownModal
    // already set. The empty answer means that no folder was chosen.
    f.platform.panelAnswer = [&](const OpenPanelSettings&) -> std::optional<QString> {
        QDialog dialog(QApplication::activeWindow());
        auto* field = new QPushButton("Choose", &dialog);
        // The dialog gets a focused control of its own, so that the focus really leaves the page
        // and there is something to give back.
        field->setFocus();
        // Must be queued before exec(), which doesn't return until the dialog is closed: the timer
        // fires inside exec()'s own event loop and sends the Escape that ends it. Queued after
        // exec(), it would come too late and the test would hang.
        QTimer::singleShot(0, &dialog, [&] {
            shownModal = dialog.isVisible();
            QApplication::setActiveWindow(&dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        dialog.exec();
        return std::nullopt;
    };
    tabTo("changeCodeFolderButton");
    space();
    // Proves that the panel was really opened and visible. Without it, a button that did nothing
    // would keep the focus and pass the last comparison.
    QVERIFY(shownModal);
    f.turn();
    QCOMPARE(focusName(), QString("changeCodeFolderButton"));
}

void ViewsReaderTest::aNewPageIsToldByItsTitle_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("title");
    // Pressed with the keyboard where the press itself opens the page; else the model moves on.
    QTest::newRow("requirements, Continue") << int(Page::requirements) << "continueButton" << false << int(Page::game)
                                            << "Where's your game?";
    QTest::newRow("game, Continue") << int(Page::game) << "continueButton" << false << int(Page::options)
                                    << "Ready to install";
    QTest::newRow("options, then install") << int(Page::options) << "" << false << int(Page::install)
                                           << "Installing…";
    // Opens the same page as the row before, but with a failure already set, so the title has to
    // tell the failure from the first moment.
    QTest::newRow("options, then a failed install") << int(Page::options) << "" << true << int(Page::install)
                                                    << "The install stopped";
    QTest::newRow("install, then finish") << int(Page::install) << "" << false << int(Page::finish) << "All done!";
}

void ViewsReaderTest::aNewPageIsToldByItsTitle()
{
    QFETCH(int, from);
    QFETCH(QString, pressed);
    QFETCH(bool, failed);
    QFETCH(int, to);
    QFETCH(QString, title);
    ViewsFixture f;
    putGame(f, true);
    f.installer.choices().setCodeDir(f.path("code"));
    InstallerProbe::setRequirements(f.installer, metRequirements());
    InstallerProbe::setSteps(f.installer, eightSteps());
    InstallerProbe::setAppInApplications(f.installer, f.path("Applications/GalvorinEverlineRecomp.app"));
    InstallerProbe::showPage(f.installer, static_cast<Page>(from));
    ContentView view(f.installer);
    view.resize(780, 540);
    activate(view);
    f.turn();
    // Made after the first page has settled, so the focus moves of opening the window are not
    // among those it has heard.
    AccessibilityEvents reader;
    QVERIFY(AccessibilityEvents::listening());

    // Comes before the page is changed, so that the new page is built with the failure and its
    // title needs no later correction.
    if (failed)
        InstallerProbe::setFailure(f.installer, QStringLiteral("It broke."));
    if (pressed.isEmpty()) {
        InstallerProbe::showPage(f.installer, static_cast<Page>(to));
    } else {
        tabTo(qPrintable(pressed));
        // Tabbing to the button moved the focus about on the old page. Those moves are cleared,
        // since the loop below accepts none outside the new page.
        reader.clear();
        space();
    }
    f.turn();
    QCOMPARE(f.installer.wizard().page(), static_cast<Page>(to));
    // The focus's move is what a reader says: it lands on the new page's title, a heading. The page
    // left says nothing: no move ever goes to it or to one of its controls.
    const QList<AccessibilityEvents::Heard> moves = reader.heard(QAccessible::Focus);
    QVERIFY(!moves.isEmpty());
    // view.page() is the new page by now. A widget of the page left behind isn't inside it and
    // fails, as does a move whose object is no widget.
    for (const AccessibilityEvents::Heard& move : moves) {
        auto* widget = qobject_cast<QWidget*>(move.object.data());
        QVERIFY2(widget && view.page()->isAncestorOf(widget), qPrintable(move.name));
    }
    // The focus may move more than once while the page opens. What counts is where it ends, and
    // the event must agree with the widget Qt itself reports as focused.
    const AccessibilityEvents::Heard& last = moves.last();
    QCOMPARE(last.object.data(), static_cast<QObject*>(view.pageFocus()));
    QCOMPARE(last.role, QAccessible::Heading);
    QCOMPARE(last.name, title);
    QVERIFY(last.state.focused);
    QCOMPARE(QApplication::focusWidget(), view.pageFocus());
}

void ViewsReaderTest::aFailureIsAnnounced()
{
    ViewsFixture f;
    InstallerProbe::setSteps(f.installer, eightSteps());
    InstallerProbe::setRunning(f.installer, true);
    InstallerProbe::showPage(f.installer, Page::install);
    ContentView view(f.installer);
    view.resize(780, 540);
    activate(view);
    f.turn();
    // The focus is on the title before the failure comes, not on Stop, so no control with the
    // focus disappears here. The failure has to be told by an announcement of its own.
    QCOMPARE(QApplication::focusWidget(), view.pageFocus());
    const QString sentence = QStringLiteral("Something went wrong while doing \"build the game\". Click Try Again.");
    InstallerProbe::setRunning(f.installer, false);
    InstallerProbe::setFailure(f.installer, sentence);
    f.turn();
    // Compares the whole list, so an announcement made twice, or another one beside it, fails as
    // well.
    QCOMPARE(f.platform.announced, QStringList{sentence});
    // The sentence stays on the page as a text of its own.
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(view.page()->findChild<QWidget*>("failureText"));
    QCOMPARE(text->role(), QAccessible::StaticText);
    QCOMPARE(text->text(QAccessible::Name), sentence);
    QVERIFY(!text->state().invisible);

    // A Try Again that fails the same way again is told again; the run itself is not.
    InstallerProbe::setFailure(f.installer, std::nullopt);
    InstallerProbe::setRunning(f.installer, true);
    f.turn();
    QCOMPARE(f.platform.announced.size(), 1);
    InstallerProbe::setRunning(f.installer, false);
    InstallerProbe::setFailure(f.installer, sentence);
    f.turn();
    QCOMPARE(f.platform.announced, (QStringList{sentence, sentence}));
}

void ViewsReaderTest::whatComesWhileTheUserWaitsIsAnnounced_data()
{
    QTest::addColumn<QString>("news");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("focus");  // where the focus goes with it, by name; empty: it stays
    QTest::newRow("the game chosen is not the Mac version")
        << "choose"
        << "That isn't the Mac version of Galvorin Everline. There's no Galvorin3 program inside it. Choose "
           "Galvorin3.app, or the folder Steam installed it in."
        << "headline";
    QTest::newRow("the check finds the Mac ready") << "ready" << "Your Mac is ready. Click Continue." << "";
    QTest::newRow("the check finds the tools missing")
        << "missing" << "Missing: Apple's developer tools. Free from Apple." << "";
    QTest::newRow("the install is done")
        << "finish"
        << "All done! Galvorin Everline is in your Applications folder, as GalvorinEverlineRecomp. Open it from "
           "there or from Launchpad any time."
        << "";
}

void ViewsReaderTest::whatComesWhileTheUserWaitsIsAnnounced()
{
    QFETCH(QString, news);
    QFETCH(QString, said);
    QFETCH(QString, focus);
    ViewsFixture f;
    // Starts with no requirements, so that the ones set later arrive as news and are not already
    // there when the page opens.
    InstallerProbe::setRequirements(f.installer, {});
    // Each kind of news starts on the page where the user would be waiting for it: "choose" on the
    // game page, "finish" on the install page, and "ready" and "missing" on the requirements page.
    InstallerProbe::showPage(f.installer, news == "choose" ? Page::game : news == "finish" ? Page::install : Page::requirements);
    ContentView view(f.installer);
    // The page's own check would answer for this machine.
    if (auto* requirements = qobject_cast<RequirementsPage*>(view.page()))
        requirements->setCheck([] {});
    view.resize(780, 540);
    activate(view);
    f.turn();
    AccessibilityEvents reader;
    QVERIFY(AccessibilityEvents::listening());

    if (news == "choose") {
        // A folder without the game in it, from the panel.
        QDir().mkpath(f.path("Downloads/Galvorin3.app"));
        // The chosen folder has the right name but is empty, so the real check runs and turns it
        // down.
        f.platform.panelAnswer = [&f](const OpenPanelSettings&) { return f.path("Downloads/Galvorin3.app"); };
        tabTo("chooseGameButton");
        space();
        // Both halves are needed: "not inspecting" is also true before a check has begun, and the
        // report shows that one has ended. The wait gives up after 10 seconds.
        QVERIFY(TestFolders::waitFor([&] { return !f.installer.checks().inspecting() && f.installer.checks().game(); }, 10000));
    } else if (news == "ready") {
        InstallerProbe::setRequirements(f.installer, metRequirements());
    } else if (news == "missing") {
        InstallerProbe::setRequirements(f.installer, {{Requirement::Kind::mac, "A Mac with an Apple chip", "Yours has one.", Requirement::State::ok},
                                     {Requirement::Kind::clt, "Apple's developer tools", "Free from Apple.", Requirement::State::missing}});
    } else {
        // The app's place is set before the finish page opens, because the sentence expected tells
        // where the app is.
        InstallerProbe::setAppInApplications(f.installer, f.path("Applications/GalvorinEverlineRecomp.app"));
        InstallerProbe::showPage(f.installer, Page::finish);
    }
    f.turn();
    QCOMPARE(f.platform.announced, QStringList{said});
    if (!focus.isEmpty()) {
        QCOMPARE(focusName(), focus);
        const QList<AccessibilityEvents::Heard> moves = reader.heard(QAccessible::Focus);
        QVERIFY(!moves.isEmpty());
        QCOMPARE(moves.last().object.data(), static_cast<QObject*>(QApplication::focusWidget()));
        QCOMPARE(moves.last().role, QAccessible::StaticText);
        // The focused headline is the beginning of the announced sentence, so what is focused and
        // what is announced tell the same news.
        QVERIFY(said.startsWith(moves.last().name));
    }
    // Heard once: the page's next refresh says nothing more.
    InstallerProbe::setSteps(f.installer, eightSteps());
    f.turn();
    QCOMPARE(f.platform.announced.size(), 1);
}

void ViewsReaderTest::eachPageReadsOnceTopToBottom_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QStringList>("reads");
    // Each line is what the reader says, or its beginning.
    const QStringList steps = {"image: Done", "text: Download the port", "image: Done", "text: Set up the build tools",
                               "image: Done", "text: Install FFmpeg, for the videos", "image: Done",
                               "text: Connect to your game", "image: Done", "text: Convert the game"};
    // The build's own lines are left out of both shared lists and put between them in the install
    // rows, as that step differs: running, it has a third line with its note; failed, it has just
    // its image and title. The skipped FFmpeg step is expected to read "Done" like the finished
    // ones.
    const QStringList lastSteps = {"image: Waiting", "text: Make the app", "image: Waiting",
                                   "text: Put it in your Applications folder", "button: Show details"};
    QTest::newRow("welcome") << int(Page::welcome) << false
                             << QStringList{"heading: Play Galvorin Everline on your Apple silicon Mac",
                                            "text: The Mac version of Galvorin Everline from 2013", "text: You'll need:",
                                            "text: Galvorin Everline for Mac, installed through Steam",
                                            "text: An internet connection", "text: About 4 GB of free storage space",
                                            "text: Some time. The first install", "text: Why so long?"};
    QTest::newRow("requirements") << int(Page::requirements) << false
                                  << QStringList{"heading: Checking your Mac", "image: Ready",
                                                 "text: A Mac with an Apple chip", "text: Yours has one.",
                                                 "text: Your Mac is ready. Click Continue."};
    QTest::newRow("game") << int(Page::game) << false
                          << QStringList{"heading: Where's your game?", "text: The installer looks in your Steam libraries",
                                         "text: Drag Galvorin3.app here", "button: or Choose…", "image: Ready",
                                         "text: Found it! This is the right version of the game.",
                                         "text: /", "button: Where does Steam put it?"};
    QTest::newRow("options") << int(Page::options) << false
                             << QStringList{"heading: Ready to install", "text: Click Install to start.",
                                            "check box: Put the game in my Applications folder", "button: Advanced"};
    // The 53% rests on eightSteps() and on the build's progress of 0.3, so a change to either can
    // change it. It is not a plain average of the steps, which would be (5 + 0.3) / 8, about 66%.
    QTest::newRow("install") << int(Page::install) << false
                             << QStringList{"heading: Installing…", "progress: Progress = 53%"} + steps +
                                    QStringList{"image: Running", "text: Build the game", "text: 412 of 1,024 files"} +
                                    lastSteps;
    QTest::newRow("install, failed") << int(Page::install) << true
                                     << QStringList{"heading: The install stopped", "text: It broke."} + steps +
                                            QStringList{"image: Failed", "text: Build the game"} + lastSteps;
    QTest::newRow("finish") << int(Page::finish) << false
                            << QStringList{"heading: All done!", "text: Galvorin Everline is in your Applications folder",
                                           "button: Play Galvorin Everline", "text: Good to know",
                                           "text: Set the resolution", "text: Controllers work",
                                           "text: fn+F12 shows", "text: The app is built from your copy",
                                           "button: Show in Finder"};
}

void ViewsReaderTest::eachPageReadsOnceTopToBottom()
{
    QFETCH(int, page);
    QFETCH(bool, failed);
    QFETCH(QStringList, reads);
    ViewsFixture f;
    putGame(f, true);
    f.installer.choices().setCodeDir(f.path("code"));
    InstallerProbe::setRequirements(f.installer, metRequirements());
    InstallerProbe::setSteps(f.installer, eightSteps());
    // With a failure the build keeps the failed state it has in eightSteps(). Otherwise it is
    // turned into a running step, whose note becomes the line "412 of 1,024 files" and whose
    // progress counts towards the bar.
    if (failed)
        InstallerProbe::setFailure(f.installer, QStringLiteral("It broke."));
    else
        InstallerProbe::updateStep(f.installer, 5, [](Step& s) {
            s.state = Step::State::running;
            s.note = "412 of 1,024 files";
            s.progress = 0.3;  // a running compile always counts its own
        });
    InstallerProbe::setAppInApplications(f.installer, f.path("Applications/GalvorinEverlineRecomp.app"));
    InstallerProbe::showPage(f.installer, static_cast<Page>(page));
    ContentView view(f.installer);
    view.resize(780, 900);
    activate(view);
    f.turn();

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(view.page());
    QStringList said;
    QList<QRect> where;
    read(reader, said, where);
    // The count comes first: it catches a thing read twice or left out, and it keeps the loop
    // below from running past the end of reads.
    QCOMPARE(said.size(), reads.size());
    for (qsizetype i = 0; i < said.size(); ++i)
        QVERIFY2(said[i].startsWith(reads[i]), qPrintable(said[i] + " / " + reads[i]));
    // In the order of the screen: by line, then from the left.
    for (qsizetype i = 1; i < where.size(); ++i) {
        const QRect& a = where[i - 1];
        const QRect& b = where[i];
        // Two things share a line when their heights overlap. With a from 100 to 119 and b from
        // 110 to 129, 110 < 119 and 100 < 129, so their left edges are compared. With b starting
        // at 119 the first test fails, and the tops decide: 100 <= 119 is in order.
        const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
        QVERIFY2(sameLine ? a.left() <= b.left() : a.top() <= b.top(), qPrintable(said[i - 1] + " / " + said[i]));
    }
}

void ViewsReaderTest::stepRowsKeepTheirHeightWithTheDetails()
{
    ViewsFixture f;
    InstallerProbe::setSteps(f.installer, eightSteps());
    // A long failure text and a log of 400 lines both ask for room in a window of 540, which is
    // when a layout would start to squeeze the rows.
    InstallerProbe::setFailure(f.installer, QStringLiteral("Something went wrong while doing \"build the game\". Click Try Again. If "
                                          "it fails again, click Copy Details and send them to whoever helps you."));
    for (int i = 0; i < 400; ++i)
        InstallerProbe::log(f.installer).append(QString("line %1").arg(i));
    InstallerProbe::showPage(f.installer, Page::install);
    ContentView view(f.installer);
    view.resize(780, 540);
    activate(view);
    f.turn();
    auto* page = static_cast<InstallPage*>(view.page());
    // Distances from the top of one row to the top of the next, so eight rows give seven numbers.
    // They take in the gaps between rows, which heights() can't see.
    auto pitches = [&] {
        QList<int> list;
        const QList<StepRow*> rows = page->stepRows();
        for (qsizetype i = 1; i < rows.size(); ++i)
            list << rows[i]->y() - rows[i - 1]->y();
        return list;
    };
    auto heights = [&] {
        QList<int> list;
        for (StepRow* row : page->stepRows())
            list << row->height();
        return list;
    };
    // Taken before the details open, as the measure for the open state. Both lambdas ask the page
    // for its rows again at each call, so they hold no pointers from before a change.
    const QList<int> closedHeights = heights();
    page->setShowDetails(true);
    f.turn();
    // No row is squeezed below what it needs; the log takes the room that is left.
    for (StepRow* row : page->stepRows())
        QVERIFY2(row->height() >= row->sizeHint().height(), qPrintable(row->step().title));
    QCOMPARE(heights(), closedHeights);
    // Measured while the details are open and compared after they close, so that the rows neither
    // spread nor draw together between the two states.
    const QList<int> open = pitches();
    QVERIFY(page->logView()->isVisible());
    // The rows may not keep their height at the log's expense alone: its panel must still have 80
    // pixels.
    QVERIFY(page->findChild<QWidget*>("logPanel")->height() >= 80);
    page->setShowDetails(false);
    f.turn();
    QCOMPARE(pitches(), open);
}

// QTEST_MAIN makes the QApplication that widgets need and runs the private slots. The .moc file
// has to be included below because the Q_OBJECT class is declared in this .cpp and not in a
// header.
QTEST_MAIN(ViewsReaderTest)
#include "tst_views_reader.moc"
