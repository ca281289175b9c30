// The pages' own content: the requirements and their re-checking, the game page with its drop zone
// and verdicts, the options, and the finish page.

#include "ViewsFixture.h"
#include "InstallerProbe.h"

#include "Icon/IconView.h"
#include "Views/Controls/CheckBox.h"
#include "Views/Controls/Disclosure.h"
#include "Views/Pages/DropZone.h"
#include "Views/Controls/ElidedLabel.h"
#include "Views/Pages/FinishPage.h"
#include "Views/Pages/GamePage.h"
#include "Views/Pages/GameResult.h"
#include "Views/Pages/OptionsPage.h"
#include "Views/Pages/RequirementsPage.h"
#include "Views/Pages/WelcomePage.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using Page = Wizard::Page;

namespace {

// Builds a requirement whose title comes from its kind. The detail isn't empty unless a test
// passes an empty one, so a row has text to show by default.
Requirement requirement(Requirement::Kind kind, Requirement::State state, const QString& detail = "some detail")
{
    return {kind, Requirement::name(kind) + " title", detail, state};
}

// Only the path and two verdicts are given. The last field keeps its default, and the row about a
// program the user may not read sets it by hand.
GameReport report(bool found, bool matches)
{
    return {QStringLiteral("/games/Galvorin3.app/Contents/MacOS/Galvorin3"), found, matches};
}

// Collects the text of the labels that shown() accepts, so text in a hidden part of the page
// doesn't count.
QStringList texts(const QWidget& widget)
{
    QStringList list;
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        if (shown(label))
            list << label->text();
    }
    return list;
}

// The caller owns the returned object, as dropZoneAcceptsFileURLsOnly() does with a unique_ptr.
QMimeData* files(const QStringList& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    // A string with "://" in it is taken as a finished URL and anything else as a local path:
    // "/games/Galvorin3.app" becomes a file URL, while the https link stays a web link.
    for (const QString& path : paths)
        urls << (path.contains("://") ? QUrl(path) : QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

// Sends the event straight to the zone and returns whether the zone accepted it. The event only
// points to the data, so the data must live until this returns.
bool enter(DropZone& zone, const QMimeData* data)
{
    QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&zone, &event);
    return event.isAccepted();
}

}  // namespace

// The tests put a state into the installer, let the page catch up with f.turn(), then look its
// widgets up by object name. Those names are therefore part of what is tested: renaming a widget
// in a page breaks the lookup here. Qt Test pairs each test with its data function by the _data
// ending.
class ViewsPagesTest : public QObject {
    Q_OBJECT

private slots:
    void welcomeListsTheNeeds();
    void requirementsPageContent_data();
    void requirementsPageContent();
    void requirementRowsShowTheirState();
    void toolsHelpAsksAppleAndThenWaits();
    void toolsHelpStartsAfreshOnEachVisit();
    void recheckRules();
    void recheckTimerRunsOnlyWhileShown();
    void gameStatus_data();
    void gameStatus();
    void gamePathIsShortenedInTheMiddle();
    void steamHelpOpensOnClick();
    void dropZoneAcceptsFileURLsOnly_data();
    void dropZoneAcceptsFileURLsOnly();
    void optionsAreBoundToTheModel();
    void conditionalOptionsFollowTheModel_data();
    void conditionalOptionsFollowTheModel();
    void advancedOpensOnAFolderProblem();
    void homeWithASpaceOffersAFolderWithout_data();
    void homeWithASpaceOffersAFolderWithout();
    void whereItIs_data();
    void whereItIs();
    void playAndShowInFinderUseTheInstalledApp();
};

void ViewsPagesTest::welcomeListsTheNeeds()
{
    ViewsFixture f;
    WelcomePage page(f.installer);
    // The page isn't put on screen here, so the test relies on shown() answering for a window that
    // was never opened.
    const QStringList shownTexts = texts(page);
    QVERIFY(shownTexts.contains("Play Galvorin Everline on your Apple silicon Mac"));
    QVERIFY(shownTexts.contains("You'll need:"));
    QVERIFY(shownTexts.contains("An internet connection"));
    QStringList icons;
    for (const IconView* icon : page.findChildren<IconView*>())
        icons << icon->accessibleName();
    // The list is compared in order, and the names include the tint, so a change of colour or of
    // sequence fails too.
    QCOMPARE(icons, (QStringList{"teal game controller", "teal Wi-Fi signal", "teal internal drive", "teal power plug"}));
}

