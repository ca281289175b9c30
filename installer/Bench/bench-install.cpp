// bench-install [--chatty]: a whole install of the sample port, every step of the list, two ways,
// three times side by side: through the model, headless, as the installer runs it (jobs, the log and
// its file, the parse callbacks, the checks between steps), and the very scripts that ran, with the
// same arguments and environment, run by bash one after another on a fresh copy of the same folders with their output
// appended to a file; the two take turns at going first. Prints each pair, "ratio: X" (the model's time over bash's, the median of the
// pairs) and "peak-mb: X" (the most this process held). Each pair also shows the processor time
// the model's process spent itself, apart from its scripts, and each step's time both ways (the
// model's to the millisecond, from the step's start and end). --chatty makes the sample recompiler print
// 200,000 lines more.
//
// The scripts are recorded as the model starts them (Installer::scriptStarting).

#include "FakePlatform.h"
#include "InstallerProbe.h"
#include "BenchSupport.h"
#include "TestFolders.h"

#include "Checks/Requirement.h"
#include "Installer/Installer.h"
#include "Installer/Steps/StepList.h"
#include "Shell/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int pairs = 3;
constexpr int chattyLines = 200'000;
const QString portFolderName = QStringLiteral("galvorin-everline-recomp");

struct Recorded {
    QString folder;
    StepScript script;
};

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "bench-install: %s\n", qPrintable(why));
    std::exit(1);
}

// The processor time this process itself has used: the model's own cost, without its children's.
double ownCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One Mac of the benchmark's: a home with git's settings, an Applications folder, the shims first
// on PATH and a pkg-config that finds no FFmpeg, so that the FFmpeg step is offered and runs.
class Machine {
public:
    Machine(const QString& portURL, const QString& digest, const QByteArray& path) : m_path(path)
    {
        if (!m_root.isValid())
            fail("no temporary folder");
        platform = std::make_unique<FakePlatform>(m_root.path());
        platform->pythons = {QStringLiteral("/usr/bin/python3")};
        platform->brews = {TestFolders::fixtures() + "/Shims/brew"};
        platform->processors = std::max(2, QThread::idealThreadCount());
        settings = Settings::compiled();
        settings.portURL = portURL;
        settings.gameDigest = digest;
        codeDir = m_root.path() + "/code/" + portFolderName;
        TestFolders::makeExecutable(m_root.path() + "/stubs/pkg-config", "#!/bin/sh\nexit 1\n");
        reset();
    }

    // Back to a Mac on which nothing was installed yet.
    void reset()
    {
        for (const QString& made : {codeDir, platform->applications, m_root.path() + "/shims",
                                    platform->home})
            QDir(made).removeRecursively();
        QDir().mkpath(platform->applications);
        QDir().mkpath(m_root.path() + "/code");
    }

    // The environment of everything this machine runs; children inherit it.
    void enter() const
    {
        TestFolders::isolateTools(platform->home);
        qputenv("GALVORIN_SHIM_STATE", QFile::encodeName(m_root.path() + "/shims"));
        qputenv("PATH", QFile::encodeName(m_root.path() + "/stubs:" + TestFolders::fixtures() + "/Shims:") + m_path);
    }

    QString output() const { return m_root.path() + "/bash-output.log"; }

    std::unique_ptr<FakePlatform> platform;
    Settings settings;
    QString codeDir;

private:
    QTemporaryDir m_root;
    QByteArray m_path;
};

QString sampleGame()
{
    return TestFolders::fixtures() + "/SampleGame/Galvorin3.app";
}

// The install as the user starts it, timed from Install to the end of its last step.
double throughTheModel(Machine& machine, double& cpu, QList<double>& steps, QList<Recorded>* scripts = nullptr)
{
    machine.enter();
    Installer installer(*machine.platform, machine.settings);
    if (scripts) {
        QObject::connect(&installer.installRun(), &InstallRun::scriptStarting, [scripts](const StepScript& script, const QString& folder) {
            scripts->append({folder, script});
        });
    }
    installer.choices().setCodeDir(machine.codeDir);
    installer.takeGame(sampleGame());
    TestFolders::waitFor([&] { return !installer.checks().inspecting() && !installer.checks().checking(); });
    InstallerProbe::setRequirements(installer, {{Requirement::Kind::ffmpeg, "FFmpeg", "Not installed.", Requirement::State::warning}});
    if (!installer.checks().canInstallFFmpeg())
        fail("the FFmpeg step would not be offered");

    // The end is taken from the model's own signal, so that no polling adds to the time.
    QEventLoop loop;
    QObject::connect(&installer.installRun(), &InstallRun::runningChanged, &loop, [&] {
        if (!installer.installRun().running())
            loop.quit();
    });
    QElapsedTimer timer;
    const double cpuBefore = ownCpuSeconds();
    timer.start();
    installer.startInstall();
    if (installer.installRun().running())
        loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    cpu = ownCpuSeconds() - cpuBefore;

    if (installer.installRun().failure())
        fail("the install failed: " + *installer.installRun().failure() + "\n" + installer.log().lines().mid(installer.log().lines().size() - 20).join('\n'));
    if (installer.installRun().steps().size() != installSteps().size())
        fail(QStringLiteral("%1 steps, not %2").arg(installer.installRun().steps().size()).arg(installSteps().size()));
    for (const Step& step : installer.installRun().steps()) {
        if (step.state != Step::State::done)
            fail("a step did not run: " + step.title);
        steps.append(step.started && step.finished ? step.started->msecsTo(*step.finished) / 1e3 : 0.0);
    }
    return seconds;
}

