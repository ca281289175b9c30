// The application shell: the quit guard, the window's frame and size, and its title.
#include "InstallerProbe.h"
#include "App/AppDelegate.h"
#include "App/MainWindow.h"
#include "FakePlatform.h"
#include "Installer/Installer.h"
#include "TestFolders.h"
#include "Views/Pages/ContentView.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Runs a real AppDelegate and MainWindow against a model on a fake platform in a temporary folder.
// init() builds folder, platform and installer afresh, while delegates and windows live inside a
// test and are gone before cleanup() removes the model under them. Questions the delegate asks
// land in m_alerts and are answered at once with m_answer, so a test sets that before it triggers
// a quit or a close. Window frames pass through the platform's defaults under
// AppDelegate::frameKey. An install is either a bare flag set through InstallerProbe or a real
// shell script held by RunningInstall.
struct AlertCall {
    QString message;
    QString informative;
    QStringList buttons;
};

const QString stopTitle = QStringLiteral("Stop installing?");
const QString stopText = QStringLiteral(
    "The install isn't finished yet. If you quit now, open the installer again later and it picks up "
    "where it left off.");
// The order matters: an answer is an index into this list, so 0 keeps installing and 1 quits.
const QStringList stopButtons = {QStringLiteral("Keep Installing"), QStringLiteral("Quit")};

// A model whose install is under way with a real script that runs until it is stopped.
struct RunningInstall {
    // Returns once the job's process is running, so a test can stop or inspect it straight away.
    // The callback writes through this, so the object has to stay where it was built; the tests
    // emplace it into an optional instead of copying it.
    explicit RunningInstall(Installer& installer, const QString& folder) : installer(installer)
    {
        InstallerProbe::setSteps(installer, {Step{}});
        InstallerProbe::setRunning(installer, true);
        // The sleep outlasts the longest wait in these tests, 10 seconds, so an end seen within
        // that time comes from stopping the script.
        InstallerProbe::sh(installer, QStringLiteral("sleep 30; echo too late"), folder, 0, {},
                     [this](bool ok) {
                         ended = true;
                         succeeded = ok;
                     });
        QVERIFY(TestFolders::waitFor([&] { return InstallerProbe::job(installer) && InstallerProbe::job(installer)->isRunning(); }));
    }
    // Never leaves a script behind, nor a job that would post into a model that is gone.
    ~RunningInstall()
    {
        if (!ended && InstallerProbe::job(installer))
            InstallerProbe::job(installer)->stop();
        // The callback writes to ended and succeeded, so the object must not go away before it has
        // run.
        TestFolders::waitFor([this] { return ended; });
    }
    Installer& installer;
    bool ended = false;
    // Starts as true, so that a check for failure passes only after the callback has really
    // reported one.
    bool succeeded = true;
};

}  // namespace

class AppTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void quitGuard_data();
    void quitGuard();
    void quitGuardWithoutShownContent();
    void closingTheWindowGoesThroughTheGuard_data();
    void closingTheWindowGoesThroughTheGuard();
    void finishPageQuitClosesTheWindow();
    void messageBoxAlert_data();
    void messageBoxAlert();

    void firstLaunchSizesAndCentres();
    void savedFrameIsKept();
    void frameIsSavedOnCloseAndRestored();
    void frameOffEveryScreenIsBroughtBack();
    void contentNeverSmallerThanMinimum_data();
    void contentNeverSmallerThanMinimum();
    void title();
    void noMenuItemMakesANewWindow();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<Installer> m_installer;
    QList<AlertCall> m_alerts;
    // Index of the button the fake alert presses; -1 stands for an alert closed without a choice.
    int m_answer = 0;

    // The returned function reads m_answer when it is called, not when it is made, so a test may
    // set the answer after building the delegate.
    AppDelegate::Alert alert()
    {
        return [this](const QString& message, const QString& informative, const QStringList& buttons) {
            m_alerts.append({message, informative, buttons});
            return m_answer;
        };
    }
};

void AppTest::initTestCase()
{
    // The tests close windows themselves; the application must not try to quit under them.
    QApplication::setQuitOnLastWindowClosed(false);
}

void AppTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_platform = std::make_unique<FakePlatform>(m_root->path());
    m_installer = std::make_unique<Installer>(*m_platform);
    // One AppTest object serves all tests and data rows, so questions recorded by the row before
    // would otherwise be counted again.
    m_alerts.clear();
    m_answer = 0;
}

void AppTest::cleanup()
{
    // The reverse of the order in init(): the installer holds on to the platform, and the platform
    // works in the folder, which QTemporaryDir deletes from disk as it goes.
    m_installer.reset();
    m_platform.reset();
    m_root.reset();
}

void AppTest::quitGuard_data()
{
    QTest::addColumn<bool>("running");
    // Separate from running because an install can be under way with no script at that moment, as
    // between two steps.
    QTest::addColumn<bool>("withJob");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("quits");

    QTest::newRow("no install: quits without asking") << false << false << 1 << false << true;
    QTest::newRow("Keep Installing: stays") << true << true << 0 << true << false;
    QTest::newRow("Quit: stops the script and quits") << true << true << 1 << true << true;
    QTest::newRow("Quit between two steps") << true << false << 1 << true << true;
    QTest::newRow("alert dismissed: stays") << true << true << -1 << true << false;
}

void AppTest::quitGuard()
{
    QFETCH(bool, running);
    QFETCH(bool, withJob);
    QFETCH(int, answer);
    QFETCH(bool, asks);
    QFETCH(bool, quits);

    std::optional<RunningInstall> install;
    if (withJob)
        install.emplace(*m_installer, m_root->path());
    // With a job the flag is already true. The line matters for the rows without one: it is false
    // for no install, and true with no script behind it for the gap between two steps.
    InstallerProbe::setRunning(*m_installer, running);

    AppDelegate delegate(*m_platform, alert());
    delegate.contentShown(*m_installer);
    m_answer = answer;
    QCOMPARE(delegate.applicationShouldTerminate(), quits);

    if (asks) {
        QCOMPARE(m_alerts.size(), 1);
        QCOMPARE(m_alerts[0].message, stopTitle);
        QCOMPARE(m_alerts[0].informative, stopText);
        QCOMPARE(m_alerts[0].buttons, stopButtons);
    } else {
        QVERIFY(m_alerts.isEmpty());
    }
    if (!install)
        return;
    const bool stopped = quits;
    // Read right after the guard returns: the job is marked as stopped at once, while the script's
    // own end is reported later and is waited for below.
    QCOMPARE(InstallerProbe::job(*m_installer)->stopped(), stopped);
    if (stopped) {
        // The script really ends, long before its sleep would have.
        QVERIFY(TestFolders::waitFor([&] { return install->ended; }, 10000));
        QVERIFY(!install->succeeded);
    } else {
        // Gives a script that was stopped by mistake time to report its end before the checks that
        // it still runs.
        QTest::qWait(200);
        QVERIFY(!install->ended);
        QVERIFY(InstallerProbe::job(*m_installer)->isRunning());
        QVERIFY(m_installer->installRun().running());
    }
}

void AppTest::quitGuardWithoutShownContent()
{
    // Before the window's content was shown the delegate knows no model, so nothing can be stopped.
    InstallerProbe::setRunning(*m_installer, true);
    AppDelegate delegate(*m_platform, alert());
    QVERIFY(delegate.applicationShouldTerminate());
    QVERIFY(m_alerts.isEmpty());
}

void AppTest::closingTheWindowGoesThroughTheGuard_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");

    // Answer 0 would keep the window open if the question came up, so closing here also shows that
    // nothing was asked.
    QTest::newRow("no install") << false << 0 << true;
    QTest::newRow("install, Keep Installing") << true << 0 << false;
    QTest::newRow("install, Quit") << true << 1 << true;
}

