// A real SIGTERM to the program (a logout, a `kill`) while a real install runs, or while none does:
// it ends as the quit guard's Quit would, without asking, and the log file says so.
#include "InstallFixture.h"
#include "TestFolders.h"

#include "App/AppDelegate.h"
#include "Shell/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

const QString termLine = QStringLiteral("The system asked the installer to quit (SIGTERM): stopping the install.");

}  // namespace

class AppTerminationTest : public QObject, protected InstallFixture {
    Q_OBJECT

private slots:
    void initTestCase() { makeSharedPort(); }
    void init() { setUpTest(); }
    void cleanup() { tearDownTest(); }

    void sigtermEndsLikeQuit_data();
    void sigtermEndsLikeQuit();
};

void AppTerminationTest::sigtermEndsLikeQuit_data()
{
    QTest::addColumn<bool>("installing");
    QTest::newRow("during the bundling") << true;
    QTest::newRow("with no install running") << false;
}

void AppTerminationTest::sigtermEndsLikeQuit()
{
    QFETCH(bool, installing);
    const QString signalFolder = m_root->path() + "/signalFolder";
    QVERIFY(QDir().mkpath(signalFolder));
    // A bundling that says it has come and then waits for ever.
    TestFolders::writeFile(m_codeDir + "/scripts/bundle.sh",
                           ("touch " + Shell::quoted(signalFolder + "/bundling") + "\nwhile :; do sleep 0.02; done\n").toUtf8());

    auto installer = makeInstaller();
    int alerts = 0;
    AppDelegate delegate(*m_platform, [&](const QString&, const QString&, const QStringList&) {
        ++alerts;
        return 0;
    });
    delegate.contentShown(*installer);
    int quits = 0;
    delegate.endOnTermination([&] { ++quits; });

    if (installing) {
        setSteps(*installer, {Step::Kind::app});
        installer->runSteps();
        QVERIFY(TestFolders::waitFor([&] { return QFile::exists(signalFolder + "/bundling"); }));
    }
    QCOMPARE(::kill(::getpid(), SIGTERM), 0);
    QVERIFY(TestFolders::waitFor([&] { return quits > 0; }));
    QCOMPARE(quits, 1);
    QCOMPARE(alerts, 0);
    if (!installing) {
        QVERIFY(!QFile::exists(installer->log().fileURL()));
        return;
    }
    // Told at once, as the program ends right after.
    const QStringList file = QString::fromUtf8(TestFolders::readFile(installer->log().fileURL())).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(file.mid(file.size() - 2), (QStringList{termLine, InstallRun::stopMessage}));
    // The script is stopped, and the run ends as a stopped one.
    QVERIFY(waitForTheRun(*installer));
    QCOMPARE(installer->installRun().steps()[0].state, Step::State::stopped);
    QCOMPARE(installer->installRun().failure(), InstallRun::stopMessage);
}

QTEST_MAIN(AppTerminationTest)
#include "tst_app_termination.moc"
