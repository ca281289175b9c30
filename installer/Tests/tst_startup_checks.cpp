// The model's checks where the world is slow or changes under them: the same game chosen again after
// it changed, and a probe of the system that never ends while the Requirements page asks again and
// again.

#include "Checks/Digest.h"
#include "Checks/GameReport.h"
#include "FakePlatform.h"
#include "Installer/Installer.h"
#include "TestFolders.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <memory>

using TestFolders::makeExecutable;
using TestFolders::readFile;
using TestFolders::waitFor;
using TestFolders::writeFile;

namespace {

const QByteArray gameBytes = QByteArray("\xCF\xFA\xED\xFE the supported release\n") + QByteArray(5000, 'g');
const QByteArray otherRelease = QByteArray("\xCF\xFA\xED\xFE another release\n") + QByteArray(5000, 'g');

Settings testSettings()
{
    return {"file:///nowhere/port.git",
            QString::fromLatin1(QCryptographicHash::hash(gameBytes, QCryptographicHash::Sha256).toHex()),
            "https://brew.example.test"};
}

bool settled(const Installer& model)
{
    return model.findChildren<QFutureWatcherBase*>().isEmpty();
}

struct ObserverScope {
    explicit ObserverScope(DigestReadObserver observer) { setDigestReadObserver(std::move(observer)); }
    ~ObserverScope() { setDigestReadObserver({}); }
};

const Requirement toolsInstalled{Requirement::Kind::clt, "Apple's developer tools",
                                 "Installed. Your Mac uses these to build the game.", Requirement::State::ok};
// Not a missing tool: a check that couldn't finish knows nothing of the tools.
const Requirement toolsUnknown{Requirement::Kind::clt, "Apple's developer tools",
                               "The check couldn't finish. It runs again in a moment.", Requirement::State::unknown};
const Requirement ffmpegInstalled{Requirement::Kind::ffmpeg, "FFmpeg, for the game's videos", "Installed.", Requirement::State::ok};
const Requirement ffmpegMissing{
    Requirement::Kind::ffmpeg, "FFmpeg, for the game's videos",
    "Not installed. Without it the game runs, but its videos stay black and silent. It's optional: to "
    "add it, install Homebrew from https://brew.example.test, then open this installer again.",
    Requirement::State::warning};

// Qt's own work, painting among it, may hold a thread of the global pool for a moment; none of the
// checks holds one for longer.
bool globalPoolFree()
{
    return TestFolders::waitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; });
}

}  // namespace

Q_DECLARE_METATYPE(Requirement)

class StartupChecksTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_shims;
    QByteArray m_path;

    // The Mac's tools as shims: one marked to hang starts a sleep that never ends on its own,
    // noting its pid, and waits for it; the others print a folder that exists and exit with 0.
    void setHanging(const QStringList& tools)
    {
        for (const char* tool : {"xcode-select", "xcrun", "pkg-config"}) {
            const QString mark = m_shims.filePath(QString(tool) + ".hang");
            if (tools.contains(tool))
                writeFile(mark, "");
            else
                QFile::remove(mark);
        }
        QFile::remove(m_shims.filePath("sleepers"));
    }
    QList<pid_t> sleepers() const
    {
        QList<pid_t> pids;
        for (const QByteArray& line : readFile(m_shims.filePath("sleepers")).split('\n')) {
            if (!line.isEmpty())
                pids.append(pid_t(line.toInt()));
        }
        return pids;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_shims.isValid());
        const QByteArray shim = "#!/bin/bash\n"
                                "dir=$(dirname \"$0\"); name=$(basename \"$0\")\n"
                                "[ -e \"$dir/$name.hang\" ] || { echo \"$dir\"; exit 0; }\n"
                                "sleep 3600 &\n"
                                "echo $! >> \"$dir/sleepers\"\n"
                                "wait\n";
        for (const char* tool : {"xcode-select", "xcrun", "pkg-config"})
            makeExecutable(m_shims.filePath(tool), shim);
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_shims.path()) + ':' + m_path);
    }

    void cleanupTestCase() { qputenv("PATH", m_path); }

    void init() { setHanging({}); }

    // The same bundle chosen twice, its file changed in between, the first reading held until the
    // second has landed: only the second's verdict counts.
    void sameBundleChosenAgainAfterItChanged()
    {
        QTemporaryDir root;
        FakePlatform platform(root.path());
        const QString bundle = root.filePath("Games/Galvorin3.app");
        const QString exe = GameReport::executable(bundle);
        writeFile(exe, otherRelease);

        QSemaphore firstRead, letFirstGo;
        std::atomic<int> reads = 0;
        ObserverScope scope([&](const QString& path, qint64) {
            if (path == exe && reads++ == 0) {
                firstRead.release();
                letFirstGo.acquire();
            }
        });
        Installer model(platform, testSettings());
        QList<std::optional<GameReport>> reports;
        connect(&model.checks(), &SystemChecks::gameChanged, this, [&] { reports.append(model.checks().game()); });

        model.takeGame(bundle);
        QVERIFY(waitFor([&] { return firstRead.tryAcquire(); }));
        writeFile(exe, gameBytes);  // Steam finished its update meanwhile
        model.takeGame(bundle);
        QVERIFY(waitFor([&] { return !model.checks().inspecting(); }));
        const GameReport right{exe, true, true};
        QCOMPARE(model.checks().game(), std::optional<GameReport>(right));

        letFirstGo.release();
        QVERIFY(waitFor([&] { return settled(model); }));
        QCOMPARE(model.checks().game(), std::optional<GameReport>(right));
        QVERIFY(!model.checks().inspecting());
        QCOMPARE(reports, QList<std::optional<GameReport>>{right});
        QCOMPARE(reads.load(), 2);
    }

    // pkg-config never answers; the page asks for a check twenty times.
    void hungProbeStarvesNothing()
    {
        QTemporaryDir root;
        FakePlatform platform(root.path());
        const QString bundle = root.filePath("Games/Galvorin3.app");
        writeFile(GameReport::executable(bundle), gameBytes);
        setHanging({"pkg-config"});
        Settings settings = testSettings();
        settings.probeTimeLimit = std::chrono::minutes(10);  // longer than the test
        auto model = std::make_unique<Installer>(platform, settings);

        int ticks = 0;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start();

        for (int visit = 0; visit < 20; ++visit) {
            model->checkRequirements();
            QCoreApplication::processEvents();
        }
        QVERIFY(waitFor([&] { return !sleepers().isEmpty(); }));
        QVERIFY(globalPoolFree());

        // The game check lands while the probe still hangs.
        model->takeGame(bundle);
        QVERIFY(waitFor([&] { return !model->checks().inspecting(); }));
        QCOMPARE(model->checks().game(), (std::optional<GameReport>(GameReport{GameReport::executable(bundle), true, true})));
        QVERIFY(model->checks().checking());
        QVERIFY(model->checks().requirements().isEmpty());

        const int before = ticks;
        QVERIFY(waitFor([&] { return ticks >= before + 10; }));
        QVERIFY(globalPoolFree());
        // One check, so one probe that hangs.
        QCOMPARE(sleepers().size(), 1);
        const pid_t sleeper = sleepers().first();
        QVERIFY(TestFolders::processRuns(sleeper));

        // Quitting ends the probe and what it started, long before its limit.
        model.reset();
        QVERIFY(waitFor([&] { return !TestFolders::processRuns(sleeper); }));
    }

    void hungProbeFailsAfterItsLimit_data()
    {
        QTest::addColumn<QStringList>("hanging");
        QTest::addColumn<int>("hung");  // how many of them run
        QTest::addColumn<Requirement>("tools");
        QTest::addColumn<Requirement>("ffmpeg");

        QTest::newRow("pkg-config") << QStringList{"pkg-config"} << 1 << toolsInstalled << ffmpegMissing;
        // xcrun is never asked once xcode-select has not answered.
        QTest::newRow("xcode-select") << QStringList{"xcode-select"} << 1 << toolsUnknown << ffmpegInstalled;
        QTest::newRow("the license's probe") << QStringList{"xcrun"} << 1 << toolsUnknown << ffmpegInstalled;
        QTest::newRow("both developer tools queries")
            << QStringList{"xcode-select", "xcrun"} << 1 << toolsUnknown << ffmpegInstalled;
    }

    void hungProbeFailsAfterItsLimit()
    {
        QFETCH(QStringList, hanging);
        QFETCH(int, hung);
        QFETCH(Requirement, tools);
        QFETCH(Requirement, ffmpeg);

        QTemporaryDir root;
        FakePlatform platform(root.path());
        setHanging(hanging);
        Settings settings = testSettings();
        settings.probeTimeLimit = std::chrono::milliseconds(300);
        Installer model(platform, settings);

        QElapsedTimer clock;
        clock.start();
        model.checkRequirements();
        QVERIFY(waitFor([&] { return !model.checks().checking(); }));

        QVERIFY(clock.elapsed() >= 300 * hung);
        const QList<Requirement>& list = model.checks().requirements();
        QCOMPARE(list.size(), 5);
        QCOMPARE(list[2], tools);
        QCOMPARE(list[3], ffmpeg);
        QCOMPARE(sleepers().size(), hung);
        for (const pid_t sleeper : sleepers())
            QVERIFY(waitFor([&] { return !TestFolders::processRuns(sleeper); }));
    }
};

QTEST_GUILESS_MAIN(StartupChecksTest)
#include "tst_startup_checks.moc"
