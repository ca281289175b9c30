#pragma once

#include "FakePlatform.h"

#include "Installer/Installer.h"

#include <QList>
#include <QTemporaryDir>
#include <memory>

// What a whole install at the model's level needs: the sample port, which the tests only read and
// which is made once, and for each test a simulated Mac of its own (home, Applications, code folder)
// with the fixtures' shims and the test's own stubs first on PATH.
class InstallFixture {
protected:
    // In initTestCase(): makes the shared sample port.
    void makeSharedPort();
    // In init() and cleanup().
    void setUpTest();
    void tearDownTest();

    // A model on this test's Mac and code folder; with `withGame`, the sample game chosen.
    std::unique_ptr<Installer> makeInstaller(bool withGame = true);
    static bool waitForTheRun(Installer& installer, int milliseconds = 90000);
    // The list of these kinds, each titled as an install titles it.
    static void setSteps(Installer& installer, const QList<Step::Kind>& kinds);
    void runSteps(Installer& installer, const QList<Step::Kind>& kinds);
    // Where the step of that kind is in the installer's list; -1 when it has none.
    static int stepIndex(const Installer& installer, Step::Kind kind);

    static QString sampleGame();
    // A port of this test's own, which it may change; the install takes it from now on.
    QString ownSamplePort();
    // A whole install of this test's own port (ownSamplePort), then the model of the next start;
    // none when the install failed. `fromTheCodeFolder`: that start is of an installer inside the
    // code folder.
    std::unique_ptr<Installer> installThenStartAgain(bool copy = true, bool fromTheCodeFolder = false);
    static QString shortHead(const QString& folder, const QString& revision = "HEAD");
    // Commits a change to the port in `folder`, as a maintainer of the port would.
    static void commitChange(const QString& folder, const QString& file, const QByteArray& text);

    QTemporaryDir m_shared;  // the sample port that tests only read
    QString m_sharedPortURL;
    QString m_ownPort;  // the port of ownSamplePort(), once made
    QString m_digest;  // of the sample game's executable
    QByteArray m_originalPath;

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<FakePlatform> m_platform;
    Settings m_settings;
    QString m_codeDir;
    QString m_shimState;
    QString m_stubs;  // this test's own commands, first on PATH
};
