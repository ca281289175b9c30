// Stop answers at once: from the click until the run has ended, Stop is disabled, the page says
// "Stopping…" in place of the progress and the step's time stands still, even while the script
// takes its time to end.

#include "AccessibilityEvents.h"
#include "InstallerProbe.h"
#include "ViewsFixture.h"

#include "Views/Controls/PageTitle.h"
#include "Views/Controls/TimeLabel.h"
#include "Views/Pages/ContentView.h"
#include "Views/Pages/StepRow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <csignal>

namespace {

Step codeStep()
{
    Step step;
    step.kind = Step::Kind::code;
    step.title = QStringLiteral("Download the port");
    return step;
}

// A git deaf to SIGTERM: it notes its process and waits until it is killed.
class DeafGit {
public:
    explicit DeafGit(ViewsFixture& f) : m_pidFile(f.path("git.pid")), m_path(qgetenv("PATH"))
    {
        TestFolders::makeExecutable(f.path("bin/git"),
                                    "#!/bin/bash\ntrap '' TERM\necho $$ > " + Shell::quoted(m_pidFile).toUtf8() +
                                        ".part\nmv " + Shell::quoted(m_pidFile + ".part").toUtf8() + " " +
                                        Shell::quoted(m_pidFile).toUtf8() +
                                        "\necho \"Cloning into 'code'...\"\nexec sleep 1000\n");
        qputenv("PATH", f.path("bin").toUtf8() + ":" + m_path);
    }
    ~DeafGit()
    {
        if (const pid_t id = pid(); id > 0)
            ::kill(id, SIGKILL);
        qputenv("PATH", m_path);
    }
    pid_t pid() const { return TestFolders::readFile(m_pidFile).trimmed().toInt(); }
    bool alive() const { return pid() > 0 && ::kill(pid(), 0) == 0; }

private:
    QString m_pidFile;
    QByteArray m_path;
};

}  // namespace

class ViewsStopTest : public QObject {
    Q_OBJECT

private slots:
    void stopAnswersAtOnce();
};

void ViewsStopTest::stopAnswersAtOnce()
{
    ViewsFixture f;
    DeafGit git(f);
    f.installer.choices().setCodeDir(f.path("code"));
    InstallerProbe::setSteps(f.installer, {codeStep()});
    InstallerProbe::showPage(f.installer, Wizard::Page::install);
    ContentView view(f.installer);
    view.resize(780, 540);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    f.installer.runSteps();
    QVERIFY(TestFolders::waitFor([&] { return git.pid() > 0; }, 20000));
    f.turn();
    auto* stop = view.findChild<QAbstractButton*>("stopButton");
    auto* progress = view.findChild<QLabel*>("progressText");
    auto* elapsed = view.findChild<TimeLabel*>("elapsed");
    QVERIFY(stop && progress && elapsed);
    QVERIFY(shown(stop) && stop->isEnabled());
    QCOMPARE(progress->text(), QString("30% done"));  // the running step counts for 30%

    stop->click();
    QVERIFY(!stop->isEnabled());  // before any refresh
    f.turn();
    const QString timeAtStop = elapsed->text();
    QVERIFY(shown(stop));
    QVERIFY(!stop->isEnabled());
    QVERIFY(shown(progress));
    QCOMPARE(progress->text(), QString("Stopping…"));
    QCOMPARE(view.findChild<PageTitle*>("pageTitle")->text(), QString("Installing…"));
    // A second click changes nothing.
    stop->click();
    f.turn();
    QCOMPARE(progress->text(), QString("Stopping…"));

    // The clock stands still over more than one of its ticks.
    QTest::qWait(1300);
    f.turn();
    QCOMPARE(elapsed->text(), timeAtStop);
    // All of that while the script was still there: the run had not ended.
    QVERIFY(git.alive());
    QVERIFY(f.installer.installRun().running());
    QVERIFY(f.installer.installRun().stopping());

    // Once the script is gone the run ends as a stop, which the step's row says: no failure of it.
    AccessibilityEvents reader;
    QVERIFY(AccessibilityEvents::listening());
    auto* mark = view.findChild<QWidget*>("step_code")->findChild<QWidget*>("stateIcon");
    ::kill(git.pid(), SIGKILL);
    QVERIFY(TestFolders::waitFor([&] { return !f.installer.installRun().running(); }, 20000));
    f.turn();
    QVERIFY(!f.installer.installRun().stopping());
    QCOMPARE(f.installer.installRun().failure(), InstallRun::stopMessage);
    QCOMPARE(f.installer.installRun().steps().first().state, Step::State::stopped);
    QStringList said;
    for (const AccessibilityEvents::Heard& heard : reader.heard(QAccessible::NameChanged, mark))
        said << heard.name;
    QCOMPARE(said, QStringList{"Stopped"});
    QCOMPARE(QAccessible::queryAccessibleInterface(mark)->text(QAccessible::Name), QString("Stopped"));
    QCOMPARE(view.findChild<PageTitle*>("pageTitle")->text(), QString("The install stopped"));
    QVERIFY(!shown(stop));
    QVERIFY(!shown(progress));
    QVERIFY(shown(view.findChild<QAbstractButton*>("tryAgainButton")));
}

QTEST_MAIN(ViewsStopTest)
#include "tst_views_stop.moc"