// The same scripts, one bash after another, output appended to a file.
double throughBash(Machine& machine, const QList<Recorded>& scripts, QList<double>& steps)
{
    machine.enter();
    QFile::remove(machine.output());
    const QProcessEnvironment environment = Shell::environment();
    QElapsedTimer timer;
    timer.start();
    for (const Recorded& recorded : scripts) {
        const qint64 scriptStart = timer.nsecsElapsed();
        QProcess bash;
        QProcessEnvironment variables = environment;
        for (const auto& [name, value] : recorded.script.environment)
            variables.insert(name, value);
        bash.setProcessEnvironment(variables);
        bash.setWorkingDirectory(recorded.folder);
        bash.setProcessChannelMode(QProcess::MergedChannels);
        bash.setStandardOutputFile(machine.output(), QIODevice::Append);
        bash.start(QStringLiteral("/bin/bash"), QStringList{QStringLiteral("-c"), recorded.script.text(),
                                                            recorded.script.file.section('/', -1)} +
                                                    recorded.script.arguments);
        if (!bash.waitForFinished(-1) || bash.exitStatus() != QProcess::NormalExit || bash.exitCode() != 0)
            fail("a script failed when run by bash: " + recorded.script.file + "\n" +
                 QString::fromUtf8(TestFolders::readFile(machine.output()).right(2000)));
        // A step may run more than one script (the app's bundling, then its signing): one time a step.
        const double took = (timer.nsecsElapsed() - scriptStart) / 1e9;
        if (&recorded != &scripts.first() && (&recorded - 1)->script.file.section('/', 0, 0) ==
                                                 recorded.script.file.section('/', 0, 0))
            steps.last() += took;
        else
            steps.append(took);
    }
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    bool chatty = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--chatty") {
            chatty = true;
        } else {
            std::fprintf(stderr, "usage: bench-install [--chatty]\n");
            return 2;
        }
    }
    QCoreApplication app(argc, argv);
    if (chatty)
        qputenv("SAMPLE_RECOMP_CHATTY", QByteArray::number(chattyLines));
    else
        qunsetenv("SAMPLE_RECOMP_CHATTY");

    const QByteArray path = qgetenv("PATH");
    QTemporaryDir origin;
    qputenv("HOME", QFile::encodeName(origin.path()));
    const CommandResult made = TestFolders::makeSamplePort(origin.path());
    if (made.status != 0)
        fail("could not make the sample port: " + made.output);
    QByteArray digest = TestFolders::readFile(TestFolders::fixtures() + "/SampleGame/Galvorin3.sha256").trimmed();

    // One machine, made afresh before every install. A first install through the model, not
    // counted, records the scripts; the pairs then take turns at going first, so that neither
    // way is always the one that meets the colder caches.
    Machine machine("file://" + origin.path() + "/port", QString::fromLatin1(digest), path);
    double warmUpCpu = 0;
    QList<double> warmUpSteps;
    QList<Recorded> scripts;
    throughTheModel(machine, warmUpCpu, warmUpSteps, &scripts);
    QStringList kinds;
    for (const Recorded& recorded : scripts) {
        if (kinds.isEmpty() || kinds.last() != recorded.script.file.section('/', 0, 0))
            kinds.append(recorded.script.file.section('/', 0, 0));
    }
    if (kinds.size() != installSteps().size())
        fail(QStringLiteral("the scripts of %1 steps ran, for %2 steps").arg(kinds.size()).arg(installSteps().size()));
    machine.reset();

    QList<double> ratios;
    for (int pair = 1; pair <= pairs; ++pair) {
        double cpu = 0;
        double model = 0;
        double bash = 0;
        qint64 logged = 0;
        qint64 printed = 0;
        QList<double> modelSteps, bashSteps;
        const auto viaModel = [&] {
            model = throughTheModel(machine, cpu, modelSteps);
            logged = lineFeeds(machine.platform->home + "/Library/Logs/Galvorin Mac Installer.log");
            machine.reset();
        };
        const auto viaBash = [&] {
            bash = throughBash(machine, scripts, bashSteps);
            printed = lineFeeds(machine.output());
            machine.reset();
        };
        if (pair % 2 == 1) {
            viaModel();
            viaBash();
        } else {
            viaBash();
            viaModel();
        }
        // Both ways saw the whole output; the model's file also holds its header and exit lines.
        if (printed < (chatty ? chattyLines : 1) || logged < printed)
            fail(QStringLiteral("output went missing: %1 lines logged, %2 printed by bash").arg(logged).arg(printed));
        std::printf("pair %d: model %.2f s (its own processor time %.2f s), bash %.2f s, ratio %.3f (%lld lines)\n",
                    pair, model, cpu, bash, model / bash, static_cast<long long>(printed));
        QStringList each;
        for (qsizetype i = 0; i < modelSteps.size(); ++i)
            each << QStringLiteral("%1/%2").arg(modelSteps[i], 0, 'f', 2).arg(bashSteps.value(i), 0, 'f', 2);
        std::printf("  steps, model/bash s: %s\n", qPrintable(each.join(' ')));
        std::fflush(stdout);
        ratios.append(model / bash);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("ratio: %.3f\n", ratios[pairs / 2]);
    std::printf("peak-mb: %.1f\n", peakResidentKilobytes() / 1024.0);
    return 0;
}
