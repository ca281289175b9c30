// A log file that can't be written, through a real install of the app step: the Install page says
// so once, and the install goes on to its end.
#include "InstallFixture.h"
#include "TestFolders.h"
#include "Unprivileged.h"
#include "ViewsFixture.h"

#include "Views/Pages/InstallPage.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

const QString sentence =
    QStringLiteral("The installer couldn't write its log file; the install goes on without it.");

}  // namespace

class ViewsLogFileTest : public QObject, protected InstallFixture {
    Q_OBJECT

private slots:
    void initTestCase() { makeSharedPort(); }
    void init() { setUpTest(); }
    void cleanup() { tearDownTest(); }

    void unwritableLogIsToldOnceAndTheInstallGoesOn_data();
    void unwritableLogIsToldOnceAndTheInstallGoesOn();
};

void ViewsLogFileTest::unwritableLogIsToldOnceAndTheInstallGoesOn_data()
{
    QTest::addColumn<QString>("place");  // what is where the log file goes
    QTest::newRow("a writable file") << "file";
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("a full disk") << "full";
    // Last: root gives up writing past modes for the rest of the program.
    QTest::newRow("a read-only folder") << "read-only";
}

void ViewsLogFileTest::unwritableLogIsToldOnceAndTheInstallGoesOn()
{
    QFETCH(QString, place);
    // The port's bundling, with lines of its own for the file to take.
    TestFolders::writeFile(m_codeDir + "/scripts/bundle.sh",
                           "for i in 1 2 3 4 5; do echo line $i; done\nmkdir -p build/GalvorinEverlineRecomp.app\n");

    auto installer = makeInstaller();
    const QString file = installer->log().fileURL();
    const QString folder = QFileInfo(file).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    if (place == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else if (place == "full") {
        // Opens, and every write fails as on a full disk.
        if (!QFile::exists("/dev/full"))
            QSKIP("this system has no device that is always full");
        QVERIFY(QFile::link("/dev/full", file));
    } else if (place == "read-only") {
        QVERIFY(refuseReadingPastModes());
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }

    InstallPage page(*installer);
    setSteps(*installer, {Step::Kind::app});
    installer->runSteps();
    QVERIFY(waitForTheRun(*installer));
    ViewsFixture::turn();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(installer->installRun().failure(), std::nullopt);
    QVERIFY(installer->installRun().builtApp());
    QVERIFY(installer->log().lines().contains("line 5"));
    auto* told = page.findChild<QLabel*>("logFileProblem");
    QVERIFY(told);
    const bool fails = place != "file";
    QCOMPARE(shown(told), fails);
    QCOMPARE(m_platform->announced.count(sentence), fails ? 1 : 0);
    if (fails)
        QCOMPARE(told->text(), sentence);
    else
        QVERIFY(TestFolders::readFile(file).contains("line 5\n"));
}

QTEST_MAIN(ViewsLogFileTest)
#include "tst_views_logfile.moc"