void ViewsPagesTest::requirementsPageContent_data()
{
    QTest::addColumn<QList<Requirement>>("list");
    QTest::addColumn<bool>("checking");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("toolsHelp");
    using S = Requirement::State;
    // An empty list must not pass for "everything met": the indicator is expected and the ready
    // label isn't. The test itself never sets the checking state, so the empty list is what the
    // indicator has to follow.
    QTest::newRow("nothing yet") << QList<Requirement>{} << true << QStringList{} << false << false;
    QTest::newRow("all ok") << QList<Requirement>{requirement(Requirement::Kind::mac, S::ok), requirement(Requirement::Kind::os, S::ok)} << false
                            << QStringList{"mac", "os"} << true << false;
    QTest::newRow("a warning counts as met")
        << QList<Requirement>{requirement(Requirement::Kind::mac, S::ok), requirement(Requirement::Kind::ffmpeg, S::warning)} << false
        << QStringList{"mac", "ffmpeg"} << true << false;
    // The help belongs to the developer tools when they are missing. A warning about them counts
    // as met, and another missing requirement stops the user without offering this help, as the
    // next two rows show.
    QTest::newRow("tools missing") << QList<Requirement>{requirement(Requirement::Kind::mac, S::ok), requirement(Requirement::Kind::clt, S::missing)}
                                   << false << QStringList{"mac", "clt"} << false << true;
    QTest::newRow("tools only a warning")
        << QList<Requirement>{requirement(Requirement::Kind::clt, S::warning)} << false << QStringList{"clt"} << true << false;
    QTest::newRow("another requirement missing")
        << QList<Requirement>{requirement(Requirement::Kind::mac, S::missing)} << false << QStringList{"mac"} << false << false;
}

void ViewsPagesTest::requirementsPageContent()
{
    QFETCH(QList<Requirement>, list);
    QFETCH(bool, checking);
    QFETCH(QStringList, rows);
    QFETCH(bool, ready);
    QFETCH(bool, toolsHelp);
    ViewsFixture f;
    RequirementsPage page(f.installer);
    // Showing the page runs its check, so an empty one is set before show(). Otherwise a real
    // check could replace the list that the test is about to set.
    page.setCheck([] {});
    page.show();
    InstallerProbe::setRequirements(f.installer, list);
    f.turn();
    QCOMPARE(shown(page.findChild<QWidget*>("checkingIndicator")), checking);
    QStringList shownRows;
    // Finds the rows by the start of their names and cuts that off, so "requirement_mac" becomes
    // "mac". The comparison covers their order as well.
    for (const QWidget* row : page.findChildren<QWidget*>(QRegularExpression("^requirement_"))) {
        if (shown(row))
            shownRows << row->objectName().mid(QStringLiteral("requirement_").size());
    }
    QCOMPARE(shownRows, rows);
    QCOMPARE(shown(page.findChild<QWidget*>("readyLabel")), ready);
    QCOMPARE(shown(page.findChild<QWidget*>("toolsHelp")), toolsHelp);
    // The hint isn't built before the user has asked for the tools, so findChild() gives null here
    // and shown() has to answer false for null.
    QCOMPARE(shown(page.findChild<QWidget*>("toolsHint")), false);
}

void ViewsPagesTest::requirementRowsShowTheirState()
{
    ViewsFixture f;
    RequirementsPage page(f.installer);
    page.setCheck([] {});
    using S = Requirement::State;
    // One list with all three states, so each icon is checked beside the others. The tools get an
    // empty detail for the last check below.
    InstallerProbe::setRequirements(f.installer, {requirement(Requirement::Kind::mac, S::ok), requirement(Requirement::Kind::ffmpeg, S::warning),
                                 requirement(Requirement::Kind::clt, S::missing, QString())});
    f.turn();
    auto icon = [&](const char* id) {
        return page.findChild<QWidget*>(QStringLiteral("requirement_") + id)->findChild<IconView*>("stateIcon")->accessibleName();
    };
    QCOMPARE(icon("mac"), QString("Ready"));
    QCOMPARE(icon("ffmpeg"), QString("Warning"));
    QCOMPARE(icon("clt"), QString("Missing"));
    // An empty detail still has its line.
    auto* detail = page.findChild<QWidget*>("requirement_clt")->findChild<QLabel*>("detail");
    QVERIFY(shown(detail));
    QCOMPARE(detail->text(), QString());
}

