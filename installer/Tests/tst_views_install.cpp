// The Install page: the step rows, the progress or the failure, the details switch and the log view.

#include "ViewsFixture.h"
#include "InstallerProbe.h"

#include "Icon/IconView.h"
#include "Views/Controls/ElidedLabel.h"
#include "Views/Pages/InstallPage.h"
#include "Views/Pages/LogView.h"
#include "Views/Controls/PageTitle.h"
#include "Views/Controls/Spinner.h"
#include "Views/Pages/StepRow.h"
#include "Views/Controls/Style.h"
#include "Views/Controls/TimeLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// A negative age leaves the start time unset, while 0 means started just now, so tests can tell a
// running step without a start from one that has only begun. The title is made from the kind's
// number, which keeps titles distinct between kinds.
Step makeStep(Step::Kind kind, Step::State state, const QString& note = {}, int startedSecondsAgo = -1)
{
    Step step;
    step.kind = kind;
    step.title = QStringLiteral("Step %1").arg(static_cast<int>(kind));
    step.state = state;
    step.note = note;
    if (startedSecondsAgo >= 0)
        step.started = QDateTime::currentDateTime().addSecs(-startedSecondsAgo);
    return step;
}

// Reads the text block by block, as the document really holds it, so a line that was split by
// accident shows up as two entries. An empty document still has one block and gives one empty
// string, not an empty list.
QStringList documentLines(const QPlainTextEdit& view)
{
    QStringList lines;
    for (QTextBlock block = view.document()->firstBlock(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

}  // namespace

// The page and log tests share one pattern: fill the installer through InstallerProbe, build the
// view, change the installer again, let f.turn() run the pending update, then look at the widgets
// by object name. Checks made before the turn see the old state. Renaming a child widget's object
// name breaks the lookups here.
class ViewsInstallTest : public QObject {
    Q_OBJECT

private slots:
    void duration_data();
    void duration();
    void stepRowShowsTheState_data();
    void stepRowShowsTheState();
    void stepRowShowsElapsedTimeOnlyWhileRunning();
    void progressText_data();
    void progressText();
    void pageShowsProgressOrFailure();
    void detailsSwitchChangesTheListAndShowsTheLog();
    void detailsSwitchGrowsTheLogIntoThePage();
    void stepRowsKeepTheirIdentityByKind();
    void logViewFollowsTheModelIncrementally();
    void logViewDropsTrimmedLines();
    void logViewCoalescesABurst();
    void logViewScrollsToTheEndWhenShown();
    void logViewScrollsOnlyWhenTheLineCountChanges();
};

void ViewsInstallTest::duration_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0.0 << "0:00";
    QTest::newRow("five") << 5.0 << "0:05";
    // Fractions are cut off, not rounded; rounding would show 1:00 before the minute is over.
    QTest::newRow("almost a minute") << 59.9 << "0:59";
    QTest::newRow("75") << 75.0 << "1:15";
    QTest::newRow("last below an hour") << 3599.0 << "59:59";
    // From here on the text has an hours part, and the minutes are padded to two digits, unlike
    // the single digit used below an hour.
    QTest::newRow("an hour") << 3600.0 << "1:00:00";
    // 3725 is 3600 + 2 × 60 + 5, so both the minutes and the seconds need their leading zero.
    QTest::newRow("3725") << 3725.0 << "1:02:05";
    QTest::newRow("ten hours") << 36000.0 << "10:00:00";
    // A start time later than the present gives a negative duration, which is shown as zero.
    QTest::newRow("clock set back") << -4.0 << "0:00";
}

void ViewsInstallTest::duration()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(StepRow::duration(seconds), text);
}

void ViewsInstallTest::stepRowShowsTheState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("spinner");
    QTest::addColumn<QString>("icon");  // accessible name of the state icon, when no spinner
    QTest::addColumn<bool>("semibold");
    QTest::addColumn<bool>("secondaryTitle");
    // The one state whose title is drawn in the secondary colour.
    QTest::newRow("waiting") << int(Step::State::waiting) << false << "Waiting" << false << true;
    // The empty icon name is never compared, since the test skips that check when a spinner is
    // expected. This is also the one state with a semibold title.
    QTest::newRow("running") << int(Step::State::running) << true << "" << true << false;
    QTest::newRow("done") << int(Step::State::done) << false << "Done" << false << false;
    // A skipped step is announced just like a finished one.
    QTest::newRow("skipped") << int(Step::State::skipped) << false << "Done" << false << false;
    QTest::newRow("failed") << int(Step::State::failed) << false << "Failed" << false << false;
    QTest::newRow("stopped") << int(Step::State::stopped) << false << "Stopped" << false << false;
}

