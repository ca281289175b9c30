// A Stop at each moment of a run through the real driver and scripts: the run ends stopped, and no
// script starts after the Stop, whether the run was ending what an earlier one left, between steps,
// in a step's check or in its script.
#include "InstallerProbe.h"
#include "InstallFixture.h"
#include "TestFolders.h"

#include "Installer/Installer.h"
#include "Installer/RunLock.h"
#include "Shell/Shell.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <unistd.h>

Q_DECLARE_METATYPE(QList<Step::State>)

namespace {

const QString brewCall = QStringLiteral("brew install ffmpeg pkg-config");
const QString codesignCall = QStringLiteral("codesign --force --deep --sign - build/GalvorinEverlineRecomp.app");

QStringList linesOf(const QString& path)
{
    return QString::fromUtf8(TestFolders::readFile(path)).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class InstallStopTest : public QObject, protected InstallFixture {
    Q_OBJECT

private slots:
    void initTestCase() { makeSharedPort(); }
    void init();
    void cleanup() { tearDownTest(); }

    void noScriptStartsAfterAStop_data();
    void noScriptStartsAfterAStop();

private:
    // A command of the test's own that records its call, says it has come, and waits to be let go.
    void makeWaitingStub(const QString& name, const QString& then);
    bool waitForSignal(const QString& name) const
    {
        return TestFolders::waitFor([&] { return QFile::exists(m_signals + '/' + name + ".ready"); });
    }
    void sendSignal(const QString& name) const { TestFolders::writeFile(m_signals + '/' + name + ".go", ""); }
    QStringList calls() const { return linesOf(m_shimState + "/calls.log"); }

    QString m_signals;
};

void InstallStopTest::init()
{
    setUpTest();
    m_signals = m_root->path() + "/signals";
    QVERIFY(QDir().mkpath(m_signals));
    QVERIFY(QDir().mkpath(m_shimState));
    // The port's bundling, which says when it has run.
    TestFolders::writeFile(m_codeDir + "/scripts/bundle.sh",
                           ("echo bundle >> " + Shell::quoted(m_shimState + "/calls.log") +
                            "\nmkdir -p build/GalvorinEverlineRecomp.app\necho bundled\n")
                               .toUtf8());
}

void InstallStopTest::makeWaitingStub(const QString& name, const QString& then)
{
    const QString ready = Shell::quoted(m_signals + '/' + name + ".ready");
    const QString go = Shell::quoted(m_signals + '/' + name + ".go");
    TestFolders::makeExecutable(m_stubs + '/' + name,
                                ("#!/bin/sh\necho \"" + name + " $*\" >> " + Shell::quoted(m_shimState + "/calls.log") +
                                 "\ntouch " + ready + "\nwhile [ ! -e " + go + " ]; do sleep 0.02; done\n" + then + "\n")
                                    .toUtf8());
}

void InstallStopTest::noScriptStartsAfterAStop_data()
{
    // The steps are FFmpeg's (its check, then Homebrew) and the app's (the bundling, then signing).
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QStringList>("calls");  // what ran, all of it before the Stop
    QTest::addColumn<QList<Step::State>>("states");
    using S = Step::State;
    QTest::newRow("while what an earlier run left is ended")
        << "leftovers" << QStringList() << QList<S>{S::waiting, S::waiting};
    QTest::newRow("before the first step") << "start" << QStringList() << QList<S>{S::waiting, S::waiting};
    QTest::newRow("during the FFmpeg step's check, before its script")
        << "check" << QStringList{"pkg-config --exists libavcodec libavformat libavutil"}
        << QList<S>{S::stopped, S::waiting};
    QTest::newRow("between two steps") << "between" << QStringList{brewCall} << QList<S>{S::done, S::waiting};
    QTest::newRow("during Homebrew's script") << "script" << QStringList{brewCall}
                                              << QList<S>{S::stopped, S::waiting};
    QTest::newRow("as the bundling ended well, before the signing")
        << "bundled" << QStringList{"bundle"} << QList<S>{S::skipped, S::stopped};
}

void InstallStopTest::noScriptStartsAfterAStop()
{
    QFETCH(QString, moment);
    QFETCH(QStringList, calls);
    QFETCH(QList<Step::State>, states);

    m_platform->brews = {TestFolders::fixtures() + "/Shims/brew"};
    if (moment == "check")
        makeWaitingStub("pkg-config", "exit 1");
    else
        TestFolders::makeExecutable(m_stubs + "/pkg-config", moment == "bundled" ? "#!/bin/sh\nexit 0\n" : "#!/bin/sh\nexit 1\n");
    if (moment == "script") {
        makeWaitingStub("brew", "");
        m_platform->brews = {m_stubs + "/brew"};
    }

    QProcess leftover;
    if (moment == "leftovers") {
        // A script of a killed run, named in the lock's file, still running.
        const QString mark = "GALVORIN_JOB=" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("GALVORIN_JOB", mark.section('=', 1));
        leftover.setProcessEnvironment(environment);
        leftover.start("python3", {"-c", TestFolders::inNewSession, "bash", "-c", "while :; do sleep 0.02; done"});
        QVERIFY(leftover.waitForStarted());
        // Only a group of its own is taken for a leftover, never one of the installer's.
        const pid_t pid = pid_t(leftover.processId());
        QVERIFY(TestFolders::waitFor([pid] { return ::getpgid(pid) == pid; }));
        TestFolders::writeFile(RunLock::pathFor(m_codeDir), (QString::number(leftover.processId()) + ' ' + mark + '\n').toUtf8());
    }

    auto installer = makeInstaller();
    setSteps(*installer, {Step::Kind::ffmpeg, Step::Kind::app});
    std::optional<QStringList> callsAtTheStop;
    const auto stop = [&] {
        if (callsAtTheStop)
            return;
        callsAtTheStop = this->calls();
        installer->stop();
        QVERIFY(installer->installRun().stopping());
    };
    if (moment == "leftovers") {
        connect(&installer->log(), &InstallLog::changed, installer.get(), [&] {
            if (installer->log().lines().contains("Ending what an earlier install left running"))
                stop();
        });
    } else if (moment == "between") {
        connect(&installer->installRun(), &InstallRun::stepsChanged, installer.get(), [&] {
            if (installer->installRun().steps()[0].state == Step::State::done)
                stop();
        });
    } else if (moment == "bundled") {
        // The bundling has printed its last line; once its bash is reaped, and before its end is
        // handed over here, the Stop comes.
        connect(&installer->log(), &InstallLog::changed, installer.get(), [&] {
            if (callsAtTheStop || installer->log().lines().value(installer->log().lines().size() - 1) != "bundled")
                return;
            const QDeadlineTimer deadline(30000);
            while (InstallerProbe::job(*installer)->isRunning() && !deadline.hasExpired())
                QThread::yieldCurrentThread();
            QVERIFY(!InstallerProbe::job(*installer)->isRunning());
            stop();
        });
    }

    installer->runSteps();
    QVERIFY(installer->installRun().running());
    if (moment == "start") {
        stop();
    } else if (moment == "check") {
        QVERIFY(waitForSignal("pkg-config"));
        stop();
        sendSignal("pkg-config");
    } else if (moment == "script") {
        QVERIFY(waitForSignal("brew"));
        stop();
    }
    QVERIFY(waitForTheRun(*installer));

    QVERIFY(callsAtTheStop);
    QCOMPARE(*callsAtTheStop, calls);
    QCOMPARE(this->calls(), calls);
    QList<Step::State> ended;
    for (const Step& step : installer->installRun().steps())
        ended.append(step.state);
    QCOMPARE(ended, states);
    QCOMPARE(installer->installRun().failure(), InstallRun::stopMessage);
    QVERIFY(!installer->installRun().stopping());
    QCOMPARE(linesOf(installer->log().fileURL()).value(linesOf(installer->log().fileURL()).size() - 1),
             InstallRun::stopMessage);
    // Ended by the run, which went on to stop.
    if (moment == "leftovers")
        QVERIFY(leftover.state() == QProcess::NotRunning || leftover.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(InstallStopTest)
#include "tst_install_stop.moc"