void ViewsPagesTest::toolsHelpAsksAppleAndThenWaits()
{
    ViewsFixture f;
    // Records the arguments xcode-select is called with, so the test can count the requests
    // without Apple's own dialog.
    XcodeSelect xcodeSelect(f);
    RequirementsPage page(f.installer);
    page.setCheck([] {});
    page.show();
    InstallerProbe::setRequirements(f.installer, {requirement(Requirement::Kind::clt, Requirement::State::missing)});
    f.turn();
    auto* install = page.findChild<QPushButton*>("installToolsButton");
    QVERIFY(shown(install));
    // A default button can be pressed with Return, and this one must take a deliberate click.
    QVERIFY(!install->isDefault());
    install->click();
    // Asked off the GUI thread.
    QTRY_COMPARE(xcodeSelect.calls(), QStringList{"--install"});
    // The page itself remembers that the user asked. The turn after this lets it swap the help's
    // content for the hint and the waiting line.
    QVERIFY(page.askedForTools());
    f.turn();
    QVERIFY(shown(page.findChild<QWidget*>("toolsHint")));
    QVERIFY(shown(page.findChild<QWidget*>("toolsWaiting")));

    // Pressed again, it asks again.
    page.findChild<QPushButton*>("installToolsButton")->click();
    // The call comes from another thread, so the count is polled until it reaches two.
    QTRY_COMPARE(xcodeSelect.calls().size(), 2);

    // A re-check that finds the same keeps the help; one that finds the tools turns the row green.
    InstallerProbe::setRequirements(f.installer, {requirement(Requirement::Kind::clt, Requirement::State::missing)});
    f.turn();
    QVERIFY(shown(page.findChild<QWidget*>("toolsHint")));
    InstallerProbe::setRequirements(f.installer, {requirement(Requirement::Kind::clt, Requirement::State::ok)});
    f.turn();
    // Checks that the help no longer exists, which is stricter than being hidden. The row itself
    // stays and changes its icon.
    QVERIFY(!page.findChild<QWidget*>("toolsHelp"));
    QCOMPARE(page.findChild<QWidget*>("requirement_clt")->findChild<IconView*>("stateIcon")->accessibleName(),
             QString("Ready"));
}

void ViewsPagesTest::toolsHelpStartsAfreshOnEachVisit()
{
    ViewsFixture f;
    XcodeSelect xcodeSelect(f);
    // Set before either page is built, so a page has to show the present list from its
    // constructor, without waiting for a change.
    InstallerProbe::setRequirements(f.installer, {requirement(Requirement::Kind::clt, Requirement::State::missing)});
    {
        // The block ends the first visit by destroying the page. What the user asked for lives in
        // the page and not in the installer, so the second page must start without it.
        RequirementsPage page(f.installer);
        page.setCheck([] {});
        page.findChild<QPushButton*>("installToolsButton")->click();
        f.turn();
        QVERIFY(page.findChild<QWidget*>("toolsHint"));
    }
    RequirementsPage again(f.installer);
    QVERIFY(!again.askedForTools());
    QVERIFY(again.findChild<QWidget*>("toolsHelp"));
    QVERIFY(!again.findChild<QWidget*>("toolsHint"));
}