void AppTest::closingTheWindowGoesThroughTheGuard()
{
    QFETCH(bool, running);
    QFETCH(int, answer);
    QFETCH(bool, closes);

    std::optional<RunningInstall> install;
    if (running)
        install.emplace(*m_installer, m_root->path());
    AppDelegate delegate(*m_platform, alert());
    MainWindow window(*m_installer, delegate);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Nothing here calls contentShown() directly; showing the window is enough to hand the model
    // to the delegate.
    QCOMPARE(delegate.installer(), m_installer.get());

    m_answer = answer;
    // close() returns false when the window refuses the close event, which is how Keep Installing
    // shows up here.
    QCOMPARE(window.close(), closes);
    QCOMPARE(window.isVisible(), !closes);
    QCOMPARE(m_alerts.size(), running ? 1 : 0);
    if (running) {
        QCOMPARE(m_alerts[0].message, stopTitle);
        QCOMPARE(InstallerProbe::job(*m_installer)->stopped(), closes);
    }
    // Only a window that really closes leaves its frame for the next launch.
    QCOMPARE(m_platform->defaults.contains(AppDelegate::frameKey), closes);
}

void AppTest::finishPageQuitClosesTheWindow()
{
    AppDelegate delegate(*m_platform, alert());
    MainWindow window(*m_installer, delegate);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* content = window.findChild<ContentView*>();
    QVERIFY(content);

    InstallerProbe::setRunning(*m_installer, true);
    m_answer = 0;
    // Emitting the page's signal directly spares the test from walking the wizard to its last
    // page.
    emit content->quitRequested();
    QCOMPARE(m_alerts.size(), 1);
    QVERIFY(window.isVisible());

    InstallerProbe::setRunning(*m_installer, false);
    emit content->quitRequested();
    // Still the one question from the first attempt: with the run over, the second request closes
    // without asking.
    QCOMPARE(m_alerts.size(), 1);
    QVERIFY(!window.isVisible());
}

void AppTest::messageBoxAlert_data()
{
    QTest::addColumn<QString>("press");  // a button's text, or empty for the Return key
    QTest::addColumn<int>("answer");

    QTest::newRow("Quit") << "Quit" << 1;
    QTest::newRow("Keep Installing") << "Keep Installing" << 0;
    QTest::newRow("Return keeps installing") << QString() << 0;
    QTest::newRow("Escape keeps installing") << "<escape>" << 0;
}

// askWithMessageBox() blocks in the box's own event loop, so the timer is armed first and fires
// inside that loop, when the box is the active modal widget. The texts are read before a key or
// button closes it.
void AppTest::messageBoxAlert()
{
    QFETCH(QString, press);
    QFETCH(int, answer);

    QString seenText;
    QStringList seenButtons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seenText = box->text() + "\n" + box->informativeText();
        for (QAbstractButton* button : box->buttons())
            seenButtons.append(button->text());
        if (press.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (press == "<escape>") {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == press)
                    button->click();
            }
        }
    });
    QCOMPARE(AppDelegate::askWithMessageBox(stopTitle, stopText, stopButtons), answer);
    QCOMPARE(seenText, stopTitle + "\n" + stopText);
    // The box may list its buttons in another order than they were given, so both sides are
    // compared alphabetically.
    seenButtons.sort();
    QCOMPARE(seenButtons, (QStringList{"Keep Installing", "Quit"}));
}

void AppTest::firstLaunchSizesAndCentres()
{
    AppDelegate delegate(*m_platform, alert());
    // Called before the window exists: with no frame in the defaults yet, this is where the launch
    // is found to be the first.
    delegate.applicationWillFinishLaunching();
    QVERIFY(delegate.firstLaunch());

    MainWindow window(*m_installer, delegate);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Somewhere else first, so that the sizing has something to do.
    window.setGeometry(0, 0, 1000, 700);
    QTRY_COMPARE(window.geometry(), QRect(0, 0, 1000, 700));

    delegate.applicationDidFinishLaunching();
    // The 780 by 540 is the size of the content, without the window's frame, whereas the centring
    // below is measured with the frame.
    QTRY_COMPARE(window.centralWidget()->size(), QSize(780, 540));
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    // QRect::center() rounds to whole pixels, so one pixel off in each direction, a sum of 2,
    // still counts as centred.
    QTRY_VERIFY((window.frameGeometry().center() - screenCentre).manhattanLength() <= 2);
}