void ViewsInstallTest::stepRowShowsTheState()
{
    QFETCH(int, state);
    QFETCH(bool, spinner);
    QFETCH(QString, icon);
    QFETCH(bool, semibold);
    QFETCH(bool, secondaryTitle);

    StepRow row(makeStep(Step::Kind::compile, static_cast<Step::State>(state)));
    QCOMPARE(shown(row.findChild<Spinner*>("spinner")), spinner);
    auto* iconView = row.findChild<IconView*>("stateIcon");
    // Spinner and state icon share the job of showing the state: exactly one of them may be
    // visible.
    QCOMPARE(shown(iconView), !spinner);
    if (!spinner)
        QCOMPARE(iconView->accessibleName(), icon);
    auto* title = row.findChild<QLabel*>("title");
    QCOMPARE(title->font().weight() == QFont::DemiBold, semibold);
    // Taken from the row's own palette, so the check holds under whatever appearance the test
    // machine uses.
    const QColor expected = Style::color(secondaryTitle ? Tint::secondary : Tint::primary, row.palette());
    QCOMPARE(title->palette().color(QPalette::WindowText), expected);
    // The step was made without a note, and an empty note must not take up room in the row.
    QVERIFY(!shown(row.findChild<ElidedLabel*>("note")));
}

void ViewsInstallTest::stepRowShowsElapsedTimeOnlyWhileRunning()
{
    StepRow row(makeStep(Step::Kind::convert, Step::State::running, "1 of 4", 75));
    auto* elapsed = row.findChild<TimeLabel*>("elapsed");
    QVERIFY(shown(elapsed));
    // 75 seconds is 1:15, but a second may pass between making the step and reading the label, so
    // 1:16 is accepted too.
    QVERIFY2(elapsed->text() == "1:15" || elapsed->text() == "1:16", qPrintable(elapsed->text()));
    QCOMPARE(row.findChild<ElidedLabel*>("note")->text(), QString("1 of 4"));
    QVERIFY(shown(row.findChild<ElidedLabel*>("note")));

    // It moves on by itself, once a second.
    row.setStep(makeStep(Step::Kind::convert, Step::State::running, "1 of 4", 0));
    // The same row now holds a newer start time, so the count must begin again at zero at once,
    // without waiting for the next tick.
    QCOMPARE(elapsed->text(), QString("0:00"));
    // Keeps the event loop running while it polls, which lets the label's timer fire. The wait is
    // three times longer than needed, for slow machines.
    QTRY_COMPARE_WITH_TIMEOUT(elapsed->text(), QString("0:01"), 3000);

    // A finished step shows no duration.
    Step done = makeStep(Step::Kind::convert, Step::State::done, {}, 75);
    // The step has both a start and an end, so a duration could be worked out. The time must be
    // hidden because of the state, not because a value is missing.
    done.finished = QDateTime::currentDateTime();
    row.setStep(done);
    QVERIFY(!shown(elapsed));

    // A running step without a start time shows none either.
    row.setStep(makeStep(Step::Kind::convert, Step::State::running));
    QVERIFY(!shown(elapsed));
}

void ViewsInstallTest::progressText_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << 0.0 << "0% done";
    // 6.2 percent becomes 6.
    QTest::newRow("rounds down") << 0.062 << "6% done";
    // 99.6 percent becomes 100, so this text alone does not prove that the run is complete.
    QTest::newRow("rounds up before the end") << 0.996 << "100% done";
    QTest::newRow("all") << 1.0 << "100% done";
}

void ViewsInstallTest::progressText()
{
    QFETCH(double, progress);
    QFETCH(QString, text);
    QCOMPARE(InstallPage::progressText(progress), text);
}