void ViewsPagesTest::recheckRules()
{
    ViewsFixture f;
    RequirementsPage page(f.installer);
    int checks = 0;
    // The check only counts and changes nothing in the installer, so what each tick finds is
    // exactly what the test set before it. The count goes 1 on showing, 2 on the first tick, stays
    // through a running check, 3 with the tools missing, and then stays.
    page.setCheck([&] { ++checks; });
    QCOMPARE(checks, 0);
    page.show();
    QCOMPARE(checks, 1);  // on appearing, unconditionally

    // Nothing met yet and no check under way: a tick checks.
    page.tick();
    QCOMPARE(checks, 2);
    // A check under way: the tick is skipped.
    InstallerProbe::setChecking(f.installer, true);
    page.tick();
    QCOMPARE(checks, 2);
    InstallerProbe::setChecking(f.installer, false);
    InstallerProbe::setRequirements(f.installer, {requirement(Requirement::Kind::clt, Requirement::State::missing)});
    // The check is over but a requirement is missing, so ticks have work again and the count goes
    // from 2 to 3.
    page.tick();
    QCOMPARE(checks, 3);
    // Everything met: no more checks.
    InstallerProbe::setRequirements(f.installer, {requirement(Requirement::Kind::clt, Requirement::State::ok)});
    // With the one requirement met the tick does nothing, which keeps a finished page from
    // starting checks for as long as it stays open.
    page.tick();
    QCOMPARE(checks, 3);

    // Hidden and shown again within the same visit: no second check on appearing.
    page.hide();
    page.show();
    QCOMPARE(checks, 3);
}

void ViewsPagesTest::recheckTimerRunsOnlyWhileShown()
{
    ViewsFixture f;
    RequirementsPage page(f.installer);
    page.setCheck([] {});
    // Building the page isn't enough to start the timer. Showing starts it and hiding stops it, so
    // a page that isn't in view runs no checks in the background.
    QVERIFY(!page.timer().isActive());
    page.show();
    QVERIFY(page.timer().isActive());
    // The interval is in milliseconds, so a shown page ticks every five seconds.
    QCOMPARE(page.timer().interval(), 5000);
    page.hide();
    QVERIFY(!page.timer().isActive());
}

void ViewsPagesTest::gameStatus_data()
{
    QTest::addColumn<bool>("chosen");
    // No value means that nothing has been inspected yet, which is different from a report that
    // found no game.
    QTest::addColumn<std::optional<GameReport>>("game");
    QTest::addColumn<bool>("inspecting");
    QTest::addColumn<QString>("status");  // checking, result or nothing
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("explanation");
    using G = std::optional<GameReport>;
    QTest::newRow("nothing chosen") << false << G() << false << "" << "" << "" << "";
    QTest::newRow("chosen, not checked yet") << true << G() << false << "" << "" << "" << "";
    QTest::newRow("checking") << true << G() << true << "checking" << "" << "" << "";
    // A check under way wins over a verdict already there, so the user never reads the result of
    // an earlier choice while a new one is being looked at.
    QTest::newRow("checking hides the last verdict") << true << G(report(true, true)) << true << "checking" << "" << ""
                                                     << "";
    QTest::newRow("right") << true << G(report(true, true)) << false << "result" << "Ready"
                           << "Found it! This is the right version of the game." << "";
    QTest::newRow("different version")
        << true << G(report(true, false)) << false << "result" << "Failed"
        << "This is a different version of the game."
        << "The port only works with the Steam version for Mac (by Movra). Copies from other stores, and the Windows "
           "version, are different builds. If Steam shows an update for the game, let it finish, then choose the "
           "game again.";
    // Found and matches are both false here, just as in the row with no game inside. Only the
    // fourth field tells them apart, so the page has to look at it before it says that the program
    // isn't there.
    QTest::newRow("a program the user may not read")
        << true << G(GameReport{"/games/Galvorin3.app/Contents/MacOS/Galvorin3", false, false, true}) << false
        << "result" << "Failed" << "You don't have permission to read this copy of the game."
        << "The Galvorin3 program is inside it, but your account isn't allowed to read it. In the Finder, select "
           "Galvorin3.app and choose File > Get Info. At the bottom right, click the lock and enter an administrator's "
           "name and password. Under Sharing & Permissions, set your privilege to Read & Write (or Read only), then "
           "choose Apply to Enclosed Items from the menu at the bottom. Then choose the game again.";
    QTest::newRow("no game inside") << true << G(report(false, false)) << false << "result" << "Failed"
                                    << "That isn't the Mac version of Galvorin Everline."
                                    << "There's no Galvorin3 program inside it. Choose Galvorin3.app, or the folder "
                                       "Steam installed it in.";
}

