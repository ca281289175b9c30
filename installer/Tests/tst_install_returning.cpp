// A returning user: the game found installed at the next start, Check for Updates against the
// port's origin, and Remove, through real installs of the sample port.
#include "InstallFixture.h"
#include "InstallerProbe.h"
#include "TestFolders.h"

#include "Installer/RunLock.h"

#include <QDir>
#include <QTest>

// Each test here first installs the game from a sample port for real, then builds a second
// installer on the same fixture and checks what that one knows. Nothing passes between the two but
// the fixture's platform, its settings and what lies on disk. The data functions supply rows that
// alter the disk, the port or the code folder at a chosen point, along with the answer expected.
// Update checks and removal plans finish later, so the tests wait for a change of state before
// they read a result. Qt runs init() and cleanup() around each row, so no row builds on an earlier
// one.
class InstallReturningTest : public QObject, InstallFixture {
    Q_OBJECT

private slots:
    void initTestCase() { makeSharedPort(); }
    void init() { setUpTest(); }
    void cleanup() { tearDownTest(); }
    void installedOnTheNextStart_data();
    void installedOnTheNextStart();
    void checkForUpdates_data();
    void checkForUpdates();
    void removal_data();
    void removal();
    void removalWaitsForARunInTheFolder();
};

void InstallReturningTest::installedOnTheNextStart_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("change");  // between the two starts
    QTest::addColumn<bool>("installed");
    QTest::newRow("copied to Applications") << true << QString() << true;
    QTest::newRow("kept in the build folder") << false << QString() << true;
    // The app and the code folder must both be in place: this row loses the first alone, the next
    // one only the second.
    QTest::newRow("the app gone") << true << "app" << false;
    QTest::newRow("the code folder another project") << true << "other" << false;
    QTest::newRow("the code folder gone") << false << "folder" << false;
}

void InstallReturningTest::installedOnTheNextStart()
{
    QFETCH(bool, copy);
    QFETCH(QString, change);
    QFETCH(bool, installed);

    m_ownPort = ownSamplePort();
    // Declared outside the block because the path is compared again after the first installer is
    // destroyed.
    std::optional<QString> app;
    {
        auto first = makeInstaller();
        QVERIFY(TestFolders::waitFor([&] { return first->checks().gameIsReady(); }));
        // No install yet: nothing to offer.
        QVERIFY(!first->installedGame().installed());
        first->choices().setCopyToApplications(copy);
        first->startInstall();
        QVERIFY(waitForTheRun(*first));
        QCOMPARE(first->installRun().failure(), std::nullopt);
        app = first->installRun().installedApp();
        QVERIFY(app);
        // Checks both ways: with copy false, an app under the Applications folder fails too.
        QCOMPARE(app->startsWith(m_platform->applications), copy);
        QVERIFY(first->installedGame().installed());
    }
    // An empty change matches no branch, so the first two rows start again with everything in
    // place.
    if (change == "app")
        QVERIFY(QDir(*app).removeRecursively());
    else if (change == "other") {
        QVERIFY(QDir(m_codeDir).removeRecursively());
        // The folder exists again, is a git repository and has a README, yet holds none of the
        // port. The app is still there in this row, so a check that only looked for a folder or a
        // repository would wrongly report the game as installed.
        QCOMPARE(TestFolders::run({"git", "init", "-q", m_codeDir}).status, 0);
        TestFolders::writeFile(m_codeDir + "/README.md", "Another project.\n");
    }
    else if (change == "folder")
        QVERIFY(QDir(m_codeDir).removeRecursively());

    Installer next(*m_platform, m_settings);
    QCOMPARE(next.installedGame().installed(), installed);
    QCOMPARE(next.installedGame().app(), installed ? app : std::nullopt);
}

void InstallReturningTest::checkForUpdates_data()
{
    QTest::addColumn<QString>("upstream");
    QTest::addColumn<InstalledGame::Update>("answer");
    QTest::newRow("a newer main") << "newer" << InstalledGame::Update::available;
    QTest::newRow("the same main") << "same" << InstalledGame::Update::latest;
    QTest::newRow("no connection") << "gone" << InstalledGame::Update::couldNotCheck;
}

void InstallReturningTest::checkForUpdates()
{
    QFETCH(QString, upstream);
    QFETCH(InstalledGame::Update, answer);

    auto installer = installThenStartAgain();
    QVERIFY(installer && installer->installedGame().installed());
    // The port changes only after the install, so its main is one commit ahead of the user's copy.
    // "same" matches neither branch and leaves the two equal.
    if (upstream == "newer")
        commitChange(m_ownPort, "README.md", "\nA newer version.\n");
    else if (upstream == "gone")
        QVERIFY(QDir().rename(m_ownPort, m_ownPort + "-moved"));

    QCOMPARE(installer->installedGame().update(), InstalledGame::Update::notAsked);
    installer->checkForUpdates();
    // The state must change before checkForUpdates() returns. Were it still notAsked, the wait
    // below would end at once, with no answer yet.
    QCOMPARE(installer->installedGame().update(), InstalledGame::Update::checking);
    QVERIFY(TestFolders::waitFor([&] { return installer->installedGame().update() != InstalledGame::Update::checking; }));
    QCOMPARE(installer->installedGame().update(), answer);
}