void ViewsInstallTest::pageShowsProgressOrFailure()
{
    // Declared before the page, here and in the other tests, so that the installer outlives the
    // view that refers to it.
    ViewsFixture f;
    // Set before the page exists: the constructor must show the present state by itself, as no
    // turn is run before the first checks.
    InstallerProbe::setSteps(f.installer, {makeStep(Step::Kind::code, Step::State::done),
                          makeStep(Step::Kind::python, Step::State::running, {}, 3)});
    InstallerProbe::setRunning(f.installer, true);
    InstallPage page(f.installer);
    auto* title = page.findChild<PageTitle*>("pageTitle");
    QCOMPARE(title->text(), QString("Installing…"));
    QVERIFY(shown(page.findChild<QWidget*>("progressBlock")));
    QVERIFY(!shown(page.findChild<QWidget*>("failureBox")));
    // Compared with the run's own figure and not a fixed percentage, so a change in how steps are
    // weighted does not break this test.
    QCOMPARE(page.findChild<QLabel*>("progressText")->text(),
             InstallPage::progressText(f.installer.installRun().overallProgress()));

    // Stopped: the title, the orange box with the message, a red cross on the step.
    InstallerProbe::updateStep(f.installer, 1, [](Step& step) { step.state = Step::State::failed; });
    // The failed step, the message and the end of the run are set one after another, and a single
    // turn must bring all three to the page.
    InstallerProbe::setFailure(f.installer, InstallRun::stopMessage);
    InstallerProbe::setRunning(f.installer, false);
    QCOMPARE(title->text(), QString("Installing…"));  // not before the next turn
    f.turn();
    QCOMPARE(title->text(), QString("The install stopped"));
    QVERIFY(shown(page.findChild<QWidget*>("failureBox")));
    QVERIFY(!shown(page.findChild<QWidget*>("progressBlock")));
    QCOMPARE(page.findChild<QLabel*>("failureText")->text(), InstallRun::stopMessage);
    // Rows are in the order of the steps, so row 1 belongs to the step that was just marked
    // failed.
    QCOMPARE(page.stepRows().at(1)->findChild<IconView*>("stateIcon")->accessibleName(), QString("Failed"));

    // Try Again clears the failure: back to the progress.
    InstallerProbe::setFailure(f.installer, std::nullopt);
    f.turn();
    QCOMPARE(title->text(), QString("Installing…"));
    QVERIFY(shown(page.findChild<QWidget*>("progressBlock")));
}

void ViewsInstallTest::detailsSwitchChangesTheListAndShowsTheLog()
{
    ViewsFixture f;
    InstallerProbe::setSteps(f.installer, {makeStep(Step::Kind::code, Step::State::done),
                          makeStep(Step::Kind::python, Step::State::waiting)});
    InstallPage page(f.installer);
    auto* toggle = page.findChild<QAbstractButton*>("detailsToggle");
    auto* title = page.stepRows().first()->findChild<QLabel*>("title");
    auto* layout = qobject_cast<QVBoxLayout*>(page.findChild<QWidget*>("stepList")->layout());
    // The spacing checks below go through this pointer, so a list with another kind of layout must
    // stop the test here.
    QVERIFY(layout);

    QCOMPARE(toggle->text(), QString("Show details"));
    QVERIFY(!shown(page.findChild<QWidget*>("logView")));
    QCOMPARE(layout->spacing(), 8);
    QCOMPARE(title->font().pixelSize(), Style::pointSize(Style::TextStyle::body));

    toggle->click();
    // Read right after the click: the switch works at once and does not wait for a turn, unlike
    // changes in the installer.
    QCOMPARE(toggle->text(), QString("Hide details"));
    QVERIFY(shown(page.findChild<QWidget*>("logView")));
    // The rows stay as they were, so that the list does not jump.
    QCOMPARE(layout->spacing(), 8);
    QCOMPARE(title->font().pixelSize(), Style::pointSize(Style::TextStyle::body));

    // It stays open across a failure and a Try Again.
    InstallerProbe::setFailure(f.installer, QStringLiteral("It broke."));
    // The failure needs a turn of its own. If it were set and cleared within one turn, the page
    // would never show it and the test would prove nothing.
    f.turn();
    InstallerProbe::setFailure(f.installer, std::nullopt);
    f.turn();
    QVERIFY(page.showDetails());

    toggle->click();
    QCOMPARE(toggle->text(), QString("Show details"));
    QVERIFY(!shown(page.findChild<QWidget*>("logView")));
    QCOMPARE(layout->spacing(), 8);
}

void ViewsInstallTest::detailsSwitchGrowsTheLogIntoThePage()
{
    ViewsFixture f;
    InstallerProbe::setSteps(f.installer, {makeStep(Step::Kind::code, Step::State::running)});
    InstallPage page(f.installer);
    // The heights below come from a real layout, so the page needs a fixed size and must be on
    // screen.
    page.resize(720, 480);
    page.show();
    f.turn();
    auto* panel = page.findChild<QWidget*>("logPanel");

    page.findChild<QAbstractButton*>("detailsToggle")->click();
    f.turn();
    QVERIFY(shown(panel));
    // The panel has to start small and grow. One that jumped straight to its full height would
    // fail here, although it would pass the check after the wait.
    QVERIFY2(panel->height() < 80, qPrintable(QString::number(panel->height())));

    // A fifth of a second later it has taken the room below the steps.
    QTest::qWait(350);
    // QWIDGETSIZE_MAX is Qt's value for no limit. A height cap left over from the growing would
    // stop the log from following later changes in the window's size.
    QCOMPARE(panel->maximumHeight(), QWIDGETSIZE_MAX);
    QVERIFY2(panel->height() > 200, qPrintable(QString::number(panel->height())));
}