void ViewsPagesTest::gameStatus()
{
    QFETCH(bool, chosen);
    QFETCH(std::optional<GameReport>, game);
    QFETCH(bool, inspecting);
    QFETCH(QString, status);
    QFETCH(QString, icon);
    QFETCH(QString, headline);
    QFETCH(QString, explanation);
    ViewsFixture f;
    GamePage page(f.installer);
    if (chosen) {
        f.installer.takeGame(f.path("games/Galvorin3.app"));
        // Taking a game starts an inspection of its own. It has to be finished before the test
        // sets its report, or its result could replace the one under test.
        f.settle();
    }
    InstallerProbe::setGame(f.installer, game);
    InstallerProbe::setInspecting(f.installer, inspecting);
    f.turn();
    // The status area is there for a check or a verdict and gone otherwise, also when a game is
    // chosen but nothing is known about it.
    QCOMPARE(shown(page.findChild<QWidget*>("gameStatus")), !status.isEmpty());
    QCOMPARE(shown(page.findChild<QWidget*>("checkingGame")), status == "checking");
    auto* result = page.findChild<GameResult*>();
    QCOMPARE(shown(result), status == "result");
    if (status != "result")
        return;
    QCOMPARE(result->findChild<IconView*>("verdictIcon")->accessibleName(), icon);
    QCOMPARE(result->findChild<QLabel*>("headline")->text(), headline);
    // The path shown is the app the user chose, not the program's path in the report, which points
    // somewhere else in this test.
    QCOMPARE(result->findChild<ElidedLabel*>("gamePath")->text(), *f.installer.choices().gameApp());
    auto* why = result->findChild<QLabel*>("explanation");
    // A verdict without an explanation may have no label for it. That counts the same as an empty
    // text, which is what the row for the right version expects.
    QCOMPARE(why ? why->text() : QString(), explanation);
}

void ViewsPagesTest::gamePathIsShortenedInTheMiddle()
{
    // Two hundred extra letters make the path far too long for a width of 400 in any ordinary
    // font, so it has to be shortened.
    const QString app = "/Users/someone/Library/Application Support/Steam/steamapps/common/" + QString(200, 'x') +
                        "/Galvorin Everline/Galvorin3.app";
    GameResult result(app, report(true, true));
    result.resize(400, 100);
    result.show();
    QVERIFY(QTest::qWaitForWindowExposed(&result));
    auto* path = result.findChild<ElidedLabel*>("gamePath");
    const QString displayed = path->displayedText();
    // The ellipsis alone could stand anywhere. Together with the next two checks, that the start
    // and the app's name survive, it shows the cut is in the middle.
    QVERIFY(displayed.contains(QChar(0x2026)));
    QVERIFY(displayed.startsWith("/Users/"));
    QVERIFY(displayed.endsWith("Galvorin3.app"));
    QVERIFY(path->width() <= 400);
    // Wrapped text would need at least two line heights, so a smaller height means the path was
    // shortened and not broken.
    QVERIFY(path->height() < 2 * path->fontMetrics().height());  // one line
}

void ViewsPagesTest::steamHelpOpensOnClick()
{
    ViewsFixture f;
    GamePage page(f.installer);
    auto* help = page.findChild<QLabel*>("steamHelpText");
    QVERIFY(!shown(help));
    // The same button opens and closes the help, and the second click further down checks the way
    // back.
    page.findChild<QAbstractButton*>("steamHelpToggle")->click();
    QVERIFY(shown(help));
    QCOMPARE(help->text(), QString("In Steam, right-click Galvorin Everline in your library, then Manage, then Browse "
                                   "local files. That opens the folder with Galvorin3.app in it. If the game isn't "
                                   "installed yet, install it in Steam on this Mac first."));
    page.findChild<QAbstractButton*>("steamHelpToggle")->click();
    QVERIFY(!shown(help));
}

void ViewsPagesTest::dropZoneAcceptsFileURLsOnly_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a file") << QStringList{"/games/Galvorin3.app"} << "" << true;
    QTest::newRow("several files") << QStringList{"/games/Galvorin3.app", "/games/readme.txt"} << "" << true;
    // Text that looks like a path is still no file, so the zone must go by the URLs and not try to
    // read the text.
    QTest::newRow("text only") << QStringList{} << "/games/Galvorin3.app" << false;
    QTest::newRow("a web link") << QStringList{"https://example.org/Galvorin3.app"} << "" << false;
}

