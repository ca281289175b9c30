// What only a Mac's own tools make happen, through the rehearsal's stand-ins and down to the window:
// a signature that fails, Xcode's license not agreed to, a check of the tools that can't finish.

#include "ViewsFixture.h"
#include "InstallerProbe.h"

#include "Icon/IconView.h"
#include "Views/Pages/ContentView.h"
#include "Views/Pages/InstallPage.h"
#include "Views/Pages/RequirementsPage.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using Page = Wizard::Page;

namespace {

// Both codesign rows expect this one text, so the page says the same whether the signing or the
// check after it fails.
const QString signatureFailure = QStringLiteral(
    "The app was made, but macOS wouldn't accept its signature, so it wouldn't open. Click Try Again. If it "
    "fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the "
    "project's GitHub page.");
// This is the failure text of the Install page. The Requirements page words the same trouble
// differently, as toolsRowUntilTheNextCheck_data() spells out.
const QString licenseFailure = QStringLiteral(
    "Apple's license for the developer tools isn't accepted yet. Open Xcode once and agree to it, or run sudo "
    "xcodebuild -license accept in Terminal, then click Try Again.");

// The stand-ins first on PATH, told how to behave by their environment variables.
struct StandIns {
    QTemporaryDir state;
    QByteArray path = qgetenv("PATH");
    QStringList set;

    StandIns()
    {
        qputenv("PATH", QFile::encodeName(TestFolders::fixtures() + "/Shims:") + path);
        qputenv("GALVORIN_SHIM_STATE", QFile::encodeName(state.path()));
    }
    ~StandIns()
    {
        // The data rows all run in one process, so a PATH or a variable left behind would change
        // how the tools behave in the next row.
        qputenv("PATH", path);
        for (const QString& name : set)
            qunsetenv(qPrintable(name));
    }
    // Sets one variable and remembers its name, which is how the destructor knows what to unset. A
    // variable set with qputenv directly would outlive the test.
    void behave(const QString& name, const QString& value)
    {
        qputenv(qPrintable(name), value.toUtf8());
        set.append(name);
    }
    QStringList calls() const
    {
        // One entry for each line of the log, in the order written. Skipping empty parts drops the
        // piece after the last line break, so "a\nb\n" gives two entries, not three.
        return QString::fromUtf8(TestFolders::readFile(state.path() + "/calls.log")).split('\n', Qt::SkipEmptyParts);
    }
};

// Rows are found by object name, so the id "clt" looks for "requirement_clt". Returns null when
// the page has no such row, which a caller has to check before using the label.
QLabel* detailOf(QWidget& view, const QString& id)
{
    QWidget* row = view.findChild<QWidget*>("requirement_" + id);
    return row ? row->findChild<QLabel*>("detail") : nullptr;
}

// Reads the state from the icon's accessible name, the words a screen reader gets, and returns an
// empty string when there is no such row.
QString meaningOf(QWidget& view, const QString& id)
{
    QWidget* row = view.findChild<QWidget*>("requirement_" + id);
    return row ? row->findChild<IconView*>("stateIcon")->accessibleName() : QString();
}

}  // namespace

// Both tests create StandIns before the installer, so that any tool it starts inherits the changed
// environment, and the environment is restored only after the installer is gone.
class ViewsMacTest : public QObject {
    Q_OBJECT

private slots:
    void appStepFailureOnTheInstallPage_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("codesign");