void ViewsInstallTest::stepRowsKeepTheirIdentityByKind()
{
    ViewsFixture f;
    InstallerProbe::setSteps(f.installer, {makeStep(Step::Kind::code, Step::State::running, {}, 1),
                          makeStep(Step::Kind::python, Step::State::waiting)});
    InstallPage page(f.installer);
    // These are the row pointers themselves. Comparing them later tells whether the same widgets
    // were kept, which equal text in new widgets would not.
    const QList<StepRow*> before = page.stepRows();
    QCOMPARE(before.size(), 2);

    InstallerProbe::updateStep(f.installer, 0, [](Step& step) { step.state = Step::State::done; });
    // A change of state and a change of note in two different rows, both delivered by the next
    // turn.
    InstallerProbe::updateStep(f.installer, 1, [](Step& step) { step.note = "halfway"; });
    f.turn();
    QCOMPARE(page.stepRows(), before);
    QCOMPARE(before[0]->step().state, Step::State::done);
    QCOMPARE(before[1]->findChild<ElidedLabel*>("note")->text(), QString("halfway"));

    // A new list of steps gets rows of its own.
    InstallerProbe::setSteps(f.installer, {makeStep(Step::Kind::code, Step::State::done), makeStep(Step::Kind::ffmpeg, Step::State::waiting),
                          makeStep(Step::Kind::config, Step::State::waiting)});
    f.turn();
    QCOMPARE(page.stepRows().size(), 3);
    // The second place held the python step before, so a row reused by position without its new
    // step would show the wrong kind.
    QCOMPARE(page.stepRows()[1]->step().kind, Step::Kind::ffmpeg);
}

void ViewsInstallTest::logViewFollowsTheModelIncrementally()
{
    ViewsFixture f;
    for (int i = 0; i < 50; ++i)
        InstallerProbe::log(f.installer).append(QStringLiteral("line %1").arg(i));
    LogView view(f.installer);
    // No turn has run yet, so the view must load the lines already in the log when it is built.
    QCOMPARE(documentLines(view), f.installer.log().lines());
    // A mark on the first line survives as long as the text is not built again.
    view.document()->firstBlock().setUserState(42);

    InstallerProbe::log(f.installer).append("downloading 10%", true);
    // The flag marks a progress line, which the next append replaces. Both appends fall in one
    // turn, so the view never sees the 10% line.
    InstallerProbe::log(f.installer).append("downloading 20%", true);
    f.turn();
    QCOMPARE(documentLines(view), f.installer.log().lines());
    QCOMPARE(documentLines(view).last(), QString("downloading 20%"));

    InstallerProbe::log(f.installer).append("downloading 30%", true);
    f.turn();
    // An ordinary line also replaces a progress line before it: this one takes the place of the
    // 30% line.
    InstallerProbe::log(f.installer).append("done downloading");
    InstallerProbe::log(f.installer).append("next");
    f.turn();
    QCOMPARE(documentLines(view), f.installer.log().lines());
    // 50 first lines, then "done downloading" in the place of the progress line, then "next": 52.
    QCOMPARE(view.lineCount(), 52);
    // A block built anew would have the default state of -1, so 42 shows that the first line was
    // left alone through all these updates.
    QCOMPARE(view.document()->firstBlock().userState(), 42);

    // A line carrying characters that would split it stays one line.
    InstallerProbe::log(f.installer).append(QStringLiteral("a\rb") + QChar::ParagraphSeparator + "c");
    f.turn();
    // A carriage return or a paragraph separator starts a new block in a text document. One extra
    // block would shift every later line against the log, so the counts must agree.
    QCOMPARE(view.document()->blockCount(), f.installer.log().lines().size());
}