void InstallReturningTest::removal_data()
{
    QTest::addColumn<QString>("own");  // the user's own work in the code folder
    QTest::addColumn<Removal::Kept>("folderKept");
    QTest::newRow("nothing of the user's") << QString() << Removal::Kept::no;
    QTest::newRow("a changed file") << "change" << Removal::Kept::ownChanges;
    QTest::newRow("a commit of the user's") << "commit" << Removal::Kept::ownCommits;
    QTest::newRow("the installer inside it") << "installer" << Removal::Kept::holdsTheInstaller;
}

void InstallReturningTest::removal()
{
    QFETCH(QString, own);
    QFETCH(Removal::Kept, folderKept);

    auto installer = installThenStartAgain(true, own == "installer");
    QVERIFY(installer);
    // Copied now, because the installed game is forgotten once the removal is done.
    const QString app = *installer->installedGame().app();
    if (own == "change")
        TestFolders::writeFile(m_codeDir + "/README.md", "My own notes.\n");
    else if (own == "commit")
        commitChange(m_codeDir, "README.md", "\nMy own change.\n");

    installer->planRemoval();
    QVERIFY(TestFolders::waitFor([&] { return installer->installedGame().removing() == InstalledGame::Removing::planned; }));
    const QList<Removal::Item> plan = installer->installedGame().removalPlan();
    // The plan lists the app first and the code folder second, even when the folder is to be kept;
    // its kept value then says why.
    QCOMPARE(plan.size(), 2);
    QCOMPARE(plan[0].path, app);
    QCOMPARE(plan[0].kept, Removal::Kept::no);
    // An unknown size counts as 0 here, so it fails just as an empty one does.
    QVERIFY(plan[0].bytes.value_or(0) > 0);
    QCOMPARE(plan[1].path, m_codeDir);
    QCOMPARE(plan[1].kept, folderKept);
    // Nothing moves before the user has seen the list and confirmed it.
    QVERIFY(m_platform->trashed.isEmpty());

    installer->removeGame();
    QVERIFY(TestFolders::waitFor([&] { return installer->installedGame().removing() == InstalledGame::Removing::done; }));
    // Order counts: the app goes first. For "change" the folder is kept as ownChanges, so the list
    // is the app alone and the README is still there below.
    const QStringList gone = folderKept == Removal::Kept::no ? QStringList{app, m_codeDir} : QStringList{app};
    QCOMPARE(m_platform->trashed, gone);
    QVERIFY(!QFile::exists(app));
    QCOMPARE(QFile::exists(m_codeDir + "/README.md"), folderKept != Removal::Kept::no);
    // Forgotten: the next start offers nothing and looks for the game afresh.
    QVERIFY(!installer->installedGame().installed());
    QCOMPARE(installer->choices().gameApp(), std::nullopt);
    QCOMPARE(installer->checks().game(), std::nullopt);
    // A key that was removed and one set to an empty string both pass.
    for (const char* key : {"gameApp", "codeDir", "installedApp"})
        QCOMPARE(m_platform->defaultsString(key).value_or(QString()), QString());
    Installer next(*m_platform, m_settings);
    QVERIFY(!next.installedGame().installed());
    // The next start falls back to the default folder under home, except when the installer sits
    // inside the code folder: then that folder is chosen again.
    QCOMPARE(next.choices().codeDir(),
             own == "installer" ? m_codeDir : m_platform->home + "/galvorin-everline-recomp");
}

// Another installer works in the folder: nothing moves, and the user is told why.
void InstallReturningTest::removalWaitsForARunInTheFolder()
{
    auto installer = installThenStartAgain(false);
    QVERIFY(installer);
    installer->planRemoval();
    QVERIFY(TestFolders::waitFor([&] { return installer->installedGame().removing() == InstalledGame::Removing::planned; }));

    // Lives to the end of the test, so the folder stays locked throughout the removal attempt.
    RunLock other;
    QCOMPARE(other.take(m_codeDir), RunLock::Result::taken);
    installer->removeGame();
    // Read without waiting: the refusal is settled before removeGame() returns.
    QCOMPARE(installer->installedGame().removing(), InstalledGame::Removing::failed);
    QVERIFY(installer->installedGame().refusal());
    QVERIFY(m_platform->trashed.isEmpty());
    QVERIFY(installer->installedGame().installed());
}

QTEST_GUILESS_MAIN(InstallReturningTest)
#include "tst_install_returning.moc"