        // The expected commands are compared letter for letter, with the app's path relative to
        // the code folder.
        const QString sign = "codesign --force --deep --sign - build/GalvorinEverlineRecomp.app";
        const QString verify = "codesign --verify --deep --strict build/GalvorinEverlineRecomp.app";
        // A failed signing ends the step, so the verify command must not appear in the log. In the
        // next row signing works, and both commands are expected in this order.
        QTest::newRow("codesign can't sign the app")
            << "GALVORIN_SHIM_CODESIGN_FAILS=sign" << signatureFailure << QStringList{sign};
        QTest::newRow("the signature fails its check")
            << "GALVORIN_SHIM_CODESIGN_FAILS=verify" << signatureFailure << QStringList{sign, verify};
        // The port's bundling runs a developer tool, which refuses with 69.
        QTest::newRow("Xcode's license not agreed to")
            << "GALVORIN_SHIM_LICENSE_NOT_ACCEPTED=1" << licenseFailure << QStringList{};
    }

    void appStepFailureOnTheInstallPage()
    {
        QFETCH(QString, variable);
        QFETCH(QString, failure);
        QFETCH(QStringList, codesign);
        StandIns standIns;
        // Splits at the first equals sign: "GALVORIN_SHIM_CODESIGN_FAILS=sign" gives the
        // variable's name and the value "sign".
        standIns.behave(variable.section('=', 0, 0), variable.section('=', 1));
        ViewsFixture f;
        const QString codeDir = f.path("code/galvorin-everline-recomp");
        // A bare exit hands on the status of the command before it, so the script ends with
        // xcrun's own status and the installer can tell a refused license from other failures.
        TestFolders::writeFile(codeDir + "/scripts/bundle.sh",
                               "xcrun clang --version >/dev/null || exit\n"
                               "mkdir -p build/GalvorinEverlineRecomp.app/Contents/MacOS\n");
        f.installer.choices().setCodeDir(codeDir);
        Step step;
        step.kind = Step::Kind::app;
        step.title = QStringLiteral("Make the app");
        // With the app step alone in the list, the failure on the page can't come from any other
        // step.
        InstallerProbe::setSteps(f.installer, {step});
        InstallPage page(f.installer);
        page.show();

        f.installer.runSteps();
        QVERIFY(TestFolders::waitFor([&] { return !f.installer.installRun().running(); }));
        f.turn();
        QVERIFY(shown(page.findChild<QWidget*>("failureBox")));
        QCOMPARE(page.findChild<QLabel*>("failureText")->text(), failure);
        // Only lines that start with codesign count. Comparing the whole list also shows that no
        // command ran twice.
        QCOMPARE(standIns.calls().filter(QRegularExpression("^codesign ")), codesign);
        QVERIFY(!f.installer.installRun().installedApp());
    }

    // The Requirements page with the stand-ins misbehaving, then behaving: the page's next check
    // finds the tools.
    void toolsRowUntilTheNextCheck_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("meaning");

        QTest::newRow("Xcode's license not agreed to")
            << "GALVORIN_SHIM_LICENSE_NOT_ACCEPTED=1" << "license"
            << "Installed, but Apple's license for them isn't accepted yet. Open Xcode once and agree to it, or "
               "run sudo xcodebuild -license accept in Terminal."
            << "Missing";
        // Past the probes' limit: ended, and not taken for a missing tool.
        QTest::newRow("xcode-select never answers")
            << "GALVORIN_SHIM_XCODE_SELECT_HANGS=1" << "clt" << "The check couldn't finish. It runs again in a moment."
            << "Not known yet";
    }

    void toolsRowUntilTheNextCheck()
    {
        QFETCH(QString, variable);
        QFETCH(QString, id);
        QFETCH(QString, detail);
        QFETCH(QString, meaning);
        StandIns standIns;
        standIns.behave(variable.section('=', 0, 0), variable.section('=', 1));
        QTemporaryDir dir;
        FakePlatform platform(dir.path());
        Settings settings = localSettings();
        settings.probeTimeLimit = std::chrono::milliseconds(300);
        Installer installer(platform, settings);
        installer.choices().setCodeDir(dir.path() + "/code/galvorin-everline-recomp");
        ContentView view(installer);
        view.resize(780, 540);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        InstallerProbe::showPage(installer, Page::requirements);
        // Both conditions are needed: before the first check starts nothing is being checked
        // either, and only the empty list tells that moment from a finished check.
        QVERIFY(TestFolders::waitFor([&] { return !installer.checks().requirements().isEmpty() && !installer.checks().checking(); }));
        ViewsFixture::turn();
        QLabel* shownDetail = detailOf(view, id);
        QVERIFY(shownDetail && shown(shownDetail));
        QCOMPARE(shownDetail->text(), detail);
        QCOMPARE(meaningOf(view, id), meaning);
        // Nothing to install: Apple's button would only offer the tools again.
        QVERIFY(!view.findChild<QPushButton*>("installToolsButton"));
        QVERIFY(!view.findChild<QPushButton*>("continueButton")->isEnabled());

        // The stand-ins behave again; the page's next tick checks again and finds the tools.
        qunsetenv(qPrintable(variable.section('=', 0, 0)));
        auto* page = view.findChild<RequirementsPage*>("requirementsPage");
        QVERIFY(page);
        // Calling the tick directly does what the page's timer would do later, without waiting for
        // it.
        page->tick();
        QVERIFY(TestFolders::waitFor([&] { return !installer.checks().checking(); }));
        ViewsFixture::turn();
        QCOMPARE(detailOf(view, "clt")->text(), QStringLiteral("Installed. Your Mac uses these to build the game."));
        QCOMPARE(meaningOf(view, "clt"), QStringLiteral("Ready"));
        // Once the license is no longer a problem its row is gone altogether, rather than turned
        // to Ready like the row of the tools.
        QVERIFY(!view.findChild<QWidget*>("requirement_license"));
    }
};

// Makes the main function that runs the private slots. The moc file has to be included below it
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(ViewsMacTest)
#include "tst_views_mac.moc"
