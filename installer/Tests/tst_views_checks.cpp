// The window while a probe of the system hangs and the Requirements page is entered again and again:
// it keeps painting, and the game check still lands.

#include "ViewsFixture.h"
#include "InstallerProbe.h"

#include "Checks/GameReport.h"
#include "Views/Pages/ContentView.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QThreadPool>

#include <csignal>

using Page = Wizard::Page;

namespace {

// Qt's own work, painting among it, may hold a thread of the global pool for a moment; none of the
// checks holds one for longer.
bool globalPoolFree()
{
    return TestFolders::waitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; });
}

}  // namespace

class ViewsChecksTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_shims;
    QByteArray m_path;

    QList<pid_t> sleepers() const
    {
        QList<pid_t> pids;
        for (const QByteArray& line : TestFolders::readFile(m_shims.filePath("sleepers")).split('\n')) {
            if (!line.isEmpty())
                pids.append(pid_t(line.toInt()));
        }
        return pids;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_shims.isValid());
        // The developer tools are there; pkg-config starts a sleep of an hour and waits for it.
        TestFolders::makeExecutable(m_shims.filePath("xcode-select"), "#!/bin/bash\ndirname \"$0\"\n");
        TestFolders::makeExecutable(m_shims.filePath("xcrun"), "#!/bin/bash\n");
        TestFolders::makeExecutable(m_shims.filePath("pkg-config"),
                                    "#!/bin/bash\n"
                                    "sleep 3600 &\n"
                                    "echo $! >> \"$(dirname \"$0\")/sleepers\"\n"
                                    "wait\n");
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_shims.path()) + ':' + m_path);
    }

    void cleanupTestCase() { qputenv("PATH", m_path); }

    void windowPaintsWhileAProbeHangs()
    {
        QTemporaryDir dir;
        FakePlatform platform(dir.path());
        const QByteArray game = "the supported release";
        Settings settings = localSettings();
        settings.gameDigest = QString::fromLatin1(QCryptographicHash::hash(game, QCryptographicHash::Sha256).toHex());
        settings.probeTimeLimit = std::chrono::minutes(10);  // longer than the test
        auto installer = std::make_unique<Installer>(platform, settings);
        auto view = std::make_unique<ContentView>(*installer);
        view->resize(780, 540);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));

        for (int visit = 0; visit < 20; ++visit) {
            InstallerProbe::showPage(*installer, Page::requirements);
            ViewsFixture::turn();
            InstallerProbe::showPage(*installer, Page::welcome);
            ViewsFixture::turn();
        }
        InstallerProbe::showPage(*installer, Page::requirements);
        QVERIFY(TestFolders::waitFor([&] { return !sleepers().isEmpty(); }));
        QVERIFY(installer->checks().checking());

        // Qt spreads a smooth scaling over its global pool and waits for it; so does painting.
        QVERIFY(globalPoolFree());
        QImage big(2400, 2400, QImage::Format_ARGB32_Premultiplied);
        big.fill(Qt::darkGreen);
        QCOMPARE(big.scaled(600, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).size(), QSize(600, 600));
        QVERIFY(!view->grab().isNull());

        // The game check lands while the probe still hangs.
        const QString bundle = dir.filePath("Games/Galvorin3.app");
        TestFolders::writeFile(GameReport::executable(bundle), game);
        installer->takeGame(bundle);
        QVERIFY(TestFolders::waitFor([&] { return !installer->checks().inspecting(); }));
        QCOMPARE(installer->checks().game(), (std::optional<GameReport>(GameReport{GameReport::executable(bundle), true, true})));
        QVERIFY(installer->checks().checking());
        QCOMPARE(sleepers().size(), 1);

        const pid_t sleeper = sleepers().first();
        view.reset();
        installer.reset();
        QVERIFY(TestFolders::waitFor([&] { return !TestFolders::processRuns(sleeper); }));
    }
};

QTEST_MAIN(ViewsChecksTest)
#include "tst_views_checks.moc"
