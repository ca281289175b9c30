#include "InstallFixture.h"
#include "InstallerProbe.h"

#include "TestFolders.h"

#include "Installer/Steps/StepList.h"

#include <QDir>
#include <QTest>

void InstallFixture::makeSharedPort()
{
    m_originalPath = qgetenv("PATH");
    QVERIFY(m_shared.isValid());
    qputenv("HOME", QFile::encodeName(m_shared.path()));
    const CommandResult made = TestFolders::makeSamplePort(m_shared.path());
    QVERIFY2(made.status == 0, qPrintable(made.output));
    m_sharedPortURL = "file://" + m_shared.path() + "/port";
    m_digest = QString::fromLatin1(TestFolders::readFile(TestFolders::fixtures() + "/SampleGame/Galvorin3.sha256"));
    QVERIFY(m_digest.endsWith('\n'));
    m_digest.chop(1);
    QCOMPARE(m_digest.size(), 64);
}

void InstallFixture::setUpTest()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_platform = std::make_unique<FakePlatform>(m_root->path());
    m_platform->pythons = {"/usr/bin/python3"};
    m_platform->processors = 8;
    QVERIFY(QDir().mkpath(m_platform->applications));

    // git reads nothing of the real user's: this home's config only.
    TestFolders::isolateTools(m_platform->home);

    m_shimState = m_root->path() + "/shims";
    qputenv("GALVORIN_SHIM_STATE", QFile::encodeName(m_shimState));
    m_stubs = m_root->path() + "/stubs";
    QVERIFY(QDir().mkpath(m_stubs));
    qputenv("PATH", QFile::encodeName(m_stubs + ':' + TestFolders::fixtures() + "/Shims:") + m_originalPath);

    m_settings = Settings::compiled();
    m_settings.portURL = m_sharedPortURL;
    m_settings.gameDigest = m_digest;
    m_codeDir = m_root->path() + "/code/galvorin-everline-recomp";
}

void InstallFixture::tearDownTest()
{
    m_platform.reset();
    m_root.reset();
}

std::unique_ptr<Installer> InstallFixture::makeInstaller(bool withGame)
{
    auto installer = std::make_unique<Installer>(*m_platform, m_settings);
    installer->choices().setCodeDir(m_codeDir);
    if (withGame)
        installer->takeGame(sampleGame());
    return installer;
}

bool InstallFixture::waitForTheRun(Installer& installer, int milliseconds)
{
    return TestFolders::waitFor([&] { return !installer.installRun().running(); }, milliseconds);
}

void InstallFixture::setSteps(Installer& installer, const QList<Step::Kind>& kinds)
{
    QList<Step> list;
    for (Step::Kind kind : kinds) {
        Step step;
        step.kind = kind;
        step.title = installStep(kind).title(StepContext(installer));
        list.append(step);
    }
    InstallerProbe::setSteps(installer, list);
}

void InstallFixture::runSteps(Installer& installer, const QList<Step::Kind>& kinds)
{
    setSteps(installer, kinds);
    installer.runSteps();
    QVERIFY(waitForTheRun(installer));
}

int InstallFixture::stepIndex(const Installer& installer, Step::Kind kind)
{
    const QList<Step>& steps = installer.installRun().steps();
    for (int i = 0; i < steps.size(); ++i) {
        if (steps[i].kind == kind)
            return i;
    }
    return -1;
}

QString InstallFixture::ownSamplePort()
{
    const QString out = m_root->path() + "/origin";
    const CommandResult made = TestFolders::makeSamplePort(out);
    if (made.status != 0)
        qWarning("%s", qPrintable(made.output));
    m_settings.portURL = "file://" + out + "/port";
    m_ownPort = out + "/port";
    return m_ownPort;
}

std::unique_ptr<Installer> InstallFixture::installThenStartAgain(bool copy, bool fromTheCodeFolder)
{
    ownSamplePort();
    {
        auto first = makeInstaller();
        if (!TestFolders::waitFor([&] { return first->checks().gameIsReady(); }))
            return nullptr;
        first->choices().setCopyToApplications(copy);
        first->startInstall();
        if (!waitForTheRun(*first) || first->installRun().failure())
            return nullptr;
    }
    if (fromTheCodeFolder)
        m_platform->bundlePath = m_codeDir + "/Installer/GalvorinInstaller.app";
    // The next start knows the code folder only from what the install saved.
    return std::make_unique<Installer>(*m_platform, m_settings);
}

QString InstallFixture::shortHead(const QString& folder, const QString& revision)
{
    return TestFolders::run({"git", "-C", folder, "rev-parse", "--short", revision}).output.trimmed();
}

void InstallFixture::commitChange(const QString& folder, const QString& file, const QByteArray& text)
{
    QFile out(folder + '/' + file);
    QVERIFY(out.open(QIODevice::Append));
    out.write(text);
    out.close();
    QCOMPARE(TestFolders::run({"git", "-C", folder, "commit", "-q", "-am", "A change of " + file}).status, 0);
}

QString InstallFixture::sampleGame()
{
    return TestFolders::fixtures() + "/SampleGame/Galvorin3.app";
}