void ViewsPagesTest::dropZoneAcceptsFileURLsOnly()
{
    QFETCH(QStringList, urls);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    ViewsFixture f;
    DropZone zone(f.installer);
    // Keeps the data alive past the event, which doesn't own it.
    std::unique_ptr<QMimeData> data(files(urls));
    if (!text.isEmpty())
        data->setText(text);
    QCOMPARE(enter(zone, data.get()), accepted);
    QCOMPARE(zone.dropping(), accepted);
    auto* folder = zone.findChild<IconView*>();
    // The folder's tint tells the user before letting go whether the drop will be taken, so it
    // must stay secondary for data that is refused.
    QCOMPARE(folder->icon().tint(), accepted ? Tint::accent : Tint::secondary);

    // Leaving has to undo everything that entering did. Without it the zone would go on looking
    // ready after the drag has moved away.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&zone, &leave);
    QVERIFY(!zone.dropping());
    QCOMPARE(folder->icon().tint(), Tint::secondary);
}

void ViewsPagesTest::optionsAreBoundToTheModel()
{
    ViewsFixture f;
    OptionsPage page(f.installer);
    auto* copy = page.findChild<QCheckBox*>("copyToApplicationsCheck");
    QVERIFY(copy->isChecked());
    // The click checks the way from the page to the model. The setter below checks the way back,
    // which needs a turn before the box follows.
    copy->click();
    QVERIFY(!f.installer.choices().copyToApplications());
    f.installer.choices().setCopyToApplications(true);
    f.turn();
    QVERIFY(copy->isChecked());

    // The whole option toggles, its label too.
    auto* option = qobject_cast<CheckOption*>(copy->parentWidget());
    QVERIFY(option);
    option->show();
    // Clicks two pixels from the right edge, far from the box itself, so only an option that
    // reacts over its whole width passes. The box was checked just before, so the model must now
    // say false.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->width() - 2, option->height() / 2));
    QVERIFY(!f.installer.choices().copyToApplications());

    auto* ffmpeg = page.findChild<QCheckBox*>("installFFmpegCheck");
    // This option starts switched on and the click turns it off, while converting again starts off
    // and is turned on below.
    ffmpeg->click();
    QVERIFY(!f.installer.choices().installFFmpeg());
    auto* convertAgain = page.findChild<QCheckBox*>("convertAgainCheck");
    convertAgain->click();
    QVERIFY(f.installer.choices().convertAgain());
}

void ViewsPagesTest::conditionalOptionsFollowTheModel_data()
{
    QTest::addColumn<bool>("homebrew");
    QTest::addColumn<bool>("insideACheckout");
    QTest::newRow("Homebrew, elsewhere") << true << false;
    QTest::newRow("no Homebrew, inside a checkout") << false << true;
}

void ViewsPagesTest::conditionalOptionsFollowTheModel()
{
    QFETCH(bool, homebrew);
    QFETCH(bool, insideACheckout);
    QTemporaryDir dir;
    FakePlatform platform(dir.path());
    if (homebrew) {
        TestFolders::makeExecutable(dir.path() + "/homebrew/brew", "#!/bin/sh\nexit 0\n");
        // The fake platform offers only the brews it is given, so without this line the installer
        // has no Homebrew to find.
        platform.brews = {dir.path() + "/homebrew/brew"};
    }
    // These three files make the folder look like a checkout of the port with the installer inside
    // it.
    if (insideACheckout) {
        for (const char* mark : {"Makefile", "game/game32.c", "build_app.sh"})
            TestFolders::writeFile(dir.path() + "/Installer/" + mark, "");
    }
    Installer installer(platform, localSettings());
    // The installer starts checks by itself when built. They have to end first, since a late
    // result would replace the requirement set next.
    TestFolders::waitFor([&] { return !installer.checks().inspecting() && !installer.checks().checking(); }, 10000);
    InstallerProbe::setRequirements(installer, 
        {{Requirement::Kind::ffmpeg, "FFmpeg", "Not installed yet.", homebrew ? Requirement::State::warning : Requirement::State::ok}});
    OptionsPage page(installer);
    // Opened first, so that an option found hidden below is hidden because of the model and not
    // because its section is closed.
    page.advanced()->setExpanded(true);
    // Shown exactly when the model says so; hidden, never disabled.
    auto* ffmpeg = page.findChild<QCheckBox*>("installFFmpegCheck");
    // The expected values are read from the model rather than written out per row, so this tests
    // that the page agrees with the model, not that the model is right.
    QCOMPARE(shown(ffmpeg), installer.checks().canInstallFFmpeg());
    QVERIFY(ffmpeg->isEnabled());
    QCOMPARE(shown(page.findChild<QCheckBox*>("convertAgainCheck")), installer.choices().hasConversion());
    // Inside a checkout the code folder is fixed, so the button to change it isn't created at all.
    // The other options exist either way and are only hidden.
    QCOMPARE(page.findChild<QPushButton*>("changeCodeFolderButton") != nullptr, !installer.choices().embeddedCheckout());
    QCOMPARE(page.findChild<ElidedLabel*>("codeDirPath")->text(), installer.choices().codeDir());
}

