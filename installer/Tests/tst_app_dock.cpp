// The Dock's progress: when the bar over the app's icon is drawn again and when it is taken away,
// and what the rehearsal prints of it.
#include "App/AppDelegate.h"
#include "App/DockProgress.h"
#include "FakePlatform.h"
#include "InstallFixture.h"

#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_MACOS
#include "App/Desktop/RehearsalPlatform.h"

#include <QFile>
#include <cstdio>
#include <unistd.h>
#endif

namespace {

// What the model reports: whether a run is on and where its overall bar stands.
struct Report {
    bool running;
    double fraction;
};

Report at(double fraction)
{
    return {true, fraction};
}

Report endedAt(double fraction)
{
    return {false, fraction};
}

// `count` steps of a thousandth from 0, added up as a build's lines move the overall bar.
QList<Report> thousandths(int count)
{
    QList<Report> reports{at(0)};
    double fraction = 0;
    for (int n = 0; n < count; ++n)
        reports.append(at(fraction += 0.001));
    return reports;
}

// The platform's calls as text: each fraction shown, "clear" for the plain icon.
QStringList said(const QList<std::optional<double>>& calls)
{
    QStringList words;
    for (const std::optional<double>& call : calls)
        words.append(call ? QString::number(*call) : QStringLiteral("clear"));
    return words;
}

}  // namespace

Q_DECLARE_METATYPE(QList<Report>)

class AppDockTest : public QObject, InstallFixture {
    Q_OBJECT

private slots:
    void initTestCase() { makeSharedPort(); }
    void init() { setUpTest(); }
    void cleanup() { tearDownTest(); }
    void followsTheOverallBar_data();
    void followsTheOverallBar();
    void drawnWhenItMovesAPercent_data();
    void drawnWhenItMovesAPercent();
#ifndef Q_OS_MACOS
    void rehearsalPrintsEachCall();
#endif
};

void AppDockTest::drawnWhenItMovesAPercent_data()
{
    QTest::addColumn<QList<Report>>("reports");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("a run that is done") << QList<Report>{at(0), at(0.25), at(0.5), at(0.75), at(1), endedAt(1)}
                                        << QStringList{"0", "0.25", "0.5", "0.75", "1", "clear"};
    QTest::newRow("a run that fails half-way")
        << QList<Report>{at(0), at(0.3), at(0.45), endedAt(0.45), endedAt(0.45)}
        << QStringList{"0", "0.3", "0.45", "clear"};
    QTest::newRow("each step of a percent")
        << QList<Report>{at(0.1), at(0.11), at(0.12), at(0.13), at(0.29), at(0.3), at(0.57), at(0.58)}
        << QStringList{"0.1", "0.11", "0.12", "0.13", "0.29", "0.3", "0.57", "0.58"};
    QTest::newRow("tiny steps that add up past a percent")
        << thousandths(25) << QStringList{"0", "0.01", "0.02"};
    QTest::newRow("the end from under a percent away")
        << QList<Report>{at(0.995), at(0.999), at(1), at(1), endedAt(1)}
        << QStringList{"0.995", "1", "clear"};
    QTest::newRow("a fraction that goes back")
        << QList<Report>{at(0.5), at(0.495), at(0.2), at(0.205), at(0.21)}
        << QStringList{"0.5", "0.2", "0.21"};
    QTest::newRow("two runs in a row: the second starts afresh")
        << QList<Report>{at(0), at(0.6), endedAt(0.6), at(0.6), at(0.605), at(1), endedAt(1)}
        << QStringList{"0", "0.6", "clear", "0.6", "1", "clear"};
    QTest::newRow("a first report without a run") << QList<Report>{endedAt(0), endedAt(0), at(0)}
                                                   << QStringList{"0"};
    QTest::newRow("out of its range") << QList<Report>{at(-0.2), at(0.005), at(1.3), at(1)}
                                      << QStringList{"0", "1"};
}

void AppDockTest::drawnWhenItMovesAPercent()
{
    QFETCH(QList<Report>, reports);
    QFETCH(QStringList, calls);

    QTemporaryDir root;
    FakePlatform platform(root.path());
    DockProgress dock(platform);
    for (const Report& report : reports)
        dock.follow(report.running, report.fraction);
    QCOMPARE(said(platform.dockProgress).join(' '), calls.join(' '));
}

void AppDockTest::followsTheOverallBar_data()
{
    QTest::addColumn<QList<Step::Kind>>("kinds");
    QTest::addColumn<bool>("done");
    QTest::newRow("done") << QList<Step::Kind>{Step::Kind::code} << true;
    // The game's link has no port to go in: the step fails.
    QTest::newRow("failed") << QList<Step::Kind>{Step::Kind::code, Step::Kind::config} << false;
}

// A real run of the sample port through the model, with the window's delegate following it.
void AppDockTest::followsTheOverallBar()
{
    QFETCH(QList<Step::Kind>, kinds);
    QFETCH(bool, done);

    auto installer = makeInstaller(/*withGame=*/done);
    AppDelegate delegate(*m_platform, [](const QString&, const QString&, const QStringList&) { return 0; });
    delegate.contentShown(*installer);
    // Every value the window's overall bar took while the run was on.
    QList<double> bar;
    auto record = [&] {
        if (installer->installRun().running())
            bar.append(installer->installRun().overallProgress());
    };
    connect(&installer->installRun(), &InstallRun::stepsChanged, this, record);
    connect(&installer->installRun(), &InstallRun::runningChanged, this, record);
    runSteps(*installer, kinds);
    QCOMPARE(installer->installRun().failure().has_value(), !done);

    const QList<std::optional<double>>& calls = m_platform->dockProgress;
    QVERIFY2(calls.size() >= 2, qPrintable(said(calls).join(' ')));
    QCOMPARE(calls.count(std::nullopt), 1);
    QCOMPARE(calls.last(), std::nullopt);  // cleared once the run has ended
    for (qsizetype i = 0; i + 1 < calls.size(); ++i)
        QVERIFY2(bar.contains(*calls[i]), qPrintable(QString::number(*calls[i])));
    // The last fraction shown is where the bar stopped: the end, or short of it at the failure.
    QCOMPARE(*calls[calls.size() - 2], installer->installRun().overallProgress());
    QCOMPARE(*calls[calls.size() - 2] == 1.0, done);
}

#ifndef Q_OS_MACOS
void AppDockTest::rehearsalPrintsEachCall()
{
    QTemporaryDir root;
    RehearsalPlatform rehearsal(root.path());

    // The standard error into a file for the calls' time.
    const QString printed = root.filePath("stderr");
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    QVERIFY(saved >= 0);
    std::FILE* file = std::fopen(QFile::encodeName(printed).constData(), "w");
    QVERIFY(file);
    ::dup2(::fileno(file), STDERR_FILENO);
    rehearsal.showProgress(0.42);
    rehearsal.showProgress(1.0);
    rehearsal.showProgress(std::nullopt);
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::fclose(file);

    QFile lines(printed);
    QVERIFY(lines.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(lines.readAll()),
             QStringLiteral("rehearsal: dock progress: 42%\n"
                            "rehearsal: dock progress: 100%\n"
                            "rehearsal: dock progress cleared\n"));
}
#endif

QTEST_GUILESS_MAIN(AppDockTest)
#include "tst_app_dock.moc"