void AppTest::savedFrameIsKept()
{
    // The frame is stored as x, y, width and height, separated by spaces.
    m_platform->defaults.insert(AppDelegate::frameKey, "40 50 900 620");
    AppDelegate delegate(*m_platform, alert());
    delegate.applicationWillFinishLaunching();
    QVERIFY(!delegate.firstLaunch());

    MainWindow window(*m_installer, delegate);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    delegate.applicationDidFinishLaunching();
    // Leaves time for a late resize to show, since a launch with a saved frame must not apply the
    // first-launch size.
    QTest::qWait(50);
    QCOMPARE(window.geometry(), QRect(40, 50, 900, 620));
}

void AppTest::frameIsSavedOnCloseAndRestored()
{
    AppDelegate delegate(*m_platform, alert());
    {
        MainWindow window(*m_installer, delegate);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(60, 70, 820, 600);
        QTRY_COMPARE(window.geometry(), QRect(60, 70, 820, 600));
        QVERIFY(window.close());
    }
    QCOMPARE(m_platform->defaults.value(AppDelegate::frameKey), QStringLiteral("60 70 820 600"));

    // The same delegate plays the next launch, now that closing the first window has stored a
    // frame.
    delegate.applicationWillFinishLaunching();
    QVERIFY(!delegate.firstLaunch());
    MainWindow next(*m_installer, delegate);
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QCOMPARE(next.geometry(), QRect(60, 70, 820, 600));
}

void AppTest::frameOffEveryScreenIsBroughtBack()
{
    m_platform->defaults.insert(AppDelegate::frameKey, "9000 9000 900 620");
    AppDelegate delegate(*m_platform, alert());
    MainWindow window(*m_installer, delegate);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Only the position may change: the saved size is kept, and it is enough that part of the
    // window lies on the screen.
    QCOMPARE(window.size(), QSize(900, 620));
    QVERIFY(window.screen()->availableGeometry().intersects(window.geometry()));
}

void AppTest::contentNeverSmallerThanMinimum_data()
{
    QTest::addColumn<QString>("saved");  // the saved frame, or empty
    QTest::addColumn<QSize>("resizeTo");

    QTest::newRow("resized smaller") << QString() << QSize(300, 200);
    // 500 is under the minimum width of 780 but 700 is above the minimum height of 540, so the
    // width has to be held on its own.
    QTest::newRow("narrower only") << QString() << QSize(500, 700);
    // A default QSize is invalid, so this row skips the resize and tests the restored frame alone.
    QTest::newRow("saved frame too small") << "10 10 300 200" << QSize();
}

void AppTest::contentNeverSmallerThanMinimum()
{
    QFETCH(QString, saved);
    QFETCH(QSize, resizeTo);

    if (!saved.isEmpty())
        m_platform->defaults.insert(AppDelegate::frameKey, saved);
    AppDelegate delegate(*m_platform, alert());
    MainWindow window(*m_installer, delegate);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (resizeTo.isValid())
        window.resize(resizeTo);
    // The final size depends on the row, so there is no single value to poll for; a fixed wait
    // lets the resize settle.
    QTest::qWait(50);
    const QSize content = window.centralWidget()->size();
    QVERIFY2(content.width() >= 780 && content.height() >= 540,
             qPrintable(QStringLiteral("content %1 x %2").arg(content.width()).arg(content.height())));
}

void AppTest::title()
{
    AppDelegate delegate(*m_platform, alert());
    MainWindow window(*m_installer, delegate);
    QCOMPARE(window.windowTitle(), QStringLiteral("Galvorin Everline for Apple silicon"));
    // The third argument marks a rehearsal, which shows in the title as soon as the window is
    // built; neither window is shown.
    MainWindow rehearsal(*m_installer, delegate, true);
    QCOMPARE(rehearsal.windowTitle(), QStringLiteral("Galvorin Everline for Apple silicon (rehearsal)"));
}

void AppTest::noMenuItemMakesANewWindow()
{
    AppDelegate delegate(*m_platform, alert());
    MainWindow window(*m_installer, delegate);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.findChildren<QMenuBar*>().isEmpty());
    // QKeySequence::New is the platform's standard shortcut for a new window or document,
    // Command-N on a Mac; no action under the window may carry it.
    for (QAction* action : window.findChildren<QAction*>())
        QVERIFY2(action->shortcut() != QKeySequence(QKeySequence::New), qPrintable(action->text()));
}

QTEST_MAIN(AppTest)
#include "tst_app.moc"