void ViewsPagesTest::homeWithASpaceOffersAFolderWithout_data()
{
    QTest::addColumn<QString>("codeDir");   // under the fixture's folder
    QTest::addColumn<QString>("inShared");  // what the shared folder's port folder holds already
    QTest::addColumn<bool>("offered");
    const QString code = "/galvorin-everline-recomp";
    // The one row with an offer: the space comes from the home folder, so any folder below it
    // would have the same problem, and the shared one is still free.
    QTest::newRow("the default in a home with a space") << "Jane Doe" + code << "" << true;
    QTest::newRow("the shared folder has other things") << "Jane Doe" + code << "notes.txt" << false;
    QTest::newRow("another problem than spaces") << "Jane Doe/a:b" + code << "" << false;
    QTest::newRow("no problem") << "Jane" + code << "" << false;
    // The space is in a folder the user picked and the home is plain "Jane", so a folder without
    // spaces can be had at home and no other place is offered.
    QTest::newRow("a folder with a space, the home folder without")
        << "My Games" + code << "" << false;
}

void ViewsPagesTest::homeWithASpaceOffersAFolderWithout()
{
    QFETCH(QString, codeDir);
    QFETCH(QString, inShared);
    QFETCH(bool, offered);
    ViewsFixture f;
    // The home has a space in every row except the one with "My Games". The "no problem" row
    // therefore has such a home too, but its code folder lies outside it.
    f.platform.home = f.path(codeDir.contains("My Games") ? "Jane" : "Jane Doe");
    const QString shared = f.path("Shared/galvorin-everline-recomp");
    // A file that isn't the port's makes the shared folder occupied, and it must not be offered
    // then.
    if (!inShared.isEmpty())
        TestFolders::writeFile(shared + '/' + inShared, "mine");
    f.installer.choices().setCodeDir(f.path(codeDir));
    OptionsPage page(f.installer);
    auto* text = page.findChild<QLabel*>("codeDirAlternative");
    auto* useIt = page.findChild<QPushButton*>("useCodeFolderAlternativeButton");
    QVERIFY(text && useIt);
    QCOMPARE(shown(useIt), offered);
    // Without an offer there is nothing to click, so the rest is for the first row only.
    if (!offered)
        return;
    QCOMPARE(text->text(), "It can go in " + shared + " instead, whose path has no spaces.");
    QTest::mouseClick(useIt, Qt::LeftButton);
    // Taking the offer changes the model at once and clears the problem there. The page needs the
    // turn below before its message and button go.
    QCOMPARE(f.installer.choices().codeDir(), shared);
    QCOMPARE(f.installer.choices().codeDirProblem(), std::nullopt);
    f.turn();
    QVERIFY(!shown(page.findChild<QLabel*>("codeDirProblem")));
    QVERIFY(!shown(useIt));
}