void ViewsInstallTest::logViewDropsTrimmedLines()
{
    ViewsFixture f;
    LogView view(f.installer);
    for (int i = 0; i < 3990; ++i)
        InstallerProbe::log(f.installer).append(QStringLiteral("line %1").arg(i));
    f.turn();
    view.document()->firstBlock().next().next().setUserState(7);  // line 2, which outlives no trim
    // The serial of the oldest line still kept, which rises when lines are dropped from the front.
    const quint64 firstBefore = f.installer.log().firstSerial();

    for (int i = 3990; i < 4020; ++i)
        InstallerProbe::log(f.installer).append(QStringLiteral("line %1").arg(i));
    f.turn();
    // Makes sure the thirty further lines really caused a trim; otherwise the comparisons below
    // would pass without testing it.
    QVERIFY(f.installer.log().firstSerial() > firstBefore);
    QCOMPARE(view.lineCount(), f.installer.log().lines().size());
    QCOMPARE(documentLines(view), f.installer.log().lines());
    QCOMPARE(view.document()->firstBlock().text(), f.installer.log().lines().first());
}

void ViewsInstallTest::logViewCoalescesABurst()
{
    ViewsFixture f;
    LogView view(f.installer);
    InstallerProbe::log(f.installer).append("first");
    f.turn();
    // Attached after the first line has arrived, so that it counts just the edits made by the
    // burst.
    QSignalSpy changes(view.document(), &QTextDocument::contentsChange);
    for (int i = 0; i < 2000; ++i)
        InstallerProbe::log(f.installer).append(QStringLiteral("line %1").arg(i), i % 3 == 0);
    QCOMPARE(changes.count(), 0);  // nothing before the turn
    f.turn();
    // Room for one removal and one insertion, however many lines came in. Every third line is a
    // progress line that the next one replaces, so 1333 of the 2000 remain, all of them added in
    // one go.
    QVERIFY2(changes.count() <= 2, qPrintable(QString::number(changes.count())));
    QCOMPARE(documentLines(view), f.installer.log().lines());
}

void ViewsInstallTest::logViewScrollsToTheEndWhenShown()
{
    ViewsFixture f;
    for (int i = 0; i < 300; ++i)
        InstallerProbe::log(f.installer).append(QStringLiteral("cc -O2 -c gen2/func_%1.c -o build/gen2/func_%1.o with a long tail").arg(i));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new LogView(f.installer);
    // An explicit hide keeps window.show() from showing the view as well, so its first show comes
    // later, with the lines already loaded.
    view->hide();
    // Hands the view to the window, which deletes it.
    layout->addWidget(view);
    window.resize(360, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    view->show();
    f.turn();
    // Without anything to scroll, being at the end would be true by default.
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    QVERIFY(view->isAtEnd());
    QCOMPARE(view->cursorForPosition(QPoint(4, view->viewport()->height() - 4)).block().text(),
             f.installer.log().lines().last());
}

void ViewsInstallTest::logViewScrollsOnlyWhenTheLineCountChanges()
{
    ViewsFixture f;
    for (int i = 0; i < 300; ++i)
        InstallerProbe::log(f.installer).append(QStringLiteral("line %1").arg(i));
    LogView view(f.installer);
    view.resize(300, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    f.turn();
    // The starting point for the steps below, which depend on whether the view was at the end
    // before a change.
    QVERIFY(view.isAtEnd());
    QScrollBar* bar = view.verticalScrollBar();

    // At the end, a new line takes the view to the new end.
    InstallerProbe::log(f.installer).append("progress 1", true);
    f.turn();
    QVERIFY(view.isAtEnd());

    // The user scrolls up; a progress line replacing the last line leaves the view where it is.
    bar->setValue(10);
    // Replaces "progress 1", so the number of lines stays at 301.
    InstallerProbe::log(f.installer).append("progress 2", true);
    f.turn();
    QCOMPARE(bar->value(), 10);
    QCOMPARE(documentLines(view).last(), QString("progress 2"));

    // Scrolled up, neither the line that replaces the progress line nor a new line moves it.
    InstallerProbe::log(f.installer).append("line after");
    f.turn();
    QCOMPARE(bar->value(), 10);
    // "line after" took the place of "progress 2" and left 301 lines. This one makes 302, so the
    // number does change now, and the view must still stay where the user put it.
    InstallerProbe::log(f.installer).append("another line");
    f.turn();
    QCOMPARE(bar->value(), 10);

    // At the end again, a trim, which changes the number of lines too, keeps it at the end.
    bar->setValue(bar->maximum());
    // Enough lines to push old ones out at the front while new ones arrive at the back. A view
    // that kept its old scroll value would no longer be at the end.
    for (int i = 0; i < 4000; ++i)
        InstallerProbe::log(f.installer).append(QStringLiteral("more %1").arg(i));
    f.turn();
    QVERIFY(view.isAtEnd());
    QCOMPARE(documentLines(view), f.installer.log().lines());
}

// The widgets, timers and windows used above need the QApplication and event handling that this
// main function sets up.
QTEST_MAIN(ViewsInstallTest)
#include "tst_views_install.moc"