void ViewsPagesTest::advancedOpensOnAFolderProblem()
{
    ViewsFixture f;
    const QString occupied = f.path("occupied");
    // A folder that already holds something else can't take the port's code, which is the problem
    // this test works with.
    TestFolders::writeFile(occupied + "/notes.txt", "mine");
    f.installer.choices().setCodeDir(occupied);
    {
        OptionsPage page(f.installer);
        // The problem was there before the page was built, so the section has to open from the
        // constructor, or the user would be stopped by a message they can't see.
        QVERIFY(page.advanced()->isExpanded());
        auto* problem = page.findChild<QLabel*>("codeDirProblem");
        QVERIFY(shown(problem));
        QCOMPARE(problem->text(), *f.installer.choices().codeDirProblem());

        // A good folder chosen meanwhile: the problem goes, the section stays open.
        f.installer.choices().setCodeDir(f.path("fresh"));
        f.turn();
        QVERIFY(!shown(problem));
        // Closing the section by itself would take the controls away while the user is still busy
        // with them.
        QVERIFY(page.advanced()->isExpanded());

        // A folder that fills up on disk shows once the window is active again.
        TestFolders::writeFile(f.path("fresh/file"), "x");
        page.show();
        // Files written from outside send the page no signal, so becoming active is its cue to
        // look at the folder again.
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        f.turn();
        QVERIFY(shown(problem));
    }
    // A new page with a good folder starts with the section closed, so having been open isn't
    // carried over from the page before.
    f.installer.choices().setCodeDir(f.path("another"));
    OptionsPage page(f.installer);
    QVERIFY(!page.advanced()->isExpanded());
}

void ViewsPagesTest::whereItIs_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("text");
    const QString applications = "Galvorin Everline is in your Applications folder, as GalvorinEverlineRecomp. Open "
                                 "it from there or from Launchpad any time.";
    // Both Applications folders, the system's and the user's own, get the same sentence, which
    // names the place without a path.
    QTest::newRow("system Applications") << "/Applications/GalvorinEverlineRecomp.app" << applications;
    QTest::newRow("the user's Applications") << "/Users/alex/Applications/GalvorinEverlineRecomp.app" << applications;
    // Elsewhere the text gives the folder that holds the app and not the app itself, so the path
    // ends at "build".
    QTest::newRow("left in the build folder")
        << "/Users/alex/galvorin-everline-recomp/build/GalvorinEverlineRecomp.app"
        << "Galvorin Everline is ready. It's in /Users/alex/galvorin-everline-recomp/build.";
    // The folder's whole name has to be Applications. Comparing only the end of the path would
    // take "MyApplications" for it.
    QTest::newRow("a folder only ending in Applications")
        << "/Users/alex/MyApplications/GalvorinEverlineRecomp.app"
        << "Galvorin Everline is ready. It's in /Users/alex/MyApplications.";
}

void ViewsPagesTest::whereItIs()
{
    QFETCH(QString, app);
    QFETCH(QString, text);
    // Checks the wording by itself first, then the same text through the page, so a failure shows
    // whether the sentence or its use is wrong.
    QCOMPARE(FinishPage::whereItIs(app), text);
    ViewsFixture f;
    // Set before the page is built, so the label must be right from the constructor on and no turn
    // is needed.
    InstallerProbe::setAppInApplications(f.installer, app);
    FinishPage page(f.installer);
    QCOMPARE(page.findChild<QLabel*>("whereItIs")->text(), text);
}

void ViewsPagesTest::playAndShowInFinderUseTheInstalledApp()
{
    ViewsFixture f;
    FinishPage page(f.installer);
    auto* play = page.findChild<QPushButton*>("playButton");
    auto* reveal = page.findChild<QPushButton*>("showInFinderButton");
    // Play is the button that Return can press, and only one of the two may have that role.
    QVERIFY(play->isDefault());
    QVERIFY(!reveal->isDefault());
    // No app is installed yet, so both clicks must do nothing rather than hand an empty path to
    // the platform.
    play->click();
    reveal->click();
    QVERIFY(f.platform.opened.isEmpty());
    QVERIFY(f.platform.revealed.isEmpty());

    const QString app = "/Applications/GalvorinEverlineRecomp.app";
    InstallerProbe::setAppInApplications(f.installer, app);
    f.turn();
    play->click();
    reveal->click();
    // Comparing with a list of one also shows that the earlier clicks weren't kept and carried out
    // later, and that neither button does the other's work.
    QCOMPARE(f.platform.opened, QStringList{app});
    QCOMPARE(f.platform.revealed, QStringList{app});
}

QTEST_MAIN(ViewsPagesTest)
#include "tst_views_pages.moc"
